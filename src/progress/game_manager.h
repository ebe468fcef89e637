// The achievement watcher: one for the whole run, kept across scene loads (a later scene builds
// none while it lives). Each frame in which the store changed it reads the ten counters
// and, when one has grown to exactly a tier's threshold, shows that tier's notice for 1.25 seconds.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "progress/achievement_lists.h"

class GameManager : public eng::Component, public AchievementLists {
 public:
  static constexpr float kNoticeSeconds = 1.25f;

  std::vector<int> tempObjectInt = std::vector<int>(keys::kAchievementCounters);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // Shows the notice of the highest tier whose threshold equals the counter, if any.
  void CheckActiveObject3(int objectInt, std::vector<eng::ObjectRef>& objectArray,
                          const std::vector<int>& value);
  eng::Routine DelaySetFalse(eng::ObjectRef a);

 private:
  std::uint64_t read_at_ = ~std::uint64_t{0};  // the store's change count at the last read
};
