// What each monster kind is, in one table: its kind tag, its points, whether it counts as on the
// field, costs a heart, is a target for a tap, what a touch does to it, which corpses it leaves
// and which achievement counter it raises. The touch handler, the items, the round controller,
// the spawners, the scene builder and the players all read this table; a new kind is a row.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace eng {
class Engine;
class GameObject;
class Template;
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

struct MonsterKind {
  std::string_view tag;
  std::string_view countsAs{};  // the kind a kill counts as when not its own (a burrowed boss)
  std::string_view points{};    // its key under "touchPoints" in monsters.json; empty: none
  int CheckMultiTouch::*score = nullptr;  // where the touch handler keeps those points
  bool onField = false;                   // the wave check and the level clear wait for it
  bool costsHeart = false;                // reaching the round controller's area costs a heart
  bool aimedAt = false;                   // players tap it to kill it
  int counter = -1;  // the achievement counter "Object<n>" a touch kill raises, or -1
  int CheckMultiTouch::*counted = nullptr;  // the touch handler's copy of that counter
  std::array<TouchStep, 5> touch{};         // what a touch does, in order; none: passed by
  // Its corpse template for a use, or null when it has none (or the object is not of its kind).
  const eng::Template* (*corpse)(const eng::GameObject& monster, CorpseUse use) = nullptr;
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
