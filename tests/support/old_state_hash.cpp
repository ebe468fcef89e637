/*
 * Folds the run's state into one 64-bit number: clock and counts first, then the scene's objects,
 * the shared statics, the saved preferences and the next random draw. All of it passes byte by
 * byte through one Hasher, whose running value depends on what came before. Reordering, adding or
 * dropping a call therefore changes the result even when the game plays the same.
 */
#include "support/old_state_hash.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/kill_count.h"
#include "play/score.h"
#include "progress/active_level_btb.h"
#include "services/iap_zombie.h"
#include "ui/ui_manager.h"
#include "waves/spawm_tranform_auto.h"
#include "waves/survival_manager.h"
#include "waves/timer_mode_manager.h"

namespace tt_test {
namespace {

// FNV-1a over the bytes of each value; floats by their bits, so the same value on any machine
// hashes alike.
class Hasher {
 public:
  std::uint64_t value() const { return hash_; }

  void Text(std::string_view text) {
    // The length goes in first, so "ab" then "c" does not feed the same bytes as "a" then "bc".
    Int(static_cast<std::int64_t>(text.size()));
    for (char c : text) Byte(static_cast<unsigned char>(c));
  }
  void Int(std::int64_t v) {
    const auto bits = static_cast<std::uint64_t>(v);
    // Lowest byte first by shifting, whatever the machine's byte order: 258 feeds 2, 1 and six
    // zeros.
    for (int i = 0; i < 8; ++i) Byte(bits >> (8 * i));
  }
  // memcpy rather than std::bit_cast, which the browser toolchain's library lacks.
  void Float(float f) {
    std::int32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    // The sign bit spreads into the upper four bytes: -1.0f has the bits 0xbf800000 and feeds 00
    // 00 80 bf ff ff ff ff.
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

void HashObjects(Hasher& h, const eng::Engine& engine) {
  const eng::GameObject* last = nullptr;
  for (const eng::Component* c : engine.componentsInOrder()) {
    if (!c) continue;
    const eng::GameObject& o = c->gameObject();
    // An object's own fields go in once for a run of its components; each component then adds only
    // its enabled flag.
    if (&o != last) {
      last = &o;
      h.Text(o.name());
      h.Text(o.tag());
      h.Int(o.activeSelf());
      h.Vec(o.localPosition());
      h.Float(o.localRotation());
      h.Vec(o.localScale());
    }
    h.Int(c->enabled());
  }
}

void HashSharedValues(Hasher& h) {
  // Flags and counts alike widen to eight bytes, and their place in this list is part of the
  // result.
  for (std::int64_t v :
       {std::int64_t{UIManager::level}, std::int64_t{UIManager::countMeat},
        std::int64_t{UIManager::countLighting}, std::int64_t{UIManager::countBomb},
        std::int64_t{ActiveLevelBtb::currentLevel}, std::int64_t{CheckHeart::myheart},
        std::int64_t{CheckHeart::comboInt}, std::int64_t{CheckHeart::timerDefault},
        std::int64_t{CheckHeart::overgameIs}, std::int64_t{Score::score},
        std::int64_t{Score::coinScore}, std::int64_t{IAPZombie::countBrainHit},
        std::int64_t{SpawmTranformAuto::isdirection}, std::int64_t{SurvivalManager::isdirection},
        std::int64_t{TimerModeManager::isdirection}})
    h.Int(v);
  for (const auto& [kind, count] : KillCount::byKind) {
    h.Text(kind);
    h.Int(count);
  }
}

}  // namespace

std::uint64_t OldStateHash(eng::Engine& engine, const eng::MemoryPrefs& prefs) {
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
  // One draw stands for the generator's state, which is not read directly.
  h.Int(next.Range(0, 1 << 30));
  return h.value();
}

}  // namespace tt_test
