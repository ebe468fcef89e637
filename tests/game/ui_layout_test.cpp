// Screens laid out as data: what the layout builds, and what it does with faulty entries.
#include "scenes/ui_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "platform/scroll_rect.h"
#include "platform/widgets.h"

namespace {

// Stands for the behaviours a scene adds to a layout's widgets: it answers the named actions.
class Answers : public eng::Component {
 public:
  template <class... Names>
  explicit Answers(Names... actions) {
    (RegisterAction(actions, [] {}), ...);
  }
};

class LayoutTest : public ::testing::Test {
 protected:
  eng::Engine engine;
  eng::GameObject& root = engine.CreateObject("Root");
  ui_layout::Layout layout{"test.json"};
  eng::LogCapture log;
};

TEST_F(LayoutTest, BuildsWidgetsAndWiresTheirCalls) {
  ASSERT_TRUE(layout.Build(engine, root, R"({"widgets": [
    {"name": "Panel", "stretch": true, "image": "ui/panel", "color": "#ff000080", "children": [
      {"name": "Label", "anchor": [0.5, 1], "at": [0, -40], "size": [300, 60], "text": "Hi",
       "font": 30, "align": "left", "wrap": true, "tag": "Title"},
      {"name": "Buy", "size": [100, 50], "hidden": true, "button": {"pressedScale": 0.9,
       "click": [{"to": "Panel", "do": "BuyItem", "number": 5}, {"do": "Glow", "pass": "self"}],
       "press": [{"to": "Panel", "do": "Down", "pass": "Label"}]}},
      {"name": "View", "mask": true, "scroll": {"content": "Content", "horizontal": true,
       "page": 100}, "children": [{"name": "Content", "size": [300, 100]}]}]}]})"));
  layout.Find("Panel")->AddComponent<Answers>("BuyItem", "Down");
  layout.Find("Buy")->AddComponent<Answers>("Glow");
  layout.Wire();
  const eng::GameObject& panel = *layout.Find("Panel");
  EXPECT_EQ(panel.parent(), &root);
  EXPECT_FLOAT_EQ(panel.GetComponent<eng::Image>()->color().a, 128.0f / 255);
  const auto& label = *layout.Get<eng::Text>("Label");
  EXPECT_EQ(label.text(), "Hi");
  EXPECT_EQ(label.align(), eng::Text::Align::Left);
  EXPECT_TRUE(label.wrap());
  EXPECT_EQ(label.gameObject().tag(), "Title");
  const auto& buy = *layout.Get<eng::Button>("Buy");
  EXPECT_FALSE(buy.gameObject().activeSelf());
  ASSERT_EQ(buy.onClick.size(), 2u);
  EXPECT_EQ(buy.onClick[0].target.get(), &panel);
  EXPECT_EQ(buy.onClick[0].action, "BuyItem");
  EXPECT_EQ(buy.onClick[0].number, 5);
  EXPECT_EQ(buy.onClick[1].argument.get(), &buy.gameObject());
  ASSERT_EQ(buy.onPress.size(), 1u);
  EXPECT_EQ(buy.onPress[0].argument.get(), &label.gameObject());
  const auto& view = *layout.Get<eng::ScrollRect>("View");
  EXPECT_EQ(view.content.get(), layout.Get<eng::RectTransform>("Content"));
  EXPECT_EQ(view.pageCount(), 3);
  EXPECT_TRUE(log.lines().empty());
}

// A faulty widget is left out with what it holds, and named in the log; the rest is built.
TEST_F(LayoutTest, FaultyEntriesAreLoggedAndLeftOut) {
  ASSERT_TRUE(layout.Build(engine, root, R"({"widgets": [
    {"name": "Good"},
    {"name": "BadSize", "size": [1], "children": [{"name": "Inside"}]},
    {"name": "BadColour", "color": "red"},
    {"name": "Good"},
    {"image": "nameless"},
    {"name": 5},
    {"name": "Stretched", "stretch": "yes"},
    {"name": "Caller", "button": {"click": [{"to": "Nobody", "do": "Act"}]}}]})"));
  layout.Wire();
  EXPECT_TRUE(log.Contains("widget \"BadSize\": \"size\" must be two numbers"));
  EXPECT_TRUE(log.Contains("widget \"BadColour\": \"color\" must be #rrggbb"));
  EXPECT_TRUE(log.Contains("widget \"Good\": its name is taken"));
  EXPECT_TRUE(log.Contains("has no \"name\""));
  EXPECT_TRUE(log.Contains("widget \"Stretched\": \"stretch\" must be true or false"));
  EXPECT_TRUE(log.Contains("no widget named \"Nobody\""));
  EXPECT_EQ(root.childCount(), 2u);  // Good and Caller
  EXPECT_TRUE(layout.Get<eng::Button>("Caller")->onClick.empty());
  EXPECT_FALSE(layout.Build(engine, root, "not json"));
  EXPECT_TRUE(log.Contains("test.json: not a JSON object"));
}

// A call to an action that its object does not have is refused as the layout is wired, with a
// line naming the button, the action and the object; the button keeps its other calls.
TEST_F(LayoutTest, AnUnknownActionIsRefusedWhenWired) {
  ASSERT_TRUE(layout.Build(engine, root, R"({"widgets": [{"name": "Pages", "children": [
    {"name": "Prev", "button": {"click": [{"to": "Pages", "do": "PreviousPgae"},
                                          {"to": "Pages", "do": "Turn"}],
                                "press": [{"do": "Turn"}]}}]}]})"));
  layout.Find("Pages")->AddComponent<Answers>("Turn");
  layout.Wire();
  const auto& prev = *layout.Get<eng::Button>("Prev");
  ASSERT_EQ(prev.onClick.size(), 1u);
  EXPECT_EQ(prev.onClick[0].action, "Turn");
  EXPECT_TRUE(prev.onPress.empty());  // its own object answers no "Turn"
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains(
      R"(test.json: button "Prev": no action "PreviousPgae" on "Pages"; the call is left out)"));
  EXPECT_TRUE(log.Contains(R"(button "Prev": no action "Turn" on "Prev")"));
}

// A tree nested far deeper than any layout needs is cut at the limit with one error naming the
// widget where it was cut; what lies above is built.
TEST_F(LayoutTest, TooDeepANestingIsCutWithOneError) {
  constexpr int kDepth = 10000;
  std::string json = R"({"widgets": [)";
  for (int i = 1; i <= kDepth; ++i)
    json += R"({"name": "W)" + std::to_string(i) + R"(", "children": [)";
  for (int i = 1; i <= kDepth; ++i) json += "]}";
  json += "]}";
  ASSERT_TRUE(layout.Build(engine, root, json));
  EXPECT_NE(layout.Find("W32"), nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("test.json: widget \"W33\": it lies 33 widgets deep, deeper "
                                "than the 32 a layout may nest"),
            std::string::npos)
      << log.lines()[0];
}

}  // namespace
