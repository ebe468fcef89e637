/*
 * Watches the saved counters and shows a notice when one lands on a tier. OnCreate copies the
 * saved values into tempObjectInt as the baseline, so tiers reached earlier stay quiet; OnFrame
 * raises the baseline after each growth.
 */
#include "progress/game_manager.h"

#include "platform/engine.h"

void GameManager::OnCreate() {
  ReadCounters(engine().prefs(), ObjectInt);
  tempObjectInt = ObjectInt;
}

void GameManager::OnFirstFrame() {
  engine().KeepAcrossLoads(gameObject());
}

void GameManager::OnFrame() {
  if (gameObject().removing()) return;  // a copy on its way out shows nothing
  const eng::Prefs& prefs = engine().prefs();
  if (prefs.changes() == read_at_) return;  // the counters are as they were last read
  read_at_ = prefs.changes();
  ReadCounters(prefs, ObjectInt);
  for (int k = 0; k < keys::kAchievementCounters; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // A counter that fell leaves its baseline alone, so it must pass its former height before it
    // is looked at again.
    if (tempObjectInt[i] >= ObjectInt[i]) continue;
    CheckActiveObject3(ObjectInt[i], Objects(k), Thresholds(k));
    tempObjectInt[i] = prefs.GetInt(keys::ObjectKey(k), 0);
  }
}

void GameManager::CheckActiveObject3(int objectInt, std::vector<eng::ObjectRef>& objectArray,
                                     const std::vector<int>& value) {
  for (std::size_t j = value.size(); j-- > 0;) {
    if (value[j] != objectInt) continue;
    if (j < objectArray.size() && objectArray[j]) {
      objectArray[j]->SetActive(true);
      StartRoutine(DelaySetFalse(objectArray[j]));
    }
    return;
  }
}

eng::Routine GameManager::DelaySetFalse(eng::ObjectRef a) {
  co_await eng::WaitSeconds(kNoticeSeconds);
  // The reference is resolved again after the wait, since the notice may be gone by then.
  if (eng::GameObject* notice = a.get()) notice->SetActive(false);
}
