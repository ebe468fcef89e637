/*
 * Checks that redrawing only the changed parts of a picture gives the same result as redrawing all
 * of it. Short item lists get made-up extents and go through desktop::Changed, whose answer is
 * judged by its number of rectangles, their coverage and their total area. Joining of rectangles
 * is tried directly on a Damage. At the end two offscreen software screens draw the same moving
 * scene, one in part and one whole, and their saved pictures must match byte for byte after each
 * frame.
 */
#include "desktop/damage.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/screen.h"

namespace tt_app_test {
namespace {

eng::DrawItem Sprite(const char* name, float x, float y) {
  eng::DrawItem item;
  item.sprite = eng::SpriteName(name);
  item.center = {x, y};
  item.size = {100, 100};
  return item;
}

// Items a, b, c at their own places, each with an extent of its own, `whole` for c.
struct Frame {
  // The two vectors run in parallel: at[i] is the extent of items[i], so they must keep the same
  // length and order.
  std::vector<eng::DrawItem> items;
  std::vector<desktop::Extent> at;
};
Frame Of(std::vector<eng::DrawItem> items) {
  Frame f{std::move(items), {}};
  // Walks f.items because the parameter has already been moved from. Each extent puts its corner
  // at the item's center and is 10 by 10 whatever the item's size, so expected rectangles can be
  // read off the sprite's coordinates: b at (100, 0) gives {100, 0, 10, 10}.
  for (const eng::DrawItem& item : f.items)
    f.at.push_back({{static_cast<int>(item.center.x), static_cast<int>(item.center.y), 10, 10},
                    item.sprite == eng::SpriteName("c")});
  return f;
}

TEST(DamageTest, OnlyWhatChangedIsDamagedAndWholeItemsAreTakenWhole) {
  const eng::DrawItem a = Sprite("a", 0, 0), b = Sprite("b", 100, 0), moved = Sprite("b", 200, 0);
  const eng::DrawItem c = Sprite("c", 104, 4);  // overlaps b's place
  struct Case {
    const char* what;
    Frame before, after;
    std::vector<SDL_Rect> damaged;
  };
  // In the last row b leaves {100, 0, 10, 10}, and c, taken whole, spans 104 to 114 across and 4
  // to 14 down, so together they become {100, 0, 14, 14}. The new place at 200 touches neither and
  // stays separate. When a and b swap order, only a's place is expected.
  const Case cases[] = {
      {"the same", Of({a, b}), Of({a, b}), {}},
      {"moved", Of({a, b}), Of({a, moved}), {{100, 0, 10, 10}, {200, 0, 10, 10}}},
      {"gone from the middle", Of({a, b, a}), Of({a, a}), {{100, 0, 10, 10}}},
      {"come", Of({a}), Of({a, moved}), {{200, 0, 10, 10}}},
      {"turned round", Of({a, b}), Of({b, a}), {{0, 0, 10, 10}}},
      {"whole item under a change",
       Of({b, c}),
       Of({moved, c}),
       {{100, 0, 14, 14}, {200, 0, 10, 10}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const desktop::Damage damage =
        desktop::Changed(test.before.items, test.before.at, test.after.items, test.after.at, 0);
    ASSERT_EQ(damage.rects().size(), test.damaged.size());
    // Coverage alone would also pass for damage that is too large. The expected rectangles of a
    // row do not overlap, so their areas can be summed and compared with the total.
    long area = 0;
    for (const SDL_Rect& want : test.damaged) {
      EXPECT_TRUE(damage.Covers(want));
      area += static_cast<long>(want.w) * want.h;
    }
    EXPECT_EQ(damage.Area(), area);
  }
}

TEST(DamageTest, OverlappingRectanglesMerge) {
  desktop::Damage damage;
  damage.Add({0, 0, 10, 10});
  damage.Add({20, 0, 10, 10});
  // Spans 5 to 25 across, so it meets the first rectangle (0 to 10) and the second (20 to 30),
  // which do not touch each other. The one box around all three is {0, 0, 30, 10}.
  damage.Add({5, 5, 20, 2});  // joins both
  ASSERT_EQ(damage.rects().size(), 1u);
  EXPECT_TRUE(damage.Covers({0, 0, 30, 10}));
}

// A file that cannot be opened reads as an empty string, and two of those would compare equal, so
// callers must first make sure the files were written.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A software-drawn window redraws only what changed; every frame must still come out exactly
// as one drawn whole: pictures moving over a still background, turned, scaled and mirrored,
// text that changes, over the still layer once it is composed.
TEST(DamageTest, FramesDrawnInPartLookExactlyLikeFramesDrawnWhole) {
  // Both variables must be set before the code that reads them runs: SDL picks its video driver
  // when the subsystem starts.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("TT_RENDERER", "software", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_EQ(TTF_Init(), 0);
  const std::string data = TT_DATA_DIR;
  const std::string font = data + "/fonts/CherryBomb-Regular.otf";
  {
    // The inner block destroys both screens before the font library and the video subsystem are
    // shut down below.
    const desktop::WindowPlace half{{0, 0, 360, 640}};  // the picture at half size
    desktop::Screen parts("parts", data + "/art", font, false, half);
    desktop::Screen whole("whole", data + "/art", font, false, half);
    ASSERT_TRUE(parts.ok() && whole.ok());
    const std::string dir = testing::TempDir();
    for (int frame = 0; frame < 40; ++frame) {
      std::vector<eng::DrawItem> items;
      items.push_back(Sprite("BG/BG1", 360, 640));
      items.back().size = {720, 1280};
      eng::DrawItem still = Sprite("ui/panel", 360, 500);
      still.size = {301.5f, 207.3f};  // scaled: drawn whole or not at all
      items.push_back(still);
      eng::DrawItem walker = Sprite("zombie1/walk", 100 + 7.3f * frame, 520);
      walker.flipX = frame % 3 == 0;
      items.push_back(walker);
      eng::DrawItem turned = Sprite("ui/star", 500, 900 - 5.0f * frame);
      turned.rotation = 9.0f * frame;
      items.push_back(turned);
      eng::DrawItem text;
      text.kind = eng::DrawItem::Kind::Text;
      // The integer division comes first, so the text changes on every fourth frame: frames 0 to 3
      // show 0, frames 4 to 7 show 1234.
      text.text = std::to_string(frame / 4 * 1234);
      text.center = {360, 1200};
      text.size = {200, 60};
      text.fontSize = 48;
      text.color = {1, 0.9f, 0.2f, 1};
      items.push_back(text);
      // Shown in frames 11 to 19 over the panel, so the run covers an item that appears and one
      // that vanishes and uncovers what lay beneath.
      if (frame > 10 && frame < 20) items.push_back(Sprite("ui/heart", 300, 480));
      SCOPED_TRACE(frame);
      // Only the first frame passes true here, as there is no earlier frame to build on; the other
      // screen passes true each time.
      ASSERT_TRUE(parts.Draw(items, frame == 0));
      ASSERT_TRUE(whole.Draw(items, true));
      ASSERT_TRUE(parts.SavePng(dir + "/parts.png") && whole.SavePng(dir + "/whole.png"));
      // Compared inside ASSERT_TRUE because ASSERT_EQ would print both PNG files on a mismatch.
      ASSERT_TRUE(Bytes(dir + "/parts.png") == Bytes(dir + "/whole.png"))
          << "the frame drawn in part differs from the frame drawn whole";
      parts.Present();
      whole.Present();
    }
  }
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace tt_app_test
