// The daily challenge on the mode choice: open once time rush is, it starts today's round at
// once (no item shop), its HUD says it is the daily challenge, and the menu ends it.
#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/widgets.h"
#include "progress/daily_round.h"
#include "support/menu_fixture.h"

namespace {

using DailyMenu = tt_test::MenuFixture;

TEST_F(DailyMenu, OpensWithTimeRushAndStartsTodaysRound) {
  constexpr std::int64_t kChristmas2026 = 1766620800000;
  services.device.now = {kChristmas2026 + std::int64_t{3600} * 1000};
  OpenModes(29);
  Click("DailyMode");
  EXPECT_TRUE(Showing("TimeRushLocked"));
  Seconds(0.6f);
  EXPECT_EQ(engine.activeSceneName(), scenes::kStart);
  EXPECT_EQ(DailyRound::day, 0);

  OpenModes(30);
  Click("DailyMode");
  Seconds(0.6f);
  EXPECT_EQ(engine.activeSceneName(), scenes::kTimeMode);
  EXPECT_EQ(DailyRound::day, DailyRound::DayOf({kChristmas2026}));
  EXPECT_EQ(Widget("ModeLabel").GetComponent<eng::Text>()->text(), "daily challenge");
  OpenMenu();
  EXPECT_EQ(DailyRound::day, 0);
}

}  // namespace
