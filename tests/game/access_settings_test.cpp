// The access settings: each row of the menu's settings saves its key at once and reads its state
// in words; less motion stills the shake and softens the flash of a lost heart (also when only
// the device asks for it); the game's speed is the time scale of play from the start and after a
// pause; the left-handed layout mirrors the pause button and the item bar; the hold assist lets
// one tap hold the huge boss until the hold is done, and a second tap let it go. Off (absent),
// none of them changes play.
#include <gtest/gtest.h>

#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "monsters/huge_boss.h"
#include "platform/camera.h"
#include "platform/canvas_look.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "scenes/monster_templates.h"
#include "support/menu_fixture.h"
#include "support/play_fixture.h"
#include "ui/ui_story_manager.h"

namespace {

using eng::GameObject;
using eng::Vec2;

class AccessMenu : public tt_test::MenuFixture {
 protected:
  std::string Value(std::string_view row) {
    return Widget(std::string(row) + "Value").GetComponent<eng::Text>()->text();
  }
  void OpenSettings() {
    OpenMenu();
    Click("SettingButton");
    Seconds(0.5f);
  }
};

TEST_F(AccessMenu, EachRowSavesItsKeyAndSaysItsState) {
  OpenSettings();
  const struct {
    std::string_view row, key;
  } toggles[] = {{"ReduceMotion", keys::kReduceMotion},
                 {"LeftHand", keys::kLeftHand},
                 {"HoldAssist", keys::kHoldAssist}};
  for (const auto& t : toggles) {
    SCOPED_TRACE(t.row);
    EXPECT_EQ(Value(t.row), "Off");
    EXPECT_FALSE(prefs.HasKey(t.key));
    Click(t.row);
    EXPECT_EQ(prefs.GetInt(t.key, -1), 1);
    EXPECT_EQ(Value(t.row), "On");
    Click(t.row);
    EXPECT_EQ(prefs.GetInt(t.key, -1), 0);
    EXPECT_EQ(Value(t.row), "Off");
  }
  EXPECT_EQ(Value("GameSpeed"), "100%");
  for (const char* shown : {"85%", "70%", "100%"}) {
    Click("GameSpeed");
    EXPECT_EQ(Value("GameSpeed"), shown);
  }
  EXPECT_EQ(prefs.GetInt(keys::kGameSpeed, -1), 0);
}

// A device that asks for less motion turns it on until the player chooses.
TEST_F(AccessMenu, LessMotionFollowsTheDeviceUntilChosen) {
  device.lessMotion = true;
  OpenSettings();
  EXPECT_EQ(Value("ReduceMotion"), "On");
  Click("ReduceMotion");
  EXPECT_EQ(prefs.GetInt(keys::kReduceMotion, -1), 0);
  EXPECT_EQ(Value("ReduceMotion"), "Off");
}

class AccessPlay : public tt_test::PlayFixture {
 protected:
  GameObject& Flash() { return engine.FindWithTag(tags::kCanvas)->Child(HurtFlashIndex()); }
  std::size_t HurtFlashIndex() {
    GameObject& canvas = *engine.FindWithTag(tags::kCanvas);
    for (std::size_t i = 0; i < canvas.childCount(); ++i)
      if (canvas.Child(i).name() == "HurtFlash") return i;
    ADD_FAILURE() << "no flash";
    return 0;
  }
  // The camera's farthest step from its place while a heart is lost, and the flash's opacity.
  std::pair<float, float> LoseAHeart() {
    LoadPlayScene(scenes::kLevel);
    CloseHoldingDialog();
    const eng::Vec3 rest = engine.MainCamera()->gameObject().position();
    SpawnZombie({0, -5.5f, 0});
    float farthest = 0;
    float alpha = 0;
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      const eng::Vec3 at = engine.MainCamera()->gameObject().position();
      farthest = std::max(farthest, std::abs(at.x - rest.x) + std::abs(at.y - rest.y));
      if (Flash().activeSelf()) alpha = Flash().GetComponent<eng::Image>()->color().a;
    }
    EXPECT_EQ(CheckHeart::myheart, 1);
    return {farthest, alpha};
  }
};

TEST_F(AccessPlay, LessMotionStillsTheShakeAndSoftensTheFlash) {
  const auto [shake, flash] = LoseAHeart();
  EXPECT_GT(shake, 0.01f);
  EXPECT_EQ(flash, 1);
  for (bool from_device : {true, false}) {  // nothing saved yet, then the saved choice
    SCOPED_TRACE(from_device ? "the device asks" : "saved");
    device.lessMotion = from_device;
    if (!from_device) prefs.SetInt(keys::kReduceMotion, 1);
    const auto [still, soft] = LoseAHeart();
    EXPECT_EQ(still, 0);
    EXPECT_GT(soft, 0);
    EXPECT_LT(soft, 0.5f);
  }
}

TEST_F(AccessPlay, GameSpeedIsTheTimeScaleOfPlay) {
  for (auto [speed, scale] : {std::pair{0, 1.0f}, {1, 0.85f}, {2, 0.7f}, {7, 1.0f}}) {
    SCOPED_TRACE(speed);
    prefs.SetInt(keys::kGameSpeed, speed);
    LoadPlayScene(scenes::kLevel);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), scale);
    UIStoryManager& story = *UIStoryManager::_instance;
    story.RewardPause();
    EXPECT_EQ(engine.time().timeScale(), 0);
    story.Resume();
    EXPECT_FLOAT_EQ(engine.time().timeScale(), scale);
  }
}

TEST_F(AccessPlay, LeftHandMirrorsThePauseButtonAndTheItemBar) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left);
    prefs.SetInt(keys::kLeftHand, left ? 1 : 0);
    LoadPlayScene(scenes::kLevel);
    const auto centre = [](const GameObject& o) {
      return eng::ShownRect(*o.GetComponent<eng::RectTransform>()).center().x;
    };
    const auto x = [&](std::string_view tag) { return centre(*engine.FindWithTag(tag)); };
    EXPECT_EQ(centre(*UIStoryManager::_instance->pauseButton.get()) > 360, left);
    EXPECT_EQ(x(tags::kMeatbtb) > x(tags::kBombbtb), left);
  }
}

class HoldAssist : public tt_test::PlayFixture {
 protected:
  GameObject& HugeAt(eng::Vec3 at) {
    prefs.SetInt(keys::kHoldAssist, 1);
    LoadPlayScene(scenes::kLevel);
    CloseHoldingDialog();
    GameObject& huge = *engine.Instantiate(templates::Huge(tuning().huge, {}), at, 0);
    Frames(1);
    return huge;
  }
  static float Speed(const GameObject& huge) { return huge.GetComponent<HugeBOSS>()->speed; }
};

TEST_F(HoldAssist, OneTapHoldsTheBossUntilTheHoldIsDone) {
  Score::score = 0;
  GameObject& huge = HugeAt({0, 1, 0});
  eng::ObjectRef ref = &huge;
  Tap(huge.position().xy());
  Frames(1);
  EXPECT_EQ(Speed(huge), 0);
  Seconds(3);
  EXPECT_FALSE(ref) << "held with no finger on it until the hold was done";
  EXPECT_GT(Score::score, 0);
}

TEST_F(HoldAssist, ASecondTapLetsItGo) {
  GameObject& huge = HugeAt({0, 1, 0});
  Tap(huge.position().xy());
  Seconds(0.3f);
  EXPECT_EQ(Speed(huge), 0);
  Tap(huge.position().xy());
  Frames(1);
  EXPECT_FLOAT_EQ(Speed(huge), HugeBOSS::kReleasedSpeed);
}

}  // namespace
