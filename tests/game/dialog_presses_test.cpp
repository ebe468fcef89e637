// Presses on dialogs through the screen, as a finger makes them: a dialog takes no press while
// it opens or closes, so one answer is taken once, and a press that ends off its button (or is
// cancelled) still ends as a release and leaves the next tap working.
#include <string>
#include <vector>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/canvas_look.h"
#include "scenes/outside_dialogs.h"
#include "services/rate_manager.h"
#include "support/menu_fixture.h"
#include "ui/dialog_call.h"

namespace {

class DialogPresses : public tt_test::MenuFixture {
 protected:
  eng::Vec2 At(std::string_view name) {
    const eng::GameObject& o = Widget(name);
    return eng::CanvasLook::Of(o).Of(o.GetComponent<eng::RectTransform>()->CanvasRect()).center();
  }
  // Taps on widgets, each a finger down for one frame and then up, `gap` frames apart.
  void Taps(const std::vector<std::string>& names, int gap) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i > 0) Frames(gap);
      Click(names[i]);
    }
  }
  int Count(std::string_view key) { return prefs.GetInt(key, 3); }
};

// Each case taps the lucky reward's gifts; only the first tap of an open dialog counts.
TEST_F(DialogPresses, OneLuckyGiftPerDialog) {
  struct Case {
    const char* what;
    int openFor;  // frames between the dialog's opening and the first tap
    std::vector<std::string> taps;
    int gap;
    int meat, lighting;  // the stocks afterwards
  };
  const int meat = 3 + outside_dialogs::kLuckyMeat;
  const int lighting = 3 + outside_dialogs::kLuckyLighting;
  const Case cases[] = {
      {"a double tap on one gift", 30, {"LuckyMeat", "LuckyMeat"}, 1, meat, 3},
      {"a second gift 60 ms after the first", 30, {"LuckyMeat", "LuckyLighting"}, 2, meat, 3},
      {"a tap as it opens, then one once it is open",
       0,
       {"LuckyLighting", "LuckyMeat"},
       28,
       meat,
       3},
      {"once open, the other gift", 30, {"LuckyLighting"}, 0, 3, lighting},
  };
  for (const Case& c : cases) {
    prefs.SetInt(keys::kCountMeat, 3);
    prefs.SetInt(keys::kCountLighting, 3);
    UIManager::level = 4;  // a level that opens no dialog of its own
    LoadPlayScene(scenes::kLevel);
    ASSERT_TRUE(DialogCall::instanceDialogCall);
    DialogCall::instanceDialogCall->Open();
    Frames(c.openFor);
    Taps(c.taps, c.gap);
    Seconds(1);
    EXPECT_EQ(Count(keys::kCountMeat), c.meat) << c.what;
    EXPECT_EQ(Count(keys::kCountLighting), c.lighting) << c.what;
    EXPECT_FALSE(Showing("LuckyDialog")) << c.what;
  }
}

// Each gift raises its own item's stock by its own amount and leaves the other two.
TEST_F(DialogPresses, EachLuckyGiftRaisesItsOwnItemOnly) {
  struct Case {
    std::string_view gift, key;
    int amount;
  } cases[] = {
      {"LuckyMeat", keys::kCountMeat, outside_dialogs::kLuckyMeat},
      {"LuckyLighting", keys::kCountLighting, outside_dialogs::kLuckyLighting},
      {"LuckyBomb", keys::kCountBomb, outside_dialogs::kLuckyBomb},
  };
  const std::string_view all[] = {keys::kCountMeat, keys::kCountLighting, keys::kCountBomb};
  for (const Case& c : cases) {
    for (std::string_view key : all) prefs.SetInt(key, 3);
    UIManager::level = 4;  // a level that opens no dialog of its own
    LoadPlayScene(scenes::kLevel);
    ASSERT_TRUE(DialogCall::instanceDialogCall);
    DialogCall::instanceDialogCall->Open();
    Frames(30);
    Click(c.gift);
    Seconds(1);
    for (std::string_view key : all)
      EXPECT_EQ(Count(key), key == c.key ? 3 + c.amount : 3) << c.gift << " " << key;
  }
}

TEST_F(DialogPresses, RateNowTappedTwiceOpensTheStorePageOnce) {
  RateManager& rate = *RateManager::Instance();
  rate.Show();
  Seconds(0.5f);
  Click("RateStar4");
  Taps({"RateMain", "RateMain"}, 1);
  Seconds(0.5f);
  EXPECT_EQ(device.openedUrls.size(), 1u);
  EXPECT_FALSE(Showing("RatePanel"));
}

// The settings button counts every press and answers each with one release, wherever the finger
// lets go; the play button's glow goes when its press ends off the button.
TEST_F(DialogPresses, APressDraggedOffStillEndsAndTheNextTapWorks) {
  OpenMenu();
  const eng::Vec2 gear = At("SettingButton");
  engine.input().FingerDown(0, gear);
  Frames(1);
  engine.input().FingerMove(0, {gear.x + 300, gear.y + 300});
  Frames(1);
  engine.input().FingerUp(0, {gear.x + 300, gear.y + 300});
  Frames(1);
  EXPECT_EQ(menu().touchSettingInt, 1);
  EXPECT_TRUE(AnimatorBool("setting", "isEnable")) << "the first press opens the panel";
  Seconds(0.5f);
  Click("SettingButton");
  EXPECT_EQ(menu().touchSettingInt, 2);
  EXPECT_FALSE(AnimatorBool("setting", "isEnable")) << "the next tap shuts it";
  Seconds(0.6f);  // the panel has gone

  const eng::Vec2 play = At("PlayButton");
  engine.input().FingerDown(0, play);
  Frames(1);
  EXPECT_TRUE(Showing("PlayGlow"));
  engine.input().FingerMove(0, {play.x, play.y + 400});
  Frames(1);
  engine.input().FingerUp(0, {play.x, play.y + 400});
  Frames(1);
  EXPECT_FALSE(Showing("PlayGlow"));
  EXPECT_TRUE(Showing("start1")) << "a press dragged off plays nothing";
}

}  // namespace
