// The level table's unlocking. Levels open in order: "CurrentLevel" is the highest playable one.
// On the first run on an installation level 1 is opened; each time the table is created the
// buttons of the open levels become pressable and show the stars earned there ("Level" + N).
// A damaged save never closes a level: the open ones are at least 1 and every level after one
// with stars. Its shared value is the in-memory copy of "CurrentLevel".
#pragma once

#include <string>
#include <vector>

#include "core/shared_values.h"
#include "platform/component.h"
#include "platform/prefs.h"
#include "platform/ref.h"

class ActiveLevelBtb : public eng::Component {
 public:
  static inline int currentLevel = 0;

  std::string StarImage;                     // the picture of an earned star
  std::vector<eng::ObjectRef> activedLevel;  // level 1 first; child 0 is the level's button
  std::vector<int> startlevel;               // stars per level as last read
  int first = 0;                             // "first" as last read

  void OnFirstFrame() override;

  // The first-run set-up ("first", and "CurrentLevel" 1 unless it is there already) and the
  // read of "CurrentLevel" into `currentLevel`, mended when the stars show more levels open; a
  // level started straight from the command line runs it too.
  static void OpenLevels(eng::Prefs& prefs);
  // The highest open level as OpenLevels reads it from `prefs`, without writing anything.
  static int HighestOpen(const eng::Prefs& prefs);

 private:
  void ShowLevel(std::size_t i);
};

inline const SharedValues kActiveLevelBtbValues{
    {"ActiveLevelBtb::currentLevel", ActiveLevelBtb::currentLevel, kHashed}};
