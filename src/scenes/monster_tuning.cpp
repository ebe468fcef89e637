#include "scenes/monster_tuning.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/log.h"
#include "platform/resources.h"

namespace templates {
namespace {

using Json = nlohmann::json;

// Every number of the tuning lies within this far of 0; whole-number values must be whole.
constexpr double kLimit = 10000;

// Reads typed values out of the document without throwing; remembers the first fault.
class Reader {
 public:
  bool ok() const { return fault_.empty(); }
  const std::string& fault() const { return fault_; }

  const Json* Child(const Json& j, const std::string& key, const std::string& where) {
    if (j.is_object() && j.contains(key)) return &j[key];
    Miss(where + key);
    return nullptr;
  }
  template <class T>
  void Number(const Json& j, const std::string& key, T& out, const std::string& where = "") {
    const Json* v = Child(j, key, where);
    if (!v) return;
    if (!v->is_number()) return Miss(where + key);
    const double d = v->get<double>();
    if (!InRange(d) || (std::is_integral_v<T> && std::trunc(d) != d))
      return Fail("value \"" + where + key + "\" cannot be used: every value lies from -" +
                  std::to_string(static_cast<int>(kLimit)) + " to " +
                  std::to_string(static_cast<int>(kLimit)) + ", and counts are whole numbers");
    out = static_cast<T>(d);
  }
  void Text(const Json& j, const std::string& key, std::string& out, const std::string& where) {
    const Json* v = Child(j, key, where);
    if (!v) return;
    if (!v->is_string()) return Miss(where + key);
    out = v->get<std::string>();
  }
  void Texts(const Json& j, const std::string& key, std::vector<std::string>& out) {
    const Json* v = Child(j, key, "");
    if (!v) return;
    if (!v->is_array()) return Miss(key);
    for (const Json& item : *v) {
      if (!item.is_string()) return Miss(key);
      out.push_back(item.get<std::string>());
    }
  }
  void Vector(const Json& j, const std::string& key, eng::Vec3& out, const std::string& where) {
    const Json* v = Child(j, key, where);
    if (!v) return;
    if (!v->is_array() || v->size() != 3) return Miss(where + key);
    float xyz[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
      if (!(*v)[i].is_number() || !InRange((*v)[i].get<double>())) return Miss(where + key);
      xyz[i] = static_cast<float>((*v)[i].get<double>());
    }
    out = {xyz[0], xyz[1], xyz[2]};
  }
  void Monster(const Json& j, const std::string& key, MonsterValues& out) {
    const Json* m = Child(j, key, "");
    if (m) MonsterAt(*m, key + ".", out);
  }
  void MonsterAt(const Json& m, const std::string& where, MonsterValues& out) {
    Text(m, "art", out.art, where);
    // Art is looked up by this name under the art folder, and never outside it.
    if (m.contains("art") && !eng::IsResourcePath(out.art))
      Fail("art name \"" + out.art + "\" of \"" + where + "art\" leaves the art folder");
    Number(m, "speed", out.speed, where);
    Number(m, "pos", out.pos, where);
    Number(m, "posX", out.posX, where);
    Number(m, "posY", out.posY, where);
  }
  void Burrower(const Json& j, const std::string& key, BurrowValues& out) {
    if (const Json* m = Child(j, key, "")) BurrowerAt(*m, key + ".", out);
  }
  void BurrowerAt(const Json& m, const std::string& where, BurrowValues& out) {
    MonsterAt(m, where, out);
    Number(m, "minValue", out.minValue, where);
    Number(m, "maxValue", out.maxValue, where);
    Number(m, "timerDelay", out.timerDelay, where);
  }

 private:
  static bool InRange(double d) { return std::isfinite(d) && std::abs(d) <= kLimit; }
  void Miss(const std::string& what) { Fail("missing or mistyped value \"" + what + "\""); }
  void Fail(const std::string& fault) {
    if (fault_.empty()) fault_ = fault;
  }
  std::string fault_;
};

void ReadTouchPoints(Reader& r, const Json& doc, TouchPoints& p) {
  const Json* t = r.Child(doc, "touchPoints", "");
  if (!t) return;
  const std::string at = "touchPoints.";
  r.Number(*t, "zombie", p.zombie, at);
  r.Number(*t, "dog", p.dog, at);
  r.Number(*t, "cap", p.cap, at);
  r.Number(*t, "ghosts", p.ghosts, at);
  r.Number(*t, "mother", p.mother, at);
  r.Number(*t, "childZombie", p.childZombie, at);
  r.Number(*t, "huge", p.huge, at);
}

void ReadZombies(Reader& r, const Json& doc, std::vector<MonsterValues>& out) {
  const Json* list = r.Child(doc, "zombies", "");
  if (!list) return;
  for (std::size_t i = 0; list->is_array() && i < list->size(); ++i) {
    const std::string at = "zombies[" + std::to_string(i) + "].";
    MonsterValues z;
    r.Text((*list)[i], "name", z.name, at);
    r.MonsterAt((*list)[i], at, z);
    out.push_back(z);
  }
}

void ReadCaps(Reader& r, const Json& doc, std::vector<BurrowValues>& out) {
  const Json* list = r.Child(doc, "caps", "");
  if (!list) return;
  for (std::size_t i = 0; list->is_array() && i < list->size(); ++i) {
    const std::string at = "caps[" + std::to_string(i) + "].";
    BurrowValues cap;
    r.Text((*list)[i], "name", cap.name, at);
    r.BurrowerAt((*list)[i], at, cap);
    out.push_back(cap);
  }
}

void ReadHuge(Reader& r, const Json& doc, HugeValues& huge) {
  r.Monster(doc, "huge", huge);
  const Json* h = r.Child(doc, "huge", "");
  if (!h) return;
  r.Number(*h, "hugeScore", huge.hugeScore, "huge.");
  r.Number(*h, "holdSeconds", huge.holdSeconds, "huge.");
  r.Texts(*h, "drops", huge.drops);
}

}  // namespace

std::optional<MonsterTuning> ParseMonsterTuning(std::string_view json) {
  const Json doc = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::Log::Error("monsters.json: not a valid JSON object");
    return std::nullopt;
  }
  Reader r;
  MonsterTuning t;
  r.Number(doc, "corpseSeconds", t.corpseSeconds);
  r.Number(doc, "pickupSeconds", t.pickupSeconds);
  ReadTouchPoints(r, doc, t.touchPoints);
  ReadZombies(r, doc, t.zombies);
  r.Monster(doc, "dog", t.dog);
  if (const Json* dog = r.Child(doc, "dog", "")) r.Vector(*dog, "dirCheo", t.dirCheo, "dog.");
  ReadCaps(r, doc, t.caps);
  r.Burrower(doc, "ghosts", t.ghosts);
  ReadHuge(r, doc, t.huge);
  r.Monster(doc, "mother", t.mother);
  r.Monster(doc, "child", t.child);
  r.Monster(doc, "childZombie", t.childZombie);
  r.Texts(doc, "bosses", t.bosses);
  if (!r.ok()) {
    eng::Log::Error("monsters.json: " + r.fault());
    return std::nullopt;
  }
  if (t.zombies.empty()) {
    eng::Log::Error("monsters.json: \"zombies\" lists no zombie");
    return std::nullopt;
  }
  return t;
}

}  // namespace templates
