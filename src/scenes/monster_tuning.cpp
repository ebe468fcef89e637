#include "scenes/monster_tuning.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>
#include <utility>

#include "core/tags.h"
#include "platform/log.h"
#include "platform/quoted.h"
#include "platform/resources.h"
#include "play/monster_kinds.h"

namespace templates {
namespace {

using Json = nlohmann::json;

// What each number may be: the range that keeps a round playable (monsters that arrive, can be
// seen and touched, and leave the field only through the round controller's area at its bottom
// edge, y -6.2 to -5.2). docs/game_data.md lists them.
struct Range {
  double lowest;
  double highest;
};
constexpr Range kCorpseSeconds{0.1, 30};
constexpr Range kPickupSeconds{0.5, 30};
constexpr Range kPoints{0, 1000};
constexpr Range kSpeed{0.5, 8};        // world units a second
constexpr Range kWholeSpeed{1, 8};     // a kind that walks at whole speeds (the child, the mother)
constexpr Range kLowest{-10, -5.5};    // `pos`: past the round controller's area, not far below
constexpr Range kSide{3, 10};          // `posX`: beyond the side walls at 3.05
constexpr Range kHighest{10, 30};      // `posY`: above the top row of spawn points at 9.6
constexpr Range kBurrowHeight{-4, 4};  // the burrow draw: it goes under at y -value, on screen
constexpr Range kUnderground{0.1, 5};
constexpr Range kHoldSeconds{0.1, 5};
constexpr Range kRunX{-2, 2};  // the dog's diagonal run, which must lead down the field
constexpr Range kRunY{-2, -0.2};
constexpr Range kRunZ{-1, 1};

std::string Figure(double d) {
  std::ostringstream out;
  out << std::setprecision(12) << d;
  return out.str();
}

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
  // A number outside its range is moved to the nearer end, with a warning; a fraction where a
  // whole number goes cannot be used.
  template <class T>
  void Number(const Json& j, const std::string& key, T& out, Range range,
              const std::string& where = "") {
    const Json* v = Child(j, key, where);
    if (!v) return;
    if (!v->is_number()) return Miss(where + key);
    const double d = v->get<double>();
    if (std::is_integral_v<T> && std::trunc(d) != d)
      return Fail("value \"" + where + key + "\" cannot be used: it counts, so it is whole");
    out = static_cast<T>(Kept(where + key, d, range));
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
  void Vector(const Json& j, const std::string& key, eng::Vec3& out, const Range (&ranges)[3],
              const std::string& where) {
    const Json* v = Child(j, key, where);
    if (!v) return;
    if (!v->is_array() || v->size() != 3) return Miss(where + key);
    float xyz[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
      if (!(*v)[i].is_number()) return Miss(where + key);
      const std::string at = where + key + "[" + std::to_string(i) + "]";
      xyz[i] = static_cast<float>(Kept(at, (*v)[i].get<double>(), ranges[i]));
    }
    out = {xyz[0], xyz[1], xyz[2]};
  }
  void Monster(const Json& j, const std::string& key, MonsterValues& out, Range speed = kSpeed) {
    const Json* m = Child(j, key, "");
    if (m) MonsterAt(*m, key + ".", out, speed);
  }
  void MonsterAt(const Json& m, const std::string& where, MonsterValues& out,
                 Range speed = kSpeed) {
    Text(m, "art", out.art, where);
    // Art is looked up by this name under the art folder, and never outside it.
    if (m.contains("art") && !eng::IsResourcePath(out.art))
      Fail("art name " + eng::Quoted(out.art) + " of \"" + where + "art\" leaves the art folder");
    Number(m, "speed", out.speed, speed, where);
    Number(m, "pos", out.pos, kLowest, where);
    Number(m, "posX", out.posX, kSide, where);
    Number(m, "posY", out.posY, kHighest, where);
  }
  void Burrower(const Json& j, const std::string& key, BurrowValues& out) {
    if (const Json* m = Child(j, key, "")) BurrowerAt(*m, key + ".", out);
  }
  void BurrowerAt(const Json& m, const std::string& where, BurrowValues& out) {
    MonsterAt(m, where, out);
    Number(m, "minValue", out.minValue, kBurrowHeight, where);
    Number(m, "maxValue", out.maxValue, kBurrowHeight, where);
    Number(m, "timerDelay", out.timerDelay, kUnderground, where);
  }

 private:
  static double Kept(const std::string& what, double d, Range range) {
    const double kept = std::clamp(d, range.lowest, range.highest);
    if (kept != d)
      eng::Log::Warning("monsters.json: \"" + what + "\" " + Figure(d) + " is outside " +
                        Figure(range.lowest) + " to " + Figure(range.highest) + "; " +
                        Figure(kept) + " is used");
    return kept;
  }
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
  for (const MonsterKind& kind : MonsterKinds())
    if (!kind.points.empty() && !p.contains(kind.points))
      r.Number(*t, std::string(kind.points), p[std::string(kind.points)], kPoints, at);
}

// The entries the kind table names, each read as the values every monster carries.
void ReadKinds(Reader& r, const Json& doc, std::map<std::string, MonsterValues, std::less<>>& out) {
  for (const MonsterKind& kind : MonsterKinds())
    if (!kind.entry.empty())
      r.Monster(doc, std::string(kind.entry), out[std::string(kind.tag)],
                kind.body.wholeSpeed ? kWholeSpeed : kSpeed);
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
  r.Number(*h, "hugeScore", huge.hugeScore, kPoints, "huge.");
  r.Number(*h, "holdSeconds", huge.holdSeconds, kHoldSeconds, "huge.");
  r.Texts(*h, "drops", huge.drops);
  // A drop is a pickup the touch handler knows; any other would lie on the field untouchable.
  std::erase_if(huge.drops, [](const std::string& kind) {
    if (kind == tags::kBrain || kind == tags::kTime) return false;
    eng::Log::Warning("monsters.json: \"huge.drops\" names " + eng::Quoted(kind) +
                      ", not \"Brain\" or \"Time\"; it is left out");
    return true;
  });
}

}  // namespace

const MonsterValues& MonsterTuning::Of(std::string_view tag) const {
  static const MonsterValues kNone;
  const auto it = kinds.find(tag);
  return it == kinds.end() ? kNone : it->second;
}

std::optional<MonsterTuning> ParseMonsterTuning(std::string_view json) {
  const Json doc = Json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    eng::Log::Error("monsters.json: not a valid JSON object");
    return std::nullopt;
  }
  Reader r;
  MonsterTuning t;
  r.Number(doc, "corpseSeconds", t.corpseSeconds, kCorpseSeconds);
  r.Number(doc, "pickupSeconds", t.pickupSeconds, kPickupSeconds);
  ReadTouchPoints(r, doc, t.touchPoints);
  ReadZombies(r, doc, t.zombies);
  ReadKinds(r, doc, t.kinds);
  if (const Json* dog = r.Child(doc, "dog", ""))
    r.Vector(*dog, "dirCheo", t.dirCheo, {kRunX, kRunY, kRunZ}, "dog.");
  ReadCaps(r, doc, t.caps);
  r.Burrower(doc, "ghosts", t.ghosts);
  ReadHuge(r, doc, t.huge);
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
