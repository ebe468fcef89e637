/*
 * Maps a counter number to its category's lists and copies the saved counters into a vector, for
 * the badge screen and the watcher to compare with the thresholds.
 */
#include "progress/achievement_lists.h"

#include <array>

std::vector<eng::ObjectRef>& AchievementLists::Objects(int k) {
  // The position here is the counter number, so the order must match the one in Thresholds: index
  // 3 is scoreSurvivalMode here and scoreSurvivalInt there.
  const std::array<std::vector<eng::ObjectRef>*, keys::kAchievementCounters> all = {
      &zombie, &dog,      &fat,  &scoreSurvivalMode, &scoretimeMode,
      &meat,   &lighting, &bomb, &ownBrain,          &useBrain};
  return *all[static_cast<std::size_t>(k)];
}

std::vector<int>& AchievementLists::Thresholds(int k) {
  const std::array<std::vector<int>*, keys::kAchievementCounters> all = {
      &zombieInt, &dogInt,      &fatInt,  &scoreSurvivalInt, &scoreTimeInt,
      &meatInt,   &lightingInt, &bombInt, &ownBrainInt,      &useBrainInt};
  return *all[static_cast<std::size_t>(k)];
}

void AchievementLists::ReadCounters(const eng::Prefs& prefs, std::vector<int>& into) {
  into.resize(keys::kAchievementCounters);
  for (int k = 0; k < keys::kAchievementCounters; ++k)
    into[static_cast<std::size_t>(k)] = prefs.GetInt(keys::ObjectKey(k), 0);
}
