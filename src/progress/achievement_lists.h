// The ten achievement categories, one per counter "Object0" to "Object9": each has a list of
// scene objects and a list of ascending thresholds of the same length, one entry per tier.
#pragma once

#include <vector>

#include "core/saved_keys.h"
#include "platform/prefs.h"
#include "platform/ref.h"

struct AchievementLists {
  std::vector<eng::ObjectRef> zombie, dog, fat, scoreSurvivalMode, scoretimeMode, meat, lighting,
      bomb, ownBrain, useBrain;
  std::vector<int> zombieInt, dogInt, fatInt, scoreSurvivalInt, scoreTimeInt, meatInt, lightingInt,
      bombInt, ownBrainInt, useBrainInt;
  std::vector<int> ObjectInt = std::vector<int>(keys::kAchievementCounters);  // as last read

  // The objects and the thresholds of counter k, 0 to 9.
  std::vector<eng::ObjectRef>& Objects(int k);
  std::vector<int>& Thresholds(int k);
  // Reads every counter "Object" + k into entry k of `into`.
  static void ReadCounters(const eng::Prefs& prefs, std::vector<int>& into);
};
