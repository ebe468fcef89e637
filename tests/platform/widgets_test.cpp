#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/probe.h"
#include "platform/sprite.h"

namespace tt_platform_test {
namespace {

using WidgetsTest = EngineTest;

void ExpectRect(const eng::Rect& r, eng::Vec2 min, eng::Vec2 size) {
  EXPECT_FLOAT_EQ(r.min.x, min.x);
  EXPECT_FLOAT_EQ(r.min.y, min.y);
  EXPECT_FLOAT_EQ(r.size.x, size.x);
  EXPECT_FLOAT_EQ(r.size.y, size.y);
}

TEST_F(WidgetsTest, RectsFollowAnchorsPivotAndSizeInsideTheirParent) {
  eng::GameObject& root = engine.CreateObject("canvas");
  root.AddComponent<eng::Canvas>();
  root.AddComponent<eng::RectTransform>();
  eng::GameObject& panel = engine.CreateObject("panel", &root);
  auto& panel_rect = panel.AddComponent<eng::RectTransform>();
  panel_rect.anchorMin = {0, 0};
  panel_rect.anchorMax = {1, 1};
  panel_rect.sizeDelta = {-20, -40};
  eng::GameObject& button = engine.CreateObject("button", &panel);
  auto& button_rect = button.AddComponent<eng::RectTransform>();
  button_rect.anchorMin = button_rect.anchorMax = button_rect.pivot = {1, 1};
  button_rect.anchoredPosition = {-5, -5};
  button_rect.sizeDelta = {100, 50};

  ExpectRect(root.GetComponent<eng::RectTransform>()->CanvasRect(), {0, 0}, {720, 1280});
  ExpectRect(panel_rect.CanvasRect(), {10, 20}, {700, 1240});
  ExpectRect(button_rect.CanvasRect(), {605, 1205}, {100, 50});
}

// Rectangles and the render list follow a parent that moves after they were first drawn.
TEST_F(WidgetsTest, WidgetFollowsItsMovedParent) {
  eng::GameObject& root = engine.CreateObject("canvas");
  root.AddComponent<eng::Canvas>();
  root.AddComponent<eng::RectTransform>();
  eng::GameObject& panel = engine.CreateObject("panel", &root);
  auto& panel_rect = panel.AddComponent<eng::RectTransform>();
  panel_rect.sizeDelta = {200, 200};
  eng::GameObject& icon = engine.CreateObject("icon", &panel);
  auto& icon_rect = icon.AddComponent<eng::RectTransform>();
  icon_rect.sizeDelta = {20, 20};
  icon.AddComponent<eng::Image>().sprite = "icon";
  Frames(1);
  panel_rect.anchoredPosition = {100, -50};
  Frames(1);
  ExpectRect(icon_rect.CanvasRect(), {450, 580}, {20, 20});
  ASSERT_EQ(engine.renderList().items().size(), 1u);
  EXPECT_EQ(engine.renderList().items()[0].center, (eng::Vec2{460, 590}));
}

// A sprite switched off and on again keeps its place among equals: the order it was made in.
TEST_F(WidgetsTest, SpriteSwitchedOnAgainKeepsItsCreationPlace) {
  std::vector<eng::GameObject*> sprites;
  for (const char* name : {"a", "b", "c"}) {
    eng::GameObject& o = engine.CreateObject(name);
    o.AddComponent<eng::SpriteRenderer>().sprite = name;
    sprites.push_back(&o);
  }
  sprites[0]->SetActive(false);
  Frames(1);
  sprites[0]->SetActive(true);
  engine.RemoveNow(*sprites[1]);
  Frames(1);
  std::vector<std::string> drawn;
  for (const eng::DrawItem& item : engine.renderList().items()) drawn.push_back(item.sprite);
  EXPECT_EQ(drawn, (std::vector<std::string>{"a", "c"}));
}

TEST_F(WidgetsTest, RenderListDrawsBackToFrontAndSkipsHiddenThings) {
  auto sprite = [&](const char* name, int order) -> eng::GameObject& {
    eng::GameObject& o = engine.CreateObject(name);
    auto& r = o.AddComponent<eng::SpriteRenderer>();
    r.sprite = name;
    r.sortingOrder = order;
    return o;
  };
  auto canvas = [&](const char* image, int order) -> eng::GameObject& {
    eng::GameObject& root = engine.CreateObject(std::string(image) + " canvas");
    root.AddComponent<eng::Canvas>().sortingOrder = order;
    root.AddComponent<eng::RectTransform>();
    root.AddComponent<eng::Image>().sprite = image;
    return root;
  };
  sprite("zombie", 2);
  sprite("grave", 0);
  sprite("hidden", 5).SetActive(false);
  eng::GameObject& hud = canvas("hud", 0);
  canvas("backdrop", -1);
  eng::GameObject& label = engine.CreateObject("label", &hud);
  label.AddComponent<eng::RectTransform>();
  label.AddComponent<eng::Text>().text = "Score";
  eng::GameObject& off = engine.CreateObject("off", &hud);
  off.AddComponent<eng::RectTransform>();
  off.AddComponent<eng::Image>().sprite = "off";
  off.SetActive(false);
  Frames(1);

  std::vector<std::string> drawn;
  for (const eng::DrawItem& item : engine.renderList().items())
    drawn.push_back(item.kind == eng::DrawItem::Kind::Text ? item.text : item.sprite);
  EXPECT_EQ(drawn, (std::vector<std::string>{"backdrop", "grave", "zombie", "hud", "Score"}));
}

// The drawing order is a stable sort by layer and order: two canvases of one layer interleave
// by the order of their items, sprites of one sorting order keep the order they were made in.
TEST_F(WidgetsTest, EqualLayersAndOrdersKeepTheOrderTheyWereMadeIn) {
  auto canvas = [&](const std::string& name, int layer, int widgets) {
    eng::GameObject& root = engine.CreateObject(name);
    root.AddComponent<eng::Canvas>().sortingOrder = layer;
    root.AddComponent<eng::RectTransform>();
    for (int i = 0; i < widgets; ++i) {
      eng::GameObject& w = engine.CreateObject(name, &root);
      w.AddComponent<eng::RectTransform>();
      w.AddComponent<eng::Image>().sprite = name + std::to_string(i);
    }
  };
  auto sprite = [&](const std::string& name, int order) {
    auto& r = engine.CreateObject(name).AddComponent<eng::SpriteRenderer>();
    r.sprite = name;
    r.sortingOrder = order;
  };
  sprite("s1", 1);
  canvas("a", 2, 3);
  sprite("s0", 0);
  canvas("b", 2, 2);
  sprite("t1", 1);
  canvas("back", -3, 2);
  sprite("t0", 0);
  Frames(1);
  std::vector<std::string> drawn;
  for (const eng::DrawItem& item : engine.renderList().items()) drawn.push_back(item.sprite);
  EXPECT_EQ(drawn, (std::vector<std::string>{"back0", "back1", "s0", "t0", "s1", "t1", "a0", "b0",
                                             "a1", "b1", "a2"}));
}

// A canvas with one panel, for the looks below.
class CanvasLooks : public EngineTest {
 protected:
  eng::GameObject& Widget(const std::string& name, eng::GameObject& parent, eng::Vec2 at,
                          eng::Vec2 size) {
    eng::GameObject& o = engine.CreateObject(name, &parent);
    auto& rect = o.AddComponent<eng::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    o.AddComponent<eng::Image>().sprite = name;
    return o;
  }
  const eng::DrawItem* Drawn(const std::string& sprite) {
    for (const eng::DrawItem& item : engine.renderList().items())
      if (item.sprite.str() == sprite) return &item;
    return nullptr;
  }
  eng::GameObject& root = MakeRoot();

 private:
  eng::GameObject& MakeRoot() {
    eng::GameObject& o = engine.CreateObject("canvas");
    o.AddComponent<eng::Canvas>();
    o.AddComponent<eng::RectTransform>();
    return o;
  }
};

// A screen's animation moves, fades and scales the whole screen, not only its own picture;
// an object's own scale (a count text's bump) grows it about its centre.
TEST_F(CanvasLooks, AnimatedAndScaledObjectsCarryTheirChildren) {
  eng::GameObject& panel = Widget("panel", root, {0, 0}, {400, 400});  // centre (360, 640)
  Widget("button", panel, {100, 0}, {100, 50});
  eng::GameObject& count = Widget("count", root, {0, -300}, {100, 50});
  count.AddComponent<eng::Text>().fontSize = 40;
  auto controller = std::make_shared<eng::AnimationController>();
  eng::AnimationState slide;
  slide.name = "Slide";
  slide.keys = {{0, 0.5f, 0.5f, {-200, 0}}};
  controller->states = {slide};
  panel.AddComponent<eng::Animator>().controller = controller;
  count.SetLocalScale({1.2f, 1.2f, 1});
  Frames(1);

  const eng::DrawItem* button = Drawn("button");
  ASSERT_TRUE(button);
  EXPECT_FLOAT_EQ(button->center.x, 360 - 200 + 100 * 0.5f);
  EXPECT_FLOAT_EQ(button->size.x, 50);
  EXPECT_FLOAT_EQ(button->color.a, 0.5f);
  const eng::DrawItem& text = engine.renderList().items().back();
  EXPECT_FLOAT_EQ(text.fontSize, 48);
  EXPECT_FLOAT_EQ(text.center.y, 340);
  EXPECT_FLOAT_EQ(text.size.x, 120);
}

// What lies under a mask is drawn clipped to it, and what lies wholly outside is not drawn.
TEST_F(CanvasLooks, MasksClipTheirChildren) {
  eng::GameObject& view = Widget("view", root, {0, 0}, {200, 200});  // x 260 to 460
  view.AddComponent<eng::RectMask>();
  Widget("half", view, {100, 0}, {100, 100});  // x 410 to 510
  Widget("out", view, {400, 0}, {100, 100});
  Frames(1);
  ASSERT_TRUE(Drawn("half"));
  EXPECT_TRUE(Drawn("half")->clipped);
  EXPECT_FLOAT_EQ(Drawn("half")->clipMin.x, 260);
  EXPECT_FLOAT_EQ(Drawn("half")->clipSize.x, 200);
  EXPECT_FALSE(Drawn("view")->clipped);
  EXPECT_FALSE(Drawn("out"));
}

}  // namespace
}  // namespace tt_platform_test
