// The menu through whole frames and real presses: the mode locks, the level choice, the back
// key reaching every showing screen, where the menu opens, the item shop's purchases, the
// settings switches and panel, and the outside links.
#include <climits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/widgets.h"
#include "scenes/hard_levels.h"
#include "scenes/level_table.h"
#include "services/iap_zombie.h"
#include "support/menu_fixture.h"
#include "support/panel_fit.h"
#include "ui/buy_look.h"
#include "ui/ui_manager.h"

namespace {

class Menu : public tt_test::MenuFixture {
 protected:
  // The item shop of survival, with `brains` and `count` of the item priced `price`.
  void OpenShopWith(int brains, int price, int count) {
    prefs.SetInt(keys::kCountBrainHit, brains);
    prefs.SetInt(price == 5    ? keys::kCountMeat
                 : price == 10 ? keys::kCountLighting
                               : keys::kCountBomb,
                 count);
    OpenModes(40);
    Click("SurvivalMode");
    Seconds(0.6f);
    ASSERT_TRUE(Showing("buyItemDialog"));
  }
  std::string Sprite(std::string_view name) {
    return Widget(name).GetComponent<eng::Image>()->sprite();
  }
  std::string TextOf(std::string_view name) {
    return Widget(name).GetComponent<eng::Text>()->text();
  }
};

TEST_F(Menu, TimedModesOpenAtLevels15And30) {
  struct Case {
    int level;
    std::string_view button, notice;
    bool opens;
    int mode;
  };
  const Case cases[] = {{14, "SurvivalMode", "SurvivalLocked", false, 0},
                        {15, "SurvivalMode", "SurvivalLocked", true, 2},
                        {29, "TimeRushMode", "TimeRushLocked", false, 0},
                        {30, "TimeRushMode", "TimeRushLocked", true, 3}};
  for (const Case& c : cases) {
    OpenModes(c.level);
    EXPECT_EQ(Sprite(c.button), c.opens ? "menu/mode_button" : "menu/mode_button_locked");
    Click(c.button);
    EXPECT_EQ(Showing(c.notice), !c.opens) << c.level;
    Seconds(0.6f);
    EXPECT_EQ(Showing("buyItemDialog"), c.opens) << c.level;
    EXPECT_EQ(menu().typeModeInt, c.mode) << c.level;
    Seconds(0.5f);
    EXPECT_FALSE(Showing(c.notice)) << "the lock notice shows for 1 s";
  }
}

// A save whose "CurrentLevel" fell behind its stars is mended on the visit that finds it, and the
// modes open from the mended value on that visit already.
TEST_F(Menu, ModesOpenFromTheMendedLevelOnTheSameVisit) {
  for (int level = 1; level <= 14; ++level) prefs.SetInt(keys::Level(level), 1);
  OpenModes(2);
  EXPECT_EQ(prefs.GetInt(keys::kCurrentLevel, 0), 15);
  EXPECT_EQ(Sprite("SurvivalMode"), "menu/mode_button");
  Click("SurvivalMode");
  EXPECT_FALSE(Showing("SurvivalLocked"));
  Seconds(0.6f);
  EXPECT_EQ(menu().typeModeInt, 2);
}

TEST_F(Menu, ModeButtonWithoutItsTagIsAlwaysLocked) {
  OpenModes(40);
  Widget("SurvivalMode").SetTag(tags::kUntagged);
  Widget("TimeRushMode").SetTag(tags::kSurvival);
  Click("SurvivalMode");
  Click("TimeRushMode");
  EXPECT_TRUE(Showing("TimeRushLocked"));
  EXPECT_TRUE(Showing("SurvivalLocked"));
  Seconds(0.6f);
  EXPECT_TRUE(Showing("chooseMode"));
  EXPECT_EQ(menu().typeModeInt, 0);
}

TEST_F(Menu, LevelsUpToFourPlayAtOnceAndLaterOnesGoThroughTheShop) {
  OpenModes(10);
  Click("LevelMode");
  Seconds(0.3f);
  ASSERT_TRUE(Showing("tableLevel"));
  Click("4");
  Seconds(0.6f);
  EXPECT_EQ(engine.activeSceneName(), scenes::kStart);
  Seconds(0.1f);
  EXPECT_EQ(engine.activeSceneName(), scenes::kLevel);
  EXPECT_EQ(UIManager::level, 4);

  OpenModes(10);
  Click("LevelMode");
  Seconds(0.3f);
  Click("5");
  Seconds(0.45f);
  EXPECT_FALSE(Showing("buyItemDialog"));
  Seconds(0.1f);
  EXPECT_TRUE(Showing("buyItemDialog"));
  EXPECT_FALSE(Showing("tableLevel"));
  EXPECT_EQ(menu().typeModeInt, 1);
  Click("PlayItems");
  Seconds(0.5f);
  EXPECT_EQ(engine.activeSceneName(), scenes::kLevel);
  EXPECT_EQ(UIManager::level, 5);
}

TEST_F(Menu, BackFromTheItemShopLandsOnTheModeChoice) {
  OpenModes(40);
  Click("LevelMode");
  Seconds(0.3f);
  Click("12");
  Seconds(0.6f);
  ASSERT_TRUE(Showing("buyItemDialog"));
  Click("ItemsBack");
  Seconds(0.6f);
  EXPECT_TRUE(Showing("chooseMode"));
  EXPECT_FALSE(Showing("tableLevel"));
  EXPECT_FALSE(Showing("buyItemDialog"));
  Back();
  Seconds(0.6f);
  EXPECT_TRUE(Showing("start1"));
}

// Pressed within 0.5 s of the play button, while the title is still leaving, the back key
// shows the exit hint and also sends the mode choice back to the title.
// With less motion asked for, a screen leaves in less than half its time.
TEST_F(Menu, LessMotionShortensTheScreensWays) {
  for (int less_motion : {0, 1}) {
    SCOPED_TRACE(less_motion);
    prefs.SetInt(keys::kReduceMotion, less_motion);
    OpenMenu();
    Click("PlayButton");
    Seconds(0.25f);
    EXPECT_EQ(Showing("start1"), less_motion == 0);
    Seconds(0.3f);
    EXPECT_FALSE(Showing("start1"));
  }
}

TEST_F(Menu, OneBackPressReachesEveryShowingScreen) {
  OpenMenu();
  Click("PlayButton");
  ASSERT_TRUE(Showing("start1"));
  ASSERT_TRUE(Showing("chooseMode"));
  Back();
  EXPECT_TRUE(Showing("doubleTab"));
  Seconds(0.6f);
  EXPECT_TRUE(Showing("start1"));
  EXPECT_FALSE(Showing("chooseMode"));
}

// A title button pressed while the title is leaving (here under the help screen) does nothing;
// back on the title, it works again.
TEST_F(Menu, TheLeavingTitleTakesNoPresses) {
  OpenMenu();
  Click("HelpButton");
  Click("AchievementsButton");
  Seconds(0.6f);
  EXPECT_TRUE(Showing("Help"));
  EXPECT_FALSE(Showing("Achievements"));
  Back();
  Seconds(0.6f);
  ASSERT_TRUE(Showing("start1"));
  Click("AchievementsButton");
  Seconds(0.6f);
  EXPECT_TRUE(Showing("Achievements"));
}

TEST_F(Menu, OnScreenBackIsTakenByTheFirstScreenOnly) {
  OpenModes(40);
  Click("LevelMode");  // the mode choice leaves, the level table comes 0.2 s later
  Seconds(0.25f);
  menu().Back();
  Frames(1);
  EXPECT_FALSE(menu().isBack);
  Seconds(0.6f);
  EXPECT_TRUE(Showing("chooseMode")) << "the level table went back to the mode choice";
  EXPECT_FALSE(Showing("start1"));
}

TEST_F(Menu, TheTitlesBackKeyShowsTheHintAndNeverLeaves) {
  OpenMenu();
  Back();
  EXPECT_TRUE(Showing("doubleTab"));
  Back();
  Seconds(0.6f);
  EXPECT_FALSE(Showing("doubleTab"));
  EXPECT_TRUE(Showing("start1"));
  EXPECT_EQ(engine.activeSceneName(), scenes::kStart);
}

TEST_F(Menu, OpensWhereThePlayerLeftLevelsWinning) {
  OpenMenu();
  EXPECT_TRUE(Showing("start1"));
  UIManager::isMenuSurvival = true;
  OpenMenu();
  EXPECT_TRUE(Showing("chooseMode"));
  EXPECT_FALSE(Showing("start1"));
  UIManager::isMenuLevel = true;
  OpenMenu();
  EXPECT_TRUE(Showing("tableLevel"));
  EXPECT_FALSE(Showing("chooseMode"));
  EXPECT_FALSE(Showing("start1"));
}

// Refused purchases never count as brains spent.
TEST_F(Menu, PurchasesTakeBrainsUpToTheCap) {
  struct Case {
    int brains, price, count;
    int brains_after, count_after, spent;
    bool bump, brain_shop;
  };
  const Case cases[] = {
      {5, 5, 0, 0, 3, 5, false, false},
      {4, 5, 0, 4, 0, 0, false, true},
      {100, 15, 1197, 85, 1200, 15, false, false},
      {100, 15, 1198, 100, 1198, 0, true, false},
      {100, 15, 1199, 100, 1199, 0, true, false},
      {100, 15, 1200, 100, 1200, 0, true, false},
      {3, 10, 1200, 3, 1200, 0, true, false},
  };
  const std::string_view keys_of[] = {keys::kCountMeat, keys::kCountLighting, keys::kCountBomb};
  const std::string_view buttons[] = {"BuyMeat", "BuyLighting", "BuyBomb"};
  const std::string_view texts[] = {"MeatCount", "LightingCount", "BombCount"};
  for (const Case& c : cases) {
    prefs.SetInt(keys::Object(keys::kBrainsSpent), 0);
    OpenShopWith(c.brains, c.price, c.count);
    const std::size_t item = static_cast<std::size_t>(c.price / 5 - 1);
    EXPECT_EQ(TextOf(texts[item]), std::to_string(c.count));
    Click(buttons[item]);
    const std::string at = std::to_string(c.brains) + " brains, " + std::to_string(c.count);
    EXPECT_EQ(IAPZombie::countBrainHit, c.brains_after) << at;
    EXPECT_EQ(prefs.GetInt(keys::kCountBrainHit, 0), c.brains_after) << at;
    EXPECT_EQ(prefs.GetInt(keys_of[item], 0), c.count_after) << at;
    EXPECT_EQ(TextOf(texts[item]), std::to_string(c.count_after)) << at;
    EXPECT_EQ(TextOf("BrainCount"), "x" + std::to_string(c.brains_after)) << at;
    EXPECT_EQ(prefs.GetInt(keys::Object(keys::kBrainsSpent), 0), c.spent) << at;
    EXPECT_FLOAT_EQ(Widget(texts[item]).localScale().x, c.bump ? 1.2f : 1) << at;
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Widget(texts[item]).localScale().x, 1) << at;
    EXPECT_EQ(Showing("NotEnoughBrains"), c.brain_shop) << at << ": the shop says why first";
    EXPECT_FALSE(Showing("shop")) << at;
    Seconds(0.8f);
    EXPECT_EQ(Showing("shop"), c.brain_shop) << at;
    EXPECT_FALSE(Showing("NotEnoughBrains")) << at;
  }
}

// A Buy button is grey while its item is stocked as high as a purchase may take it, and its
// price is red while the brains fall short of it.
TEST_F(Menu, BuyButtonsLookAsATapWouldAct) {
  const struct {
    int brains, count;
    bool grey, short_price;
  } cases[] = {
      {20, 3, false, false}, {4, 3, false, true}, {20, 1198, true, false}, {4, 1198, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.brains << " brains, " << c.count);
    OpenShopWith(c.brains, 5, c.count);
    Frames(1);
    EXPECT_EQ(Widget("BuyMeat").GetComponent<eng::Image>()->color() == BuyLook::kGreyFace, c.grey);
    EXPECT_EQ(Widget("BuyMeatPrice").GetComponent<eng::Text>()->color() == BuyLook::kShortPrice,
              c.short_price);
  }
}

TEST_F(Menu, UnknownPriceBuysNothingAndSpendsNothing) {
  OpenShopWith(50, 5, 3);
  menu().BuyItem(7);
  EXPECT_EQ(IAPZombie::countBrainHit, 50);
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kBrainsSpent), 0), 0);
}

TEST_F(Menu, BrainsSpentHoldAtTheIntLimit) {
  prefs.SetInt(keys::Object(keys::kBrainsSpent), INT_MAX - 2);
  OpenShopWith(50, 5, 3);
  Click("BuyMeat");
  EXPECT_EQ(IAPZombie::countBrainHit, 45);
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kBrainsSpent), 0), INT_MAX);
}

TEST_F(Menu, FirstRunCountsAndTheBrainShopWayBack) {
  OpenModes(40);
  Click("SurvivalMode");
  Seconds(0.6f);
  for (std::string_view text : {"MeatCount", "LightingCount", "BombCount"})
    EXPECT_EQ(TextOf(text), "3");
  Click("MoreBrains");
  Seconds(0.6f);
  EXPECT_TRUE(Showing("shop"));
  EXPECT_FALSE(Showing("buyItemDialog"));
  Back();
  Seconds(0.6f);
  EXPECT_TRUE(Showing("buyItemDialog"));
  EXPECT_FALSE(Showing("shop"));
}

// The item shop's and the brain shop's panels hold their rows, packs and buttons inside their
// frames and end just under them. The video button, shown only while a video is ready, lies
// under the brain shop's panel on the screen, so the panel is the same with it or without it.
TEST_F(Menu, TheShopPanelsFitWhatTheyHoldAndTheVideoLiesUnderIt) {
  constexpr float kArtWidth = 680, kArtBorder = 40, kSlack = 60;  // the menu panel's picture
  struct Screen {
    const char* panel;
    std::vector<std::string_view> pieces;
  };
  const Screen screens[] = {
      {"ItemsPanel", {"MeatRow", "LightingRow", "BombRow", "MoreBrains", "PlayItems"}},
      {"ShopPanel",
       {"Pack15", "Pack40", "Pack81", "Pack162", "Pack404", "Pack808", "RestorePurchases"}},
  };
  OpenModes(40);
  Click("SurvivalMode");
  Seconds(0.6f);
  ASSERT_TRUE(Showing("buyItemDialog"));
  const auto rect = [this](std::string_view name) {
    return Widget(name).GetComponent<eng::RectTransform>()->CanvasRect();
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.panel);
    if (std::string_view(screen.panel) == "ShopPanel") {
      Click("MoreBrains");
      Seconds(0.6f);
      ASSERT_TRUE(Showing("shop"));
    }
    std::vector<const eng::RectTransform*> pieces;
    for (std::string_view name : screen.pieces) {
      pieces.push_back(Widget(name).GetComponent<eng::RectTransform>());
      tt_test::CollectPieces(Widget(name), "", pieces);
    }
    const eng::Rect face = tt_test::PanelFace(rect(screen.panel), kArtWidth, kArtBorder);
    tt_test::ExpectInsideFrame(face, pieces);
    tt_test::ExpectNoEmptyFoot(face, pieces, kSlack);
  }
  const eng::Rect video = rect("BrainVideo");
  EXPECT_LE(video.max().y, rect("ShopPanel").min.y) << "the video button over the panel";
  EXPECT_GE(video.min.y, 0) << "the video button off the screen";
}

// The achievements list lies on its panel's face; each row lies across the list, clear of the
// next, and holds its badges with their thresholds under them.
TEST_F(Menu, AchievementRowsHoldTheirBadgesOnThePanel) {
  prefs.SetInt(keys::kFirst, 1);
  OpenMenu();
  Click("AchievementsButton");
  Seconds(0.6f);
  ASSERT_TRUE(Showing("Achievements"));
  const auto* list = Widget("AchievementList").GetComponent<eng::RectTransform>();
  tt_test::ExpectInsideFrame(
      tt_test::PanelFace(
          Widget("AchievementsPanel").GetComponent<eng::RectTransform>()->CanvasRect(), 680, 40),
      {list});
  const eng::GameObject& rows = Widget("AchievementRows");
  ASSERT_GE(rows.childCount(), 5u);
  for (std::size_t i = 0; i < rows.childCount(); ++i) {
    const eng::GameObject& row = rows.Child(i);
    SCOPED_TRACE(row.name());
    const eng::Rect r = row.GetComponent<eng::RectTransform>()->CanvasRect();
    EXPECT_GE(r.min.x, list->CanvasRect().min.x);
    EXPECT_LE(r.max().x, list->CanvasRect().max().x);
    if (i > 0) {
      EXPECT_FALSE(r.Overlaps(rows.Child(i - 1).GetComponent<eng::RectTransform>()->CanvasRect()));
    }
    std::vector<const eng::RectTransform*> badges;
    for (std::size_t j = 0; j < row.childCount(); ++j)
      if (row.Child(j).name().starts_with("Badge")) {
        badges.push_back(row.Child(j).GetComponent<eng::RectTransform>());
        for (std::size_t k = 0; k < row.Child(j).childCount(); ++k)
          badges.push_back(row.Child(j).Child(k).GetComponent<eng::RectTransform>());
      }
    tt_test::ExpectInsideFrame(r, badges);
  }
}

// A switch saved off shows its marker and keeps its sound off; one press on it switches it on.
TEST_F(Menu, SwitchesSavedOffShowTheirMarkers) {
  for (std::string_view key : {keys::kBGsoundInt, keys::kBtbSoundInt, keys::kVibrateInt})
    prefs.SetInt(key, keys::kOff);
  OpenMenu();
  audio.played.clear();
  for (std::string_view marker : {"BGMusicOff", "SoundOff", "VibrateOff"})
    EXPECT_TRUE(Showing(marker)) << marker;
  EXPECT_FALSE(menu().bgAudiSource->enabled());
  EXPECT_FALSE(menu().btbAudiSource->enabled());
  Click("SettingButton");
  Seconds(0.4f);
  EXPECT_TRUE(audio.played.empty()) << audio.played.front();
  Click("BGMusicOff");
  EXPECT_FALSE(Showing("BGMusicOff"));
  EXPECT_EQ(prefs.GetInt(keys::kBGsoundInt, -1), keys::kOn);
  EXPECT_EQ(audio.played, std::vector<std::string>{"music"});
}

TEST_F(Menu, SwitchingOffAndOnAgain) {
  OpenMenu();
  Click("SettingButton");
  Seconds(0.4f);
  Click("Sound");
  EXPECT_TRUE(Showing("SoundOff"));
  EXPECT_EQ(prefs.GetInt(keys::kBtbSoundInt, -1), keys::kOff);
  EXPECT_FALSE(Widget("Sound").GetComponent<eng::Button>()->interactable());
  const std::size_t clicks = audio.played.size();
  Click("SoundOff");
  EXPECT_EQ(audio.played.size(), clicks) << "no click while sounds were off";
  EXPECT_EQ(prefs.GetInt(keys::kBtbSoundInt, -1), keys::kOn);
  EXPECT_TRUE(Widget("Sound").GetComponent<eng::Button>()->interactable());
}

// Each switch, off and on again, changes its own setting, marker, button and source only.
TEST_F(Menu, EachSwitchOffAndOnAgainChangesItsOwnSettingOnly) {
  struct Case {
    std::string_view button, marker, key;
    int UIManager::*copy;
    eng::Ref<eng::AudioSource> UIManager::*source;  // none for vibration
  } cases[] = {
      {"BGMusic", "BGMusicOff", keys::kBGsoundInt, &UIManager::BGsoundInt,
       &UIManager::bgAudiSource},
      {"Sound", "SoundOff", keys::kBtbSoundInt, &UIManager::BtbSoundInt, &UIManager::btbAudiSource},
      {"Vibrate", "VibrateOff", keys::kVibrateInt, &UIManager::vibrateInt, nullptr},
  };
  const std::string_view all[] = {keys::kBGsoundInt, keys::kBtbSoundInt, keys::kVibrateInt};
  OpenMenu();
  Click("SettingButton");
  Seconds(0.4f);
  for (const Case& c : cases) {
    for (const bool on : {false, true}) {
      Click(on ? c.marker : c.button);
      const int value = on ? keys::kOn : keys::kOff;
      EXPECT_EQ(Showing(c.marker), !on) << c.button;
      EXPECT_EQ(Widget(c.button).GetComponent<eng::Button>()->interactable(), on) << c.button;
      EXPECT_EQ(menu().*c.copy, value) << c.button;
      if (c.source) {
        EXPECT_EQ((menu().*c.source)->enabled(), on) << c.button;
      }
      for (std::string_view key : all)
        EXPECT_EQ(prefs.GetInt(key, key == c.key ? -1 : keys::kOn),
                  key == c.key ? value : keys::kOn)
            << c.button << " " << key;
    }
  }
}

TEST_F(Menu, ThreeSettingsPressesLeaveThePanelOpen) {
  OpenMenu();
  for (bool open : {true, false, true}) {
    Click("SettingButton");
    EXPECT_EQ(AnimatorBool("setting", "isEnable"), open);
  }
  EXPECT_EQ(menu().touchSettingInt, 3);
  Seconds(0.4f);
  Click("Vibrate");  // the open panel takes presses
  EXPECT_EQ(prefs.GetInt(keys::kVibrateInt, -1), keys::kOff);
}

// Shut, the panel lies below the screen: a press where its switch shows when open finds nothing.
TEST_F(Menu, TheShutPanelTakesNoPresses) {
  OpenMenu();
  const eng::Vec2 at = Widget("Vibrate").GetComponent<eng::RectTransform>()->CanvasRect().center();
  engine.input().FingerDown(0, at);
  engine.input().FingerUp(0, at);
  Frames(2);
  EXPECT_EQ(prefs.GetInt(keys::kVibrateInt, -1), -1);
}

TEST_F(Menu, FeedbackAndRateOpenTheirLinks) {
  OpenMenu();
  Click("FeedbackButton");
  Click("RateButton");
  ASSERT_EQ(device.openedUrls.size(), 2u);
  EXPECT_EQ(device.openedUrls[0],
            "mailto:feedback@tombthumper.net?subject=Tombthumper%20Feedback"
            "&body=Please%20send%20us%20your%20advise%3A%20");
  EXPECT_EQ(device.openedUrls[1], "https://tombthumper.net/?id=net.tombthumper.game&hl=en");
}

TEST_F(Menu, StartUpLoadsTheBalanceKeepsTheScreenAwakeAndCountsBrainsOwned) {
  prefs.SetInt(keys::kCountBrainHit, 37);
  OpenMenu();
  EXPECT_EQ(IAPZombie::countBrainHit, 37);
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kBrainsOwned), 0), 37);
  EXPECT_EQ(TextOf("BrainCount"), "x37");
  EXPECT_EQ(device.sleepTimeout, eng::Device::kNeverSleep);
  EXPECT_FALSE(engine.input().multiTouchEnabled());
}

// The planned hard levels carry a badge on their level buttons, and no other level does.
TEST_F(Menu, HardLevelsCarryABadgeOnTheirButtons) {
  OpenMenu();
  const std::set<int> hard = LoadHardLevels(resources);
  ASSERT_FALSE(hard.empty());
  for (int level = 1; level <= level_table::kLevels; ++level) {
    const eng::GameObject& button = Widget(std::to_string(level));
    bool badge = false;
    for (std::size_t i = 0; i < button.childCount(); ++i)
      badge = badge || button.Child(i).name() == "Hard";
    EXPECT_EQ(badge, hard.contains(level)) << level;
  }
}

}  // namespace
