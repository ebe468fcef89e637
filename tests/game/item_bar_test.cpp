// The item bar through whole frames: drags from the buttons, drops anywhere, counts that are
// saved at once, buttons hidden for an item's lifetime, empty buttons, several fingers, grants.
#include <functional>
#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "core/tags.h"
#include "items/each_item.h"
#include "items/meat_lure.h"
#include "platform/canvas_look.h"
#include "platform/widgets.h"
#include "play/check_heart.h"
#include "support/play_fixture.h"
#include "ui/ui_manager.h"

namespace {

using eng::GameObject;
using eng::Vec2;

class ItemBar : public tt_test::PlayFixture {
 protected:
  GameObject& Button(std::string_view tag) { return *engine.FindWithTag(tag); }
  EachItem& Item(std::string_view tag) { return *Button(tag).GetComponent<EachItem>(); }
  eng::Text& Label(std::string_view tag) { return *Button(tag).Child(1).GetComponent<eng::Text>(); }
  bool Shown(std::string_view tag) { return Button(tag).localScale().x == 1; }
  float MeatLine() { return Item(tags::kMeatbtb).MeatLine(); }
};

TEST_F(ItemBar, EveryPlaySceneHasTheBarAndAFreshInstallShowsThreeOfEach) {
  for (std::string_view scene : {scenes::kLevel, scenes::kSurvival, scenes::kTimeMode}) {
    LoadPlayScene(scene);
    for (std::string_view tag : {tags::kMeatbtb, tags::kLightingbtb, tags::kBombbtb}) {
      EXPECT_EQ(Label(tag).text(), "3") << scene << " " << tag;
      EXPECT_FALSE(Button(tag).Child(0).activeSelf()) << "cover of " << tag;
    }
    EXPECT_FLOAT_EQ(MeatLine(), 15);
  }
  EXPECT_FALSE(prefs.HasKey(keys::kCountMeat));
}

// The drop needs no particular place: let go over the bar itself, the item is used.
TEST_F(ItemBar, DropOverTheBarUsesTheItemAndSavesTheCountAtOnce) {
  prefs.SetInt(keys::Object(keys::kMeatUsed), 4);
  LoadPlayScene(scenes::kLevel);
  PressWidget(tags::kMeatbtb);
  Frames(1);
  Drag({0, 0});
  Frames(1);
  EXPECT_EQ(CountTagged(tags::kMeat), 1);  // the icon follows the finger
  EXPECT_FALSE(Shown(tags::kMeatbtb));
  // The screen is the reference screen: canvas units are its pixels.
  const Vec2 over_bar =
      eng::ShownRect(*Button(tags::kLightingbtb).GetComponent<eng::RectTransform>()).center();
  engine.input().FingerMove(0, over_bar);
  Frames(1);
  engine.input().FingerUp(0, over_bar);
  Frames(1);
  EXPECT_EQ(prefs.GetInt(keys::kCountMeat, -1), 2);
  EXPECT_EQ(UIManager::countMeat, 2);
  EXPECT_EQ(prefs.GetInt(keys::Object(keys::kMeatUsed), 0), 5);
  EXPECT_EQ(Label(tags::kMeatbtb).text(), "2");
  GameObject* meat = engine.FindWithTag(tags::kMeat);
  ASSERT_NE(meat, nullptr);
  EXPECT_NE(meat->GetComponent<MeatLure>(), nullptr);
  EXPECT_LT(MeatLine(), -3);  // the meat line lies where the meat was dropped, low on the field
  EXPECT_EQ(audio.played.back(), "meat");
}

// The camera draws between the HUD strip and the bar, so a canvas unit is smaller than the
// field's standard one; the items keep their sizes in the world all the same.
TEST_F(ItemBar, DroppedItemsKeepTheirSizesInTheWorld) {
  LoadPlayScene(scenes::kLevel);
  DropItem(tags::kBombbtb, {0, 1});
  DropItem(tags::kLightingbtb, {0, -1}, 1);
  Frames(1);
  const GameObject* bomb = engine.FindWithTag(tags::kBomb);
  const GameObject* strike = engine.FindWithTag(tags::kLighting);
  ASSERT_TRUE(bomb && strike);
  EXPECT_NEAR(bomb->GetComponent<eng::CircleCollider>()->radius * bomb->lossyScale().x, 1.5f,
              1e-3f);
  const Vec2 band = strike->GetComponent<eng::BoxCollider>()->size;
  EXPECT_NEAR(band.x * strike->lossyScale().x, 1000.0f / 128, 1e-3f);
  EXPECT_NEAR(band.y * strike->lossyScale().y, 30.0f / 128, 1e-3f);
}

TEST_F(ItemBar, ButtonComesBackAfterTheItemsLifetimeWithItsNewCount) {
  for (std::string_view tag : {tags::kMeatbtb, tags::kLightingbtb, tags::kBombbtb}) {
    LoadPlayScene(scenes::kLevel);
    DropItem(tag, {0.5f, 1});
    const float lifetime = Item(tag).timeDelaySetFalse;
    if (tag == tags::kMeatbtb) {
      EXPECT_NEAR(MeatLine(), 1, 0.01);
    }
    Seconds(lifetime - 0.1f);
    EXPECT_FALSE(Shown(tag)) << tag;
    Seconds(0.2f);
    EXPECT_TRUE(Shown(tag)) << tag;
    EXPECT_EQ(Label(tag).text(), "2") << tag;
    EXPECT_EQ(CountTagged(tags::kMeat) + CountTagged(tags::kLighting) + CountTagged(tags::kBomb),
              0);
    EXPECT_FLOAT_EQ(MeatLine(), 15);
  }
}

// The stock decides, not the label: a button with no stock takes no drag whatever its label
// reads, and a stock below 1 switches it off under its cover until a grant refills it.
TEST_F(ItemBar, EmptyButtonTakesNoDragsAndShowsItsCover) {
  for (int stock : {0, -1}) {
    prefs.SetInt(keys::kCountLighting, 0);
    LoadPlayScene(scenes::kLevel);
    UIManager::countLighting = stock;
    Frames(1);
    EXPECT_FALSE(Item(tags::kLightingbtb).enabled()) << stock;
    EXPECT_TRUE(Button(tags::kLightingbtb).Child(0).activeSelf()) << stock;
    Item(tags::kLightingbtb).SetEnabled(true);  // even while the button still takes drags
    Label(tags::kLightingbtb).SetText("3");     // and its label reads otherwise
    PressWidget(tags::kLightingbtb);
    Frames(1);
    Drag({0, 1});
    EXPECT_EQ(CountTagged(tags::kLighting), 0) << stock;
    Lift({0, 1});
    Frames(1);
    EXPECT_EQ(UIManager::countLighting, stock);
  }
  UIManager::countLighting = 0;
  EachItem::instanceEI->TangtLigh();
  Frames(1);
  EXPECT_TRUE(Item(tags::kLightingbtb).enabled());
  EXPECT_FALSE(Button(tags::kLightingbtb).Child(0).activeSelf());
  EXPECT_EQ(Label(tags::kLightingbtb).text(), "1");
}

// However fingers, grants and the round's end meet, the stock never goes below 0, no more items
// are used than were owned, the label ends on the stock and no icon is left behind.
TEST_F(ItemBar, TheStockIsNeverOverspent) {
  struct Case {
    const char* what;
    int stock;
    std::function<void()> play;
    int used;
  };
  const Vec2 kAt{0, 1};
  // Two fingers on the lightning button, dragged and lifted in the same frames.
  const auto two_fingers_at_once = [&] {
    PressWidget(tags::kLightingbtb, 1);
    PressWidget(tags::kLightingbtb, 2);
    Frames(1);
    Drag(kAt, 1);
    Drag({1, 1}, 2);
    Frames(1);
    Lift(kAt, 1);
    Lift({1, 1}, 2);
    Frames(1);
  };
  const Case cases[] = {
      {"two fingers on the last item, lifted together", 1, two_fingers_at_once, 1},
      {"two fingers on the last item, lifted apart", 1,
       [&] {
         PressWidget(tags::kLightingbtb, 1);
         PressWidget(tags::kLightingbtb, 2);
         Frames(1);
         Drag(kAt, 1);
         Frames(1);
         Drag({1, 1}, 2);
         Frames(1);
         Lift(kAt, 1);
         Frames(10);
         Lift({1, 1}, 2);
         Frames(1);
       },
       1},
      {"a lucky grant of 2, one dropped during the count-up, then two fingers at once", 0,
       [&] {
         EachItem::instanceEI->LuckyTangtLigh(2);
         Seconds(0.27f);
         DropItem(tags::kLightingbtb, kAt);
         Seconds(2);
         two_fingers_at_once();
       },
       2},
      {"a drop after the round is lost", 2,
       [&] {
         PressWidget(tags::kLightingbtb);
         Frames(1);
         Drag(kAt);
         Frames(1);
         CheckHeart::myheart = CheckHeart::kHearts;
         Seconds(CheckHeart::kGameOverDelay + 0.1f);
         ASSERT_TRUE(CheckHeart::overgameIs);
         Lift(kAt);
         Frames(1);
       },
       0},
      {"the stock emptied elsewhere under a drag, then a grant", 1,
       [&] {
         PressWidget(tags::kLightingbtb);
         Frames(1);
         Drag(kAt);
         Frames(1);
         UIManager::countLighting = 0;
         Frames(1);
         EXPECT_EQ(CountTagged(tags::kLighting), 0) << "the drag is cancelled";
         EXPECT_TRUE(Shown(tags::kLightingbtb));
         Lift(kAt);
         Frames(1);
         EachItem::instanceEI->TangtLigh();
         Frames(1);
         DropItem(tags::kLightingbtb, kAt);
       },
       1},
  };
  for (const Case& c : cases) {
    prefs.SetInt(keys::kCountLighting, c.stock);
    prefs.SetInt(keys::Object(keys::kLightingUsed), 0);
    LoadPlayScene(scenes::kSurvival);
    c.play();
    Seconds(Item(tags::kLightingbtb).timeDelaySetFalse + 0.6f);
    const int stock = UIManager::countLighting;
    EXPECT_GE(stock, 0) << c.what;
    EXPECT_EQ(prefs.GetInt(keys::kCountLighting, -1), stock) << c.what;
    EXPECT_EQ(prefs.GetInt(keys::Object(keys::kLightingUsed), 0), c.used) << c.what;
    EXPECT_EQ(Label(tags::kLightingbtb).text(), std::to_string(stock)) << c.what;
    EXPECT_EQ(CountTagged(tags::kLighting), 0) << c.what;
    EXPECT_TRUE(Shown(tags::kLightingbtb)) << c.what;
    EXPECT_TRUE(Item(tags::kLightingbtb).m_DraggingIcons.empty()) << c.what;
  }
}

TEST_F(ItemBar, TwoFingersDragTwoItemsAtOnceEachWithItsIcon) {
  PressWidget(tags::kMeatbtb, 1);
  PressWidget(tags::kBombbtb, 2);
  Frames(1);
  Drag({-1, 0}, 1);
  Drag({1, 2}, 2);
  Frames(1);
  ASSERT_EQ(CountTagged(tags::kMeat), 1);
  ASSERT_EQ(CountTagged(tags::kBomb), 1);
  EXPECT_NEAR(engine.FindWithTag(tags::kMeat)->position().x, -1, 1e-3);
  EXPECT_NEAR(engine.FindWithTag(tags::kBomb)->position().y, 2, 1e-3);
  Lift({-1, 0}, 1);
  Lift({1, 2}, 2);
  Frames(1);
  EXPECT_EQ(UIManager::countMeat, 2);
  EXPECT_EQ(UIManager::countBomb, 2);
  EXPECT_EQ(UIManager::countLighting, 3);
}

// Two fingers on one button can take no more than it holds: the last item is used once.
TEST_F(ItemBar, TwoFingersOnOneButtonNeverUseMoreThanItHolds) {
  prefs.SetInt(keys::kCountMeat, 1);
  LoadPlayScene(scenes::kLevel);
  PressWidget(tags::kMeatbtb, 1);
  PressWidget(tags::kMeatbtb, 2);
  Frames(1);
  Drag({-1, 0}, 1);
  Drag({1, 0}, 2);
  Frames(1);
  Lift({-1, 0}, 1);
  Lift({1, 0}, 2);
  Frames(1);
  EXPECT_EQ(CountTagged(tags::kMeat), 1);
  EXPECT_EQ(prefs.GetInt(keys::kCountMeat, -1), 0);
}

TEST_F(ItemBar, DroppingAnyItemEndsTheTouchCombo) {
  for (std::string_view tag : {tags::kMeatbtb, tags::kLightingbtb, tags::kBombbtb}) {
    LoadPlayScene(scenes::kLevel);
    CheckHeart::comboInt = 6;
    DropItem(tag, {0, 1});
    EXPECT_EQ(CheckHeart::comboInt, 0) << tag;
  }
}

TEST_F(ItemBar, SoundsOffKeepsTheDropSilent) {
  prefs.SetInt(keys::kBtbSoundInt, keys::kOff);
  LoadPlayScene(scenes::kLevel);
  audio.played.clear();
  DropItem(tags::kBombbtb, {0, 1});
  EXPECT_EQ(CountTagged(tags::kBomb), 1);
  EXPECT_TRUE(audio.played.empty());
}

TEST_F(ItemBar, GrantShowsTheNewCountAtOnce) {
  EachItem::instanceEI->TangMeat();
  EXPECT_EQ(Label(tags::kMeatbtb).text(), "4");
  EXPECT_EQ(prefs.GetInt(keys::kCountMeat, -1), 4);
}

// The lucky reward's label counts up from 0 and ends on the true count at any frame rate.
TEST_F(ItemBar, LuckyGrantCountsUpAndEndsOnTheSavedCount) {
  for (float fps : {30.0f, 10.0f}) {
    prefs.SetInt(keys::kCountMeat, 2);
    LoadPlayScene(scenes::kLevel);
    EachItem::instanceEI->LuckyTangMeat(3);
    EXPECT_EQ(prefs.GetInt(keys::kCountMeat, -1), 5) << fps;
    EXPECT_EQ(Label(tags::kMeatbtb).text(), "0") << fps;
    for (int i = 0; i < static_cast<int>(fps); ++i) engine.RunFrame(1 / fps);
    EXPECT_EQ(Label(tags::kMeatbtb).text(), "5") << fps;
  }
}

}  // namespace
