// The menu's screens as they are drawn: on every screen, no text shares its place with a picture
// that is not wholly behind it (an icon beside a price, a pop-out over the buttons, a toast over
// the packs); a text wholly under a panel (a picture of an eighth of the screen or more) drawn
// over it is hidden by that panel, which is meant.
// A text's ink is taken as its glyphs' width at the game font's usual 0.55 of a height, aligned
// in its box, and the middle two thirds of its height.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render_list.h"
#include "platform/scroll_rect.h"
#include "support/menu_fixture.h"
#include "ui/badge_icon_look.h"

namespace {

using eng::DrawItem;
using eng::Rect;

constexpr float kGlyph = 0.55f;

Rect Ink(const DrawItem& text) {
  const float height = std::min(text.fontSize, text.size.y) * 0.66f;
  const float width =
      std::min(text.size.x, kGlyph * text.fontSize * static_cast<float>(text.text.size()));
  float left = text.center.x - width / 2;
  if (text.align == 0) left = text.center.x - text.size.x / 2;
  if (text.align == 2) left = text.center.x + text.size.x / 2 - width;
  return {{left, text.center.y - height / 2}, {width, height}};
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
         inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

Rect Box(const DrawItem& item) {
  return {item.center - item.size * 0.5f, item.size};
}

// A picture big enough to be a screen's panel or a dialog: a smaller one (a toast, an icon) over a
// text covers it, wholly or not.
bool IsPanel(const Rect& box) {
  return box.size.x * box.size.y >= 720.0f * 1280 / 8;
}

class MenuLook : public tt_test::MenuFixture {
 protected:
  // Every text of the frame on show that a picture drawn later covers, by name.
  std::vector<std::string> Covered() {
    const std::vector<DrawItem>& drawn = engine.renderList().items();
    std::vector<std::string> out;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const DrawItem& text = drawn[i];
      if (text.kind != DrawItem::Kind::Text || text.text.empty() || text.wrap ||
          text.color.a < 0.5f || text.space != DrawItem::Space::Canvas)
        continue;
      const Rect ink = Ink(text);
      if (ink.max().x < 0 || ink.min.x > 720 || ink.max().y < 0 || ink.min.y > 1280) continue;
      // Its ground: the last picture drawn before it that holds it whole; what lies under the
      // ground is hidden by it.
      std::size_t ground = 0;
      for (std::size_t j = 0; j < i; ++j)
        if (drawn[j].kind == DrawItem::Kind::Sprite && Holds(Box(drawn[j]), ink)) ground = j;
      std::vector<std::string> partly;
      bool hidden = false;
      for (std::size_t j = ground + 1; j < drawn.size(); ++j) {
        const DrawItem& over = drawn[j];
        if (j == i || over.kind != DrawItem::Kind::Sprite || over.color.a < 0.5f ||
            over.space != DrawItem::Space::Canvas)
          continue;
        const Rect box = Box(over);
        if (Holds(box, ink) && IsPanel(box)) {
          hidden = hidden || j > i;  // a panel drawn over it hides it whole
          continue;
        }
        if (box.Overlaps(ink)) partly.push_back("\"" + text.text + "\" and " + over.sprite.str());
      }
      if (!hidden) out.insert(out.end(), partly.begin(), partly.end());
    }
    return out;
  }
  void ExpectNothingCovered(const char* screen) {
    Seconds(1);
    for (const std::string& covered : Covered()) ADD_FAILURE() << screen << ": " << covered;
  }
};

TEST_F(MenuLook, NoTextIsCoveredOnAnyScreen) {
  ads.ready = true;
  prefs.SetInt("CurrentLevel", 12);
  prefs.SetInt("first", 1);
  OpenMenu();
  ExpectNothingCovered("title");
  Click("SettingButton");
  ExpectNothingCovered("settings");
  Click("SettingButton");
  Seconds(1);
  Click("PlayButton");
  ExpectNothingCovered("modes");
  Click("LevelMode");
  ExpectNothingCovered("levels");
  Click("12");
  ExpectNothingCovered("items");
  Click("MoreBrains");
  ExpectNothingCovered("brain shop");
  store.prices = {{store.definitions.back().id, "$24.99"}};
  store.Ready();
  ExpectNothingCovered("brain shop selling");
  Click("BrainVideo");
  ASSERT_TRUE(ads.Answer(eng::ShowResult::Finished));
  ExpectNothingCovered("brain shop, +2 brains");
}

TEST_F(MenuLook, NoTextIsCoveredOnTheTitlesOtherScreens) {
  for (const char* button : {"HelpButton", "AchievementsButton", "HighScoresButton"}) {
    SCOPED_TRACE(button);
    OpenMenu();
    Click(button);
    ExpectNothingCovered(button);
  }
}

// The last help page has no arrow on to a next one, and a Play button that goes on to the mode
// choice.
TEST_F(MenuLook, TheLastHelpPageEndsWithPlay) {
  OpenMenu();
  Click("HelpButton");
  Seconds(1);
  EXPECT_TRUE(Showing("HelpNext"));
  auto* pages = Widget("HelpPages").GetComponent<eng::ScrollRect>();
  pages->ShowPage(pages->pageCount() - 1);
  Seconds(1);
  EXPECT_FALSE(Showing("HelpNext"));
  Click("HelpPlay");
  Seconds(1);
  EXPECT_FALSE(Showing("Help"));
  EXPECT_TRUE(Showing("chooseMode"));
}

// Locked looks locked: an achievement's icon is grey and dim on a locked badge, in full colour
// once its badge opens.
TEST_F(MenuLook, LockedAchievementsShowGreyIcons) {
  OpenMenu();
  Click("AchievementsButton");
  Seconds(1);
  std::vector<BadgeIconLook*> icons;
  for (eng::Component* c : engine.componentsInOrder())
    if (c && c->Is<BadgeIconLook>() && c->gameObject().ActiveInHierarchy())
      icons.push_back(static_cast<BadgeIconLook*>(c));
  ASSERT_GE(icons.size(), 10u);
  for (BadgeIconLook* icon : icons)
    EXPECT_EQ(icon->gameObject().GetComponent<eng::Image>()->color(), BadgeIconLook::kLocked);
  icons.front()->badge->SetSprite("menu/badge_unlocked");
  Frames(1);
  EXPECT_EQ(icons.front()->gameObject().GetComponent<eng::Image>()->color(),
            (eng::Color{1, 1, 1, 1}));
}

// A locked mode's picture is grey on its locked card, and in colour once the mode opens.
TEST_F(MenuLook, LockedModesShowGreyPictures) {
  for (int level : {14, 30}) {
    SCOPED_TRACE(level);
    prefs.SetInt("CurrentLevel", level);
    OpenMenu();
    Click("PlayButton");
    Seconds(1);
    const eng::Color survival = Widget("SurvivalModeIcon").GetComponent<eng::Image>()->color();
    const eng::Color rush = Widget("TimeRushModeIcon").GetComponent<eng::Image>()->color();
    const eng::Color daily = Widget("DailyModeIcon").GetComponent<eng::Image>()->color();
    EXPECT_EQ(survival == BadgeIconLook::kLocked, level < 15);
    EXPECT_EQ(rush == BadgeIconLook::kLocked, level < 30);
    EXPECT_EQ(daily == BadgeIconLook::kLocked, level < 30);
  }
}

}  // namespace
