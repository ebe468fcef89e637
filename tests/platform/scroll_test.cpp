// Scroll and page views: a finger drags the content within its bounds, a flick turns a page,
// and a drag never presses the button the finger went down on.
#include "platform/button.h"
#include "platform/scroll_rect.h"
#include "platform/widgets.h"
#include "probe.h"

namespace tt_platform_test {
namespace {

class ScrollTest : public EngineTest {
 protected:
  static constexpr float kStep = 1.0f / 60;

  // A 400x400 view in the middle of the screen over content of five views across, or down.
  eng::ScrollRect& MakeView(bool horizontal, float page) {
    eng::GameObject& root = engine.CreateObject("Canvas");
    root.AddComponent<eng::Canvas>();
    root.AddComponent<eng::RectTransform>();
    eng::GameObject& view = engine.CreateObject("View", &root);
    auto& view_rect = view.AddComponent<eng::RectTransform>();
    view_rect.SetSizeDelta({400, 400});
    view.AddComponent<eng::RectMask>();
    eng::GameObject& content = engine.CreateObject("Content", &view);
    auto& rect = content.AddComponent<eng::RectTransform>();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(horizontal ? eng::Vec2{2000, 400} : eng::Vec2{400, 2000});
    eng::GameObject& button = engine.CreateObject("Level", &content);
    auto& button_rect = button.AddComponent<eng::RectTransform>();
    button_rect.SetAnchors({0, 1}, {0, 1});
    button_rect.SetAnchoredPosition({200, -200});
    button_rect.SetSizeDelta({300, 300});
    button.AddComponent<Probe>(journal, false).AddAction("Pressed");
    button.AddComponent<eng::Button>().onClick = {{.action = "Pressed"}};
    auto& scroll = view.AddComponent<eng::ScrollRect>();
    scroll.content = &rect;
    scroll.horizontal = horizontal;
    scroll.pageSize = page;
    return scroll;
  }
  // A finger from `from` moved in `steps` even steps by `by`, then lifted.
  void Drag(eng::Vec2 from, eng::Vec2 by, int steps) {
    engine.input().FingerDown(0, from);
    Frames(1, kStep);
    eng::Vec2 at = from;
    for (int i = 0; i < steps; ++i) {
      at = at + by * (1.0f / static_cast<float>(steps));
      engine.input().FingerMove(0, at);
      Frames(1, kStep);
    }
    engine.input().FingerUp(0, at);
    Frames(1, kStep);
  }
  void Settle() { Frames(90, kStep); }
};

TEST_F(ScrollTest, PagesTurnByDragOrFlickAndStopAtTheEnds) {
  eng::ScrollRect& view = MakeView(true, 400);
  EXPECT_EQ(view.pageCount(), 5);
  Drag({500, 640}, {-260, 0}, 20);  // slowly, past half a page
  Settle();
  EXPECT_EQ(view.page(), 1);
  EXPECT_FLOAT_EQ(view.scroll(), 400);
  Drag({500, 640}, {-100, 0}, 2);  // a short quick flick
  Settle();
  EXPECT_EQ(view.page(), 2);
  Drag({300, 640}, {120, 0}, 30);  // slowly, less than half a page: back where it was
  Settle();
  EXPECT_EQ(view.page(), 2);
  for (int i = 0; i < 6; ++i) view.CallAction("NextPage");
  Settle();
  EXPECT_EQ(view.page(), 4);
  EXPECT_FLOAT_EQ(view.scroll(), 1600);
}

TEST_F(ScrollTest, FreeScrollGlidesAndComesBackInsideItsBounds) {
  eng::ScrollRect& view = MakeView(false, 0);
  Drag({360, 500}, {0, 300}, 3);  // a flick upwards: the content follows and glides on
  Settle();
  EXPECT_GT(view.scroll(), 300);
  EXPECT_LE(view.scroll(), view.maxScroll());
  Drag({360, 700}, {0, -900}, 10);  // pulled down past the top
  Settle();
  EXPECT_FLOAT_EQ(view.scroll(), 0);
}

TEST_F(ScrollTest, ADragNeverPressesButATapDoes) {
  MakeView(true, 400);
  Frames(1);
  Take();
  Drag({360, 640}, {-60, 0}, 30);
  EXPECT_TRUE(journal.empty());
  Settle();
  Drag({360, 640}, {5, 0}, 1);
  EXPECT_EQ(journal, Journal{"Level:Pressed"});
}

}  // namespace
}  // namespace tt_platform_test
