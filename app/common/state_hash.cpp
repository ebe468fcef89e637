#include "common/state_hash.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "core/shared_values.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/widgets.h"

namespace app {
namespace {

// FNV-1a over the bytes of each value; floats by their bits, so the same value on any machine
// hashes alike.
class Hasher final : public SharedValueSink {
 public:
  std::uint64_t value() const { return hash_; }

  void Text(std::string_view text) override {
    Int(static_cast<std::int64_t>(text.size()));
    for (char c : text) Byte(static_cast<unsigned char>(c));
  }
  void Int(std::int64_t v) override {
    const auto bits = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) Byte(bits >> (8 * i));
  }
  // memcpy rather than std::bit_cast, which the browser toolchain's library lacks.
  void Float(float f) {
    std::int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Int(bits);
  }
  void Double(double d) {
    std::int64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    Int(bits);
  }
  void Vec(eng::Vec3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }

 private:
  void Byte(std::uint64_t byte) { hash_ = (hash_ ^ (byte & 0xff)) * 0x100000001b3ull; }

  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// A canvas shown over a camera stands where the screen's shape puts it, and what lies on it is
// placed in its units: of those only what has a body in the world (a dropped item) is hashed,
// by its place and size in the world to a 256th of a world unit, so that a round hashes alike on
// a screen of any shape.
bool OnCanvasOverCamera(const eng::GameObject& o) {
  const eng::Canvas* canvas = o.GetComponentInParent<eng::Canvas>();
  return canvas && canvas->worldCamera;
}

eng::Vec3 Rounded(eng::Vec3 v) {
  const auto round = [](float f) { return std::round(f * 256) / 256; };
  return {round(v.x), round(v.y), round(v.z)};
}

void HashPlace(Hasher& h, const eng::GameObject& o) {
  if (!OnCanvasOverCamera(o)) {
    h.Vec(o.localPosition());
    h.Float(o.localRotation());
    h.Vec(o.localScale());
    return;
  }
  if (!o.GetComponent<eng::Body>()) return;  // drawn only: the HUD, a dragged icon
  h.Vec(Rounded(o.position()));
  h.Float(o.localRotation());
  h.Vec(Rounded(o.lossyScale()));
}

void HashObjects(Hasher& h, const eng::Engine& engine) {
  const eng::GameObject* last = nullptr;
  for (const eng::Component* c : engine.componentsInOrder()) {
    if (!c) continue;
    const eng::GameObject& o = c->gameObject();
    if (&o != last) {
      last = &o;
      h.Text(o.name());
      h.Text(o.tag());
      h.Int(o.activeSelf());
      HashPlace(h, o);
    }
    h.Int(c->enabled());
  }
}

}  // namespace

std::uint64_t StateHash(eng::Engine& engine, const eng::MemoryPrefs& prefs) {
  Hasher h;
  h.Int(engine.time().frameCount());
  h.Double(engine.time().time());
  h.Float(engine.time().timeScale());
  h.Int(static_cast<std::int64_t>(engine.objectCount()));
  h.Int(static_cast<std::int64_t>(engine.scheduler().size()));
  h.Text(engine.activeSceneName());
  HashObjects(h, engine);
  HashSharedValues(h);
  for (const auto& [key, value] : prefs.values()) {
    h.Text(key);
    h.Int(value);
  }
  eng::Random next = engine.random();  // a copy: hashing draws nothing from the game's source
  h.Int(next.Range(0, 1 << 30));
  return h.value();
}

std::string HashText(std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace app
