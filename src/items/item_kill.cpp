/*
 * Looks up the touch handler for an item and carries out one kill as corpse, points, tally and
 * removal, in that order.
 */
#include "items/item_kill.h"

#include "core/saved_counter.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "play/check_multi_touch.h"
#include "play/kill_count.h"
#include "play/score.h"

void FindTouchHandler(const eng::Component& item, eng::ObjectRef& multi,
                      eng::Ref<CheckMultiTouch>& handler) {
  eng::GameObject* found = item.engine().FindWithTag(tags::kMultiTouch);
  multi = found;
  handler = found ? found->GetComponent<CheckMultiTouch>() : nullptr;
}

void KillByItem(eng::GameObject& monster, const MonsterKind& kind, CorpseUse use, float rotation,
                int score) {
  eng::Engine& engine = monster.engine();
  // The corpse hook itself may be unset, or may give no template; both skip only the corpse, and
  // the points and the removal still follow.
  if (const eng::Template* corpse = kind.body.corpse ? kind.body.corpse(monster, use) : nullptr)
    engine.Instantiate(*corpse, monster.position(), rotation);
  Score::score = SaturatingAdd(Score::score, score);
  KillCount::Add(kind.CountedAs());
  engine.Remove(monster);
}
