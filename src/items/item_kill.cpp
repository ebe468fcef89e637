#include "items/item_kill.h"

#include "core/saved_counter.h"
#include "core/tags.h"
#include "monsters/cap_yellow_boss.h"
#include "monsters/ghosts_boss.h"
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

void KillByItem(eng::GameObject& monster, const eng::Template* corpse, float rotation, int score) {
  eng::Engine& engine = monster.engine();
  if (corpse) engine.Instantiate(*corpse, monster.position(), rotation);
  Score::score = SaturatingAdd(Score::score, score);
  // A burrowed boss is tagged otherwise while it is under; it is counted as what it is.
  const bool ghost = monster.GetComponent<GhostsBOSS>() != nullptr;
  const bool cap = !ghost && monster.GetComponent<CapYellowBOSS>() != nullptr;
  KillCount::Add(ghost ? tags::kGhosts : cap ? tags::kCapYellow : std::string_view(monster.tag()));
  engine.Remove(monster);
}
