/*
 * Holds the table of monster kinds and the lookups over it. A row ties a tag to member pointers
 * into CheckMultiTouch, a list of touch effects and the component functions made by BodyOf, so the
 * touch handler can act on a hit without a branch for each kind. The table is constant and lasts
 * as long as the program, so the pointers and spans handed out stay valid. Burrowed bosses have
 * rows of their own under another tag, with countsAs naming the kind they stand for.
 */
#include "play/monster_kinds.h"

#include <algorithm>
#include <vector>

#include "core/saved_keys.h"
#include "core/tags.h"
#include "monsters/cap_yellow_boss.h"
#include "monsters/child_boss.h"
#include "monsters/child_zombie_boss.h"
#include "monsters/dog_boss.h"
#include "monsters/ghosts_boss.h"
#include "monsters/huge_boss.h"
#include "monsters/mother_child_boss.h"
#include "monsters/zombie_movement.h"
#include "platform/engine.h"
#include "play/check_multi_touch.h"

namespace {

using S = TouchStep;

// Gives the items an unconditional yes; a null itemsKill would make them pass the monster by.
bool Always(const eng::GameObject&) {
  return true;
}
// A burrowed ghost wears the tag every plain object wears; only the ghost itself is killed.
bool IsGhost(const eng::GameObject& monster) {
  return monster.GetComponent<GhostsBOSS>() != nullptr;
}

// A tag must stand in one row only, as FindMonsterKind returns the first match. Fields left out
// keep the defaults of MonsterKind: no touch steps, no counter, no heart lost, spared by the
// items. Slots after a row's last touch step are None, and five steps are the most a row can hold,
// which the mother uses up.
const MonsterKind kKinds[] = {
    {.tag = tags::kZombie,
     .points = "zombie",
     .score = &CheckMultiTouch::zombieScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .counter = keys::kZombiesKilled,
     .counted = &CheckMultiTouch::zombieInt,
     .touch = {S::CountKill, S::KillSound, S::Corpse, S::ScoredCombo},
     .body = BodyOf<ZombieMovement>(),
     .itemsKill = &Always},
    {.tag = tags::kDog,
     .points = "dog",
     .entry = "dog",
     .score = &CheckMultiTouch::dogScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .counter = keys::kDogsKilled,
     .counted = &CheckMultiTouch::dogInt,
     .touch = {S::KillSound, S::CountKill, S::Corpse, S::Combo},
     .body = BodyOf<DogBOSS>(),
     .itemsKill = &Always},
    {.tag = tags::kCapYellow,
     .points = "cap",
     .score = &CheckMultiTouch::capScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .touch = {S::Corpse, S::Combo, S::KillSound},
     .body = BodyOf<CapYellowBOSS>(),
     .itemsKill = &Always},
    {.tag = tags::kGhosts,
     .points = "ghosts",
     .score = &CheckMultiTouch::ghostsScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .touch = {S::Corpse, S::KillSound, S::Combo},
     .body = BodyOf<GhostsBOSS>(),
     .itemsKill = &Always},
    {.tag = tags::kMotherChild,
     .points = "mother",
     .entry = "mother",
     .score = &CheckMultiTouch::motherScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .touch = {S::Corpse, S::ReleaseChild, S::AddCombo, S::KillSound, S::Combo},
     .body = BodyOf<MotherChildBOSS>(),
     .itemsKill = &Always},
    {.tag = tags::kChildZombie,
     .points = "childZombie",
     .entry = "childZombie",
     .score = &CheckMultiTouch::childZombieScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .touch = {S::KillSound, S::Corpse, S::Points},
     .body = BodyOf<ChildZombieBoss>(),
     .itemsKill = &Always},
    // Held, not tapped; the huge boss raises its own counter when a hold kills it.
    {.tag = tags::kHuge,
     .points = "huge",
     .score = &CheckMultiTouch::hugeScore,
     .onField = true,
     .costsHeart = true,
     .body = BodyOf<HugeBOSS>(),  // no corpse
     .itemsKill = &Always},
    // Spared: a touch loses the round, and the items pass it by.
    {.tag = tags::kChild,
     .entry = "child",
     .onField = true,
     .touch = {S::Vibrate, S::ChildSound, S::Corpse, S::LoseRound},
     .body = BodyOf<ChildBOSS>()},
    // The burrowed bosses: out of a tap's reach and not waited for, but the items find them.
    {.tag = tags::kCapYellowBurrowed,
     .countsAs = tags::kCapYellow,
     .points = "cap",
     .score = &CheckMultiTouch::capScore,
     .costsHeart = true,
     .body = BodyOf<CapYellowBOSS>(),
     .itemsKill = &Always,
     .buried = true},
    {.tag = tags::kUntagged,
     .countsAs = tags::kGhosts,
     .points = "ghosts",
     .score = &CheckMultiTouch::ghostsScore,
     .costsHeart = true,  // whatever wears the tag
     .body = BodyOf<GhostsBOSS>(),
     .itemsKill = &IsGhost,
     .buried = true},
};

}  // namespace

std::span<const MonsterKind> MonsterKinds() {
  return kKinds;
}

// Compares whole tags, so a burrowed boss is found by the tag it wears now and not by the one it
// counts as: kUntagged gives the buried ghost's row, whatever object wears it.
const MonsterKind* FindMonsterKind(std::string_view tag) {
  const auto* it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                [tag](const MonsterKind& kind) { return kind.tag == tag; });
  return it == std::end(kKinds) ? nullptr : it;
}

// Built on the first call and not changed after, so the span stays valid. The eight kinds above
// ground are in it, the child among them.
std::span<const std::string_view> FieldKindTags() {
  static const std::vector<std::string_view> on_field = [] {
    std::vector<std::string_view> out;
    for (const MonsterKind& kind : kKinds)
      if (kind.onField) out.push_back(kind.tag);
    return out;
  }();
  return on_field;
}

// Stops at the first tag found. A burrowed boss wears a tag outside the list, so a field with
// nothing else on it gives false.
bool AnyKindOnField(const eng::Engine& engine) {
  const auto tags = FieldKindTags();
  return std::any_of(tags.begin(), tags.end(), [&engine](std::string_view tag) {
    return engine.FindWithTag(tag) != nullptr;
  });
}
