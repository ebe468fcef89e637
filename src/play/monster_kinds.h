// What each monster kind is, in one table: its kind tag, its points, whether it counts as on the
// field, costs a heart, is a target for a tap, what a touch does to it, which corpses it leaves
// and which achievement counter it raises. The touch handler, the items, the round controller,
// the spawners, the scene builder and the players all read this table; a new kind is a row.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/game_object.h"
#include "platform/template.h"

namespace eng {
class Engine;
}  // namespace eng

class CheckMultiTouch;

// One effect of a touch kill; a kind's effects run in the order its row lists them.
enum class TouchStep {
  None,          // the end of the list
  CountKill,     // its achievement counter rises and is saved (the handler keeps a copy)
  KillSound,     // one of the three kill sounds, drawn at random
  Corpse,        // its corpse, turned by a whole number of degrees drawn from 0 to 359
  Combo,         // +1 to the combo; from 2 on, its points plus the combo and the badge
  ScoredCombo,   // +1 to the combo; its points plus the combo always, the badge from 2 on
  AddCombo,      // +1 to the combo, nothing else
  Points,        // its points; the combo is left as it is
  ReleaseChild,  // the mother lets her child go where she shows it
  Vibrate,       // the device vibrates when vibration is on
  ChildSound,    // the sound of touching a child
  LoseRound,     // every heart is lost at once
};

// Which of a monster's corpse templates: the one a touch or the bomb leaves, or lightning's.
enum class CorpseUse { Touch, Lighting };

// A kind's behaviour component `Body`, as the table knows it: where its corpses are, how to give
// an object one, and whether it walks at whole speeds (its `speed` counts whole world units).
struct KindBody {
  // Its corpse template for a use, or null when it has none (or the object is not of its kind);
  // null itself for a kind that leaves no corpse.
  const eng::Template* (*corpse)(const eng::GameObject& monster, CorpseUse use) = nullptr;
  // Gives `monster` the component with these corpses (the lightning one where it keeps one).
  eng::Component& (*add)(eng::GameObject& monster, const eng::Template& cadaver,
                         const eng::Template& lighting) = nullptr;
  bool wholeSpeed = false;
};

// The corpse templates of the kind component `Body`; a kind without a lightning corpse leaves
// none there.
template <class Body>
const eng::Template* CorpseOf(const eng::GameObject& monster, CorpseUse use) {
  const Body* body = monster.GetComponent<Body>();
  if (!body) return nullptr;
  const eng::Template* corpse = &body->cadaver;
  if (use == CorpseUse::Lighting) {
    if constexpr (requires { body->cadaverLighting; }) {
      corpse = &body->cadaverLighting;
    } else {
      return nullptr;
    }
  }
  return *corpse ? corpse : nullptr;
}

// Gives `monster` a `Body` with the corpse templates it keeps.
template <class Body>
eng::Component& AddBody(eng::GameObject& monster, const eng::Template& cadaver,
                        const eng::Template& lighting) {
  Body& body = monster.AddComponent<Body>();
  if constexpr (requires { body.cadaver; }) body.cadaver = cadaver;
  if constexpr (requires { body.cadaverLighting; }) body.cadaverLighting = lighting;
  return body;
}

// What the table knows of the kind component `Body`, for its row.
template <class Body>
constexpr KindBody BodyOf() {
  KindBody kind{.add = &AddBody<Body>};
  if constexpr (requires(Body & b) { b.cadaver; }) kind.corpse = &CorpseOf<Body>;
  if constexpr (requires(Body & b) { b.speed; })
    kind.wholeSpeed = std::is_integral_v<decltype(std::declval<Body&>().speed)>;
  return kind;
}

struct MonsterKind {
  std::string_view tag;
  std::string_view countsAs{};  // the kind a kill counts as when not its own (a burrowed boss)
  std::string_view points{};    // its key under "touchPoints" in monsters.json; empty: none
  // Its own entry in monsters.json when that holds only what every monster carries (its art,
  // speed and bounds), read into MonsterTuning::kinds by its tag; empty: it has variants or
  // values of its own, read by their own field there, or it is a burrowed boss.
  std::string_view entry{};
  int CheckMultiTouch::*score = nullptr;  // where the touch handler keeps those points
  bool onField = false;                   // the wave check and the level clear wait for it
  bool costsHeart = false;                // reaching the round controller's area costs a heart
  bool aimedAt = false;                   // players tap it to kill it
  int counter = -1;  // the achievement counter "Object<n>" a touch kill raises, or -1
  int CheckMultiTouch::*counted = nullptr;  // the touch handler's copy of that counter
  std::array<TouchStep, 5> touch{};         // what a touch does, in order; none: passed by
  KindBody body{};  // its behaviour component; a burrowed boss names the one it wears
  // Whether the bomb and lightning kill this object; null: they pass it by.
  bool (*itemsKill)(const eng::GameObject& monster) = nullptr;
  bool buried = false;  // under ground: lightning leaves its corpse at a random turn

  std::string_view CountedAs() const { return countsAs.empty() ? tag : countsAs; }
};

// Every row, in the order the players look for targets.
std::span<const MonsterKind> MonsterKinds();
// The row of a kind tag, or null for a tag that is no monster kind (a pickup, a wall).
const MonsterKind* FindMonsterKind(std::string_view tag);
// The tags of the kinds that count as on the field, in table order.
std::span<const std::string_view> FieldKindTags();
// Whether any active object carries one of those tags.
bool AnyKindOnField(const eng::Engine& engine);
