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
#include "monsters/mother_child_boss.h"
#include "monsters/zombie_movement.h"
#include "platform/engine.h"
#include "play/check_multi_touch.h"

namespace {

using S = TouchStep;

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

bool Always(const eng::GameObject&) {
  return true;
}
// A burrowed ghost wears the tag every plain object wears; only the ghost itself is killed.
bool IsGhost(const eng::GameObject& monster) {
  return monster.GetComponent<GhostsBOSS>() != nullptr;
}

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
     .corpse = &CorpseOf<ZombieMovement>,
     .itemsKill = &Always},
    {.tag = tags::kDog,
     .points = "dog",
     .score = &CheckMultiTouch::dogScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .counter = keys::kDogsKilled,
     .counted = &CheckMultiTouch::dogInt,
     .touch = {S::KillSound, S::CountKill, S::Corpse, S::Combo},
     .corpse = &CorpseOf<DogBOSS>,
     .itemsKill = &Always},
    {.tag = tags::kCapYellow,
     .points = "cap",
     .score = &CheckMultiTouch::capScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .touch = {S::Corpse, S::Combo, S::KillSound},
     .corpse = &CorpseOf<CapYellowBOSS>,
     .itemsKill = &Always},
    {.tag = tags::kGhosts,
     .points = "ghosts",
     .score = &CheckMultiTouch::ghostsScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .touch = {S::Corpse, S::KillSound, S::Combo},
     .corpse = &CorpseOf<CapYellowBOSS>,  // the cap boss's, which the ghost derives from
     .itemsKill = &Always},
    {.tag = tags::kMotherChild,
     .points = "mother",
     .score = &CheckMultiTouch::motherScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .touch = {S::Corpse, S::ReleaseChild, S::AddCombo, S::KillSound, S::Combo},
     .corpse = &CorpseOf<MotherChildBOSS>,
     .itemsKill = &Always},
    {.tag = tags::kChildZombie,
     .points = "childZombie",
     .score = &CheckMultiTouch::childZombieScore,
     .onField = true,
     .costsHeart = true,
     .aimedAt = true,
     .touch = {S::KillSound, S::Corpse, S::Points},
     .corpse = &CorpseOf<ChildZombieBoss>,
     .itemsKill = &Always},
    // Held, not tapped; the huge boss raises its own counter when a hold kills it.
    {.tag = tags::kHuge,
     .points = "huge",
     .score = &CheckMultiTouch::hugeScore,
     .onField = true,
     .costsHeart = true,
     .itemsKill = &Always},
    // Spared: a touch loses the round, and the items pass it by.
    {.tag = tags::kChild,
     .onField = true,
     .touch = {S::Vibrate, S::ChildSound, S::Corpse, S::LoseRound},
     .corpse = &CorpseOf<ChildBOSS>},
    // The burrowed bosses: out of a tap's reach and not waited for, but the items find them.
    {.tag = tags::kCapYellowBurrowed,
     .countsAs = tags::kCapYellow,
     .points = "cap",
     .score = &CheckMultiTouch::capScore,
     .costsHeart = true,
     .corpse = &CorpseOf<CapYellowBOSS>,
     .itemsKill = &Always,
     .buried = true},
    {.tag = tags::kUntagged,
     .countsAs = tags::kGhosts,
     .points = "ghosts",
     .score = &CheckMultiTouch::ghostsScore,
     .costsHeart = true,  // whatever wears the tag
     .corpse = &CorpseOf<CapYellowBOSS>,
     .itemsKill = &IsGhost,
     .buried = true},
};

}  // namespace

std::span<const MonsterKind> MonsterKinds() {
  return kKinds;
}

const MonsterKind* FindMonsterKind(std::string_view tag) {
  const auto* it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                [tag](const MonsterKind& kind) { return kind.tag == tag; });
  return it == std::end(kKinds) ? nullptr : it;
}

std::span<const std::string_view> FieldKindTags() {
  static const std::vector<std::string_view> on_field = [] {
    std::vector<std::string_view> out;
    for (const MonsterKind& kind : kKinds)
      if (kind.onField) out.push_back(kind.tag);
    return out;
  }();
  return on_field;
}

bool AnyKindOnField(const eng::Engine& engine) {
  const auto tags = FieldKindTags();
  return std::any_of(tags.begin(), tags.end(), [&engine](std::string_view tag) {
    return engine.FindWithTag(tag) != nullptr;
  });
}
