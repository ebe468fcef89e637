// Where a front end starts when asked for a level or a timed mode: there when the save has it
// open, as the menu would, else in the menu with the reason.
#include "common/start_choice.h"

#include <gtest/gtest.h>

#include <string>

#include "core/saved_keys.h"
#include "core/shared_values.h"
#include "platform/prefs.h"

namespace {

TEST(StartChoice, OpensWhatTheMenuWouldAndSaysWhyNot) {
  struct Case {
    int currentLevel;  // saved
    const char* scene;
    int level;
    const char* starts;
    const char* why;  // the start of the reason, or "" when it is open
  } cases[] = {
      {7, "", 0, "Start", ""},
      {7, "Level", 7, "Level", ""},
      {7, "Level", 8, "Start",
       "level 8 is not open yet; levels 1 to 7 are (clear level 7 to open the next one)"},
      {0, "Level", 2, "Start", "level 2 is not open yet; only level 1 is"},  // a new save
      {7, "Level", 0, "Start", "there is no level 0; the levels are 1 to 100"},
      {101, "Level", 101, "Start", "there is no level 101"},
      {14, "Survival", 0, "Start", "survival opens at level 15; levels 1 to 14 are open so far"},
      {0, "Survival", 0, "Start", "survival opens at level 15; only level 1 is open so far"},
      {15, "Survival", 0, "Survival", ""},
      {29, "TimeMode", 0, "Start", "time rush opens at level 30; levels 1 to 29 are open so far"},
      {30, "TimeMode", 0, "TimeMode", ""},
      {30, "Menu", 0, "Start", "there is no mode \"Menu\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.level));
    ResetSharedValues();
    eng::MemoryPrefs prefs;
    if (c.currentLevel > 0) {
      prefs.SetInt(keys::kFirst, 1);
      prefs.SetInt(keys::kCurrentLevel, c.currentLevel);
    }
    const app::StartChoice start = app::ChooseStart(c.scene, c.level, prefs);
    EXPECT_EQ(start.scene, c.starts);
    EXPECT_TRUE(start.whyNot.starts_with(c.why)) << start.whyNot;
    EXPECT_EQ(start.open(), std::string(c.why).empty());
    if (c.currentLevel == 0) {
      EXPECT_EQ(prefs.GetInt(keys::kCurrentLevel, 0), 1) << "a new save opens level 1";
    }
  }
}

}  // namespace
