#include "platform/widgets.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas_look.h"
#include "platform/device.h"
#include "platform/particles.h"
#include "platform/picture_sizes.h"
#include "platform/probe.h"
#include "platform/slider.h"
#include "platform/sprite.h"
#include "support/expect_near.h"

namespace tt_platform_test {
namespace {

// The world is drawn through a main camera: the field's, half-height 5 on the 720x1280 screen.
class WidgetsTest : public EngineTest {
 protected:
  WidgetsTest() {
    eng::GameObject& eye = engine.CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    eye.AddComponent<eng::Camera>();
  }
};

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
  panel_rect.SetAnchorMin({0, 0});
  panel_rect.SetAnchorMax({1, 1});
  panel_rect.SetSizeDelta({-20, -40});
  eng::GameObject& button = engine.CreateObject("button", &panel);
  auto& button_rect = button.AddComponent<eng::RectTransform>();
  button_rect.SetAnchors({1, 1}, {1, 1});
  button_rect.SetPivot({1, 1});
  button_rect.SetAnchoredPosition({-5, -5});
  button_rect.SetSizeDelta({100, 50});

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
  panel_rect.SetSizeDelta({200, 200});
  eng::GameObject& icon = engine.CreateObject("icon", &panel);
  auto& icon_rect = icon.AddComponent<eng::RectTransform>();
  icon_rect.SetSizeDelta({20, 20});
  icon.AddComponent<eng::Image>().SetSprite("icon");
  Frames(1);
  panel_rect.SetAnchoredPosition({100, -50});
  Frames(1);
  ExpectRect(icon_rect.CanvasRect(), {450, 580}, {20, 20});
  ASSERT_EQ(engine.renderList().items().size(), 1u);
  EXPECT_EQ(engine.renderList().items()[0].center, (eng::Vec2{460, 590}));
}

// A world sprite drawn where a canvas item under a mask was drawn the frame before is not
// clipped by that mask.
TEST_F(WidgetsTest, WorldSpriteIsNeverClipped) {
  eng::GameObject& root = engine.CreateObject("canvas");
  root.AddComponent<eng::Canvas>();
  root.AddComponent<eng::RectTransform>();
  eng::GameObject& view = engine.CreateObject("view", &root);
  view.AddComponent<eng::RectTransform>().SetSizeDelta({100, 100});
  view.AddComponent<eng::RectMask>();
  eng::GameObject& icon = engine.CreateObject("icon", &view);
  icon.AddComponent<eng::RectTransform>().SetSizeDelta({20, 20});
  icon.AddComponent<eng::Image>().SetSprite("icon");
  engine.CreateObject("zombie").AddComponent<eng::SpriteRenderer>().sprite = "zombie";
  Frames(1);
  ASSERT_EQ(engine.renderList().items().size(), 2u);
  root.SetActive(false);
  Frames(1);
  ASSERT_EQ(engine.renderList().items().size(), 1u);
  EXPECT_EQ(engine.renderList().items()[0].sprite.str(), "zombie");
  EXPECT_FALSE(engine.renderList().items()[0].clipped);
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

// A run that never draws (the runner, long runs) keeps the list as long as what is on, however
// often things are switched on and off or made and removed, and drawing later shows them right.
TEST_F(WidgetsTest, RenderListStaysShortWhenNothingIsDrawn) {
  engine.SetDrawing(false);
  eng::GameObject& blinking = engine.CreateObject("blinking");
  blinking.AddComponent<eng::SpriteRenderer>().sprite = "blinking";
  eng::GameObject& canvas = engine.CreateObject("canvas");
  canvas.AddComponent<eng::Canvas>();
  for (int i = 0; i < 1000; ++i) {
    blinking.SetActive(i % 2 == 1);
    canvas.SetActive(i % 3 != 0);
    eng::GameObject& spark = engine.CreateObject("spark");
    spark.AddComponent<eng::SpriteRenderer>().sprite = "spark";
    engine.RemoveNow(spark);
    Frames(1);
  }
  canvas.SetActive(true);
  EXPECT_LE(engine.renderList().held(), 8u);
  engine.SetDrawing(true);
  Frames(1);
  ASSERT_EQ(engine.renderList().items().size(), 1u);
  EXPECT_EQ(engine.renderList().items()[0].sprite.str(), "blinking");
  EXPECT_EQ(engine.renderList().canvases().size(), 1u);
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
    root.AddComponent<eng::Image>().SetSprite(image);
    return root;
  };
  sprite("zombie", 2);
  sprite("grave", 0);
  sprite("hidden", 5).SetActive(false);
  eng::GameObject& hud = canvas("hud", 0);
  canvas("backdrop", -1);
  eng::GameObject& label = engine.CreateObject("label", &hud);
  label.AddComponent<eng::RectTransform>();
  label.AddComponent<eng::Text>().SetText("Score");
  eng::GameObject& off = engine.CreateObject("off", &hud);
  off.AddComponent<eng::RectTransform>();
  off.AddComponent<eng::Image>().SetSprite("off");
  off.SetActive(false);
  Frames(1);

  std::vector<std::string> drawn;
  for (const eng::DrawItem& item : engine.renderList().items())
    drawn.push_back(item.kind == eng::DrawItem::Kind::Text ? item.text : item.sprite);
  EXPECT_EQ(drawn, (std::vector<std::string>{"backdrop", "grave", "zombie", "hud", "Score"}));
}

// A canvas keeps its objects from frame to frame; one widget added, put first, moved to
// another canvas, given a picture or removed is drawn as it now stands.
TEST_F(WidgetsTest, CanvasDrawsWhatChangedUnderItSinceTheLastFrame) {
  auto canvas = [&](const char* name) -> eng::GameObject& {
    eng::GameObject& root = engine.CreateObject(name);
    root.AddComponent<eng::Canvas>();
    root.AddComponent<eng::RectTransform>();
    return root;
  };
  auto widget = [&](const char* sprite, eng::GameObject& parent) -> eng::GameObject& {
    eng::GameObject& o = engine.CreateObject(sprite, &parent);
    o.AddComponent<eng::RectTransform>();
    o.AddComponent<eng::Image>().SetSprite(sprite);
    return o;
  };
  eng::GameObject& hud = canvas("hud");
  eng::GameObject& panel = widget("panel", hud);
  eng::GameObject& other = canvas("other");
  other.GetComponent<eng::Canvas>()->sortingOrder = 1;  // in front of the whole hud
  auto drawn = [&] {
    Frames(1);
    std::vector<std::string> sprites;
    for (const eng::DrawItem& item : engine.renderList().items()) sprites.push_back(item.sprite);
    return sprites;
  };
  using Sprites = std::vector<std::string>;
  EXPECT_EQ(drawn(), (Sprites{"panel"}));
  eng::GameObject& heart = widget("heart", panel);
  EXPECT_EQ(drawn(), (Sprites{"panel", "heart"}));
  eng::GameObject& star = widget("star", hud);
  star.SetAsFirstSibling();
  EXPECT_EQ(drawn(), (Sprites{"star", "panel", "heart"}));
  heart.SetParent(&other, false);
  EXPECT_EQ(drawn(), (Sprites{"star", "panel", "heart"}));
  star.SetParent(&other, false);
  EXPECT_EQ(drawn(), (Sprites{"panel", "heart", "star"}));
  eng::GameObject& label = engine.CreateObject("label", &panel);
  label.AddComponent<eng::RectTransform>();
  EXPECT_EQ(drawn(), (Sprites{"panel", "heart", "star"}));
  label.AddComponent<eng::Image>().SetSprite("label");
  EXPECT_EQ(drawn(), (Sprites{"panel", "label", "heart", "star"}));
  engine.RemoveNow(panel);
  EXPECT_EQ(drawn(), (Sprites{"heart", "star"}));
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
      w.AddComponent<eng::Image>().SetSprite(name + std::to_string(i));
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
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    o.AddComponent<eng::Image>().SetSprite(name);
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
  count.AddComponent<eng::Text>().SetFontSize(40);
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

// A canvas hands on the items it laid out while nothing under it changes. Any change of what
// they are made from lays them out again, the same as from scratch.
TEST_F(CanvasLooks, KeptItemsFollowEveryChangeUnderTheirCanvas) {
  struct Scene {
    eng::GameObject* canvas;
    eng::GameObject* panel;  // a masked panel with a label, a bar and a button in it
    eng::GameObject* icon;   // beside the panel
    eng::GameObject* hidden;
    eng::Text* label;
    eng::Slider* bar;
    eng::Button* button;
    eng::Animator* fader;
  };
  auto make = [&] {
    Scene s{};
    s.canvas = &engine.CreateObject("canvas");
    s.canvas->AddComponent<eng::Canvas>();
    s.canvas->AddComponent<eng::RectTransform>();
    s.panel = &Widget("panel", *s.canvas, {0, 0}, {400, 400});
    s.panel->AddComponent<eng::RectMask>();
    Widget("overflow", *s.panel, {200, 0}, {100, 100});  // half outside the mask
    eng::GameObject& label = Widget("label", *s.panel, {0, 100}, {300, 60});
    s.label = &label.AddComponent<eng::Text>();
    s.label->SetText("one");
    eng::GameObject& bar = engine.CreateObject("bar", s.panel);
    bar.AddComponent<eng::RectTransform>().SetSizeDelta({300, 20});
    s.bar = &bar.AddComponent<eng::Slider>();
    s.bar->SetBackSprite("back");
    s.bar->SetFillSprite("fill");
    s.bar->SetValue(0.5f);
    eng::GameObject& button = Widget("button", *s.panel, {0, -100}, {200, 80});
    s.button = &button.AddComponent<eng::Button>();
    s.button->SetDisabledSprite("locked");
    s.icon = &Widget("icon", *s.canvas, {-300, 0}, {50, 50});
    s.hidden = &Widget("hidden", *s.canvas, {300, 0}, {50, 50});
    s.hidden->SetActive(false);
    eng::GameObject& fading = Widget("fading", *s.canvas, {0, 500}, {50, 50});
    s.fader = &fading.AddComponent<eng::Animator>();
    return s;
  };
  auto fade = std::make_shared<eng::AnimationController>();
  eng::AnimationState out;
  out.name = "Out";
  out.keys = {{0, 1, 1}, {10, 1, 0}};
  fade->states = {out};
  using Change = std::function<void(Scene&)>;
  const std::vector<std::pair<std::string, Change>> changes = {
      {"text", [](Scene& s) { s.label->SetText("two"); }},
      {"text colour",
       [](Scene& s) {
         s.label->SetColor({1, 0, 0, 1});
       }},
      {"font size", [](Scene& s) { s.label->SetFontSize(20); }},
      {"alignment", [](Scene& s) { s.label->SetAlign(eng::Text::Align::Left); }},
      {"wrapping", [](Scene& s) { s.label->SetWrap(true); }},
      {"shrinking", [](Scene& s) { s.label->SetShrinkToFit(true); }},
      {"text switched off", [](Scene& s) { s.label->SetEnabled(false); }},
      {"picture", [](Scene& s) { s.icon->GetComponent<eng::Image>()->SetSprite("other"); }},
      {"picture colour",
       [](Scene& s) {
         s.icon->GetComponent<eng::Image>()->SetColor({0, 0, 1, 1});
       }},
      {"image switched off",
       [](Scene& s) { s.icon->GetComponent<eng::Image>()->SetEnabled(false); }},
      {"anchors",
       [](Scene& s) {
         s.icon->GetComponent<eng::RectTransform>()->SetAnchors({0, 0}, {1, 1});
       }},
      {"pivot",
       [](Scene& s) {
         s.icon->GetComponent<eng::RectTransform>()->SetPivot({0, 0});
       }},
      {"anchored position",
       [](Scene& s) {
         s.icon->GetComponent<eng::RectTransform>()->SetAnchoredPosition({1, 2});
       }},
      {"size",
       [](Scene& s) {
         s.icon->GetComponent<eng::RectTransform>()->SetSizeDelta({60, 50});
       }},
      {"slider value", [](Scene& s) { s.bar->SetValue(0.75f); }},
      {"slider range", [](Scene& s) { s.bar->SetMaxValue(2); }},
      {"slider back", [](Scene& s) { s.bar->SetBackSprite("back2"); }},
      {"slider fill", [](Scene& s) { s.bar->SetFillSprite("fill2"); }},
      {"button locked", [](Scene& s) { s.button->SetInteractable(false); }},
      {"locked picture",
       [](Scene& s) {
         s.button->SetInteractable(false);
         s.button->SetDisabledSprite("locked2");
       }},
      {"mask switched off",
       [](Scene& s) { s.panel->GetComponent<eng::RectMask>()->SetEnabled(false); }},
      {"moved",
       [](Scene& s) {
         s.panel->SetLocalPosition({5, 0, 0});
       }},
      {"moved in the world",
       [](Scene& s) {
         s.panel->SetPosition({0, 7, 0});
       }},
      {"scaled",
       [](Scene& s) {
         s.panel->SetLocalScale({2, 2, 1});
       }},
      {"deactivated", [](Scene& s) { s.panel->SetActive(false); }},
      {"activated", [](Scene& s) { s.hidden->SetActive(true); }},
      {"reordered", [](Scene& s) { s.icon->SetAsFirstSibling(); }},
      {"reparented", [](Scene& s) { s.icon->SetParent(s.panel, false); }},
      {"removed", [&](Scene& s) { engine.RemoveNow(*s.icon); }},
      {"animated", [&](Scene& s) { s.fader->controller = fade; }},
      {"screen shape",
       [&](Scene&) {
         static_cast<eng::HeadlessDevice&>(engine.device()).screen = {720, 1500};
       }},
  };
  for (const auto& [what, change] : changes) {
    static_cast<eng::HeadlessDevice&>(engine.device()).screen = {720, 1280};
    Scene s = make();
    Frames(2);
    const std::vector<eng::DrawItem> before = engine.renderList().items();
    change(s);
    Frames(2);  // an animation started plays on into the second
    const std::vector<eng::DrawItem> after = engine.renderList().items();
    EXPECT_NE(after, before) << what;
    engine.drawList().TreeChanged(*s.canvas);
    engine.drawList().Build(engine);
    EXPECT_EQ(engine.renderList().items(), after) << what;
    engine.RemoveNow(*s.canvas);
  }
}

// Particles under a canvas are laid out each frame while they fly, and the canvas's other
// items with them; once they are gone the canvas draws without them.
TEST_F(CanvasLooks, ParticlesUnderACanvasAreDrawnWhileTheyFly) {
  eng::GameObject& burst = engine.CreateObject("burst", &root);
  burst.SetActive(false);
  auto& particles = burst.AddComponent<eng::ParticleSystem>();
  particles.count = 3;
  particles.lifetime = 0.3f;
  particles.sprite = "spark";
  Widget("still", root, {0, 0}, {50, 50});
  Frames(1);
  burst.SetActive(true);
  std::vector<std::vector<eng::DrawItem>> frames;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    frames.push_back(engine.renderList().items());
  }
  EXPECT_EQ(frames[0].size(), 4u);
  EXPECT_NE(frames[1], frames[0]);  // they moved
  EXPECT_EQ(frames[4].size(), 1u);
  EXPECT_EQ(frames[4][0].sprite.str(), "still");
}

// A widget shrunk to nothing (an item button while its item is out) shows nothing of itself
// or of what it holds, not even its count.
TEST_F(WidgetsTest, WidgetShrunkToNothingDrawsNothingItHolds) {
  eng::GameObject& root = engine.CreateObject("canvas");
  root.AddComponent<eng::Canvas>();
  root.AddComponent<eng::RectTransform>();
  eng::GameObject& button = engine.CreateObject("button", &root);
  button.AddComponent<eng::RectTransform>();
  button.AddComponent<eng::Image>().SetSprite("button");
  eng::GameObject& count = engine.CreateObject("count", &button);
  count.AddComponent<eng::RectTransform>();
  count.AddComponent<eng::Text>().SetText("3");
  button.SetLocalScale({0, 0, 0});
  Frames(1);
  EXPECT_TRUE(engine.renderList().items().empty());
}

// A canvas shown over a camera lies on the field: a widget at its centre, moved by its local
// position, is drawn where it stands in the world, and a screen point finds that world point.
TEST_F(WidgetsTest, CanvasOverACameraLiesWhereTheCameraLooks) {
  eng::GameObject& eye = engine.CreateObject("camera");
  eye.SetPosition({1, 2, -10});
  auto& camera = eye.AddComponent<eng::Camera>();
  eng::GameObject& root = engine.CreateObject("canvas");
  root.AddComponent<eng::Canvas>().worldCamera = &camera;
  root.AddComponent<eng::RectTransform>();
  eng::GameObject& icon = engine.CreateObject("icon", &root);
  auto& rect = icon.AddComponent<eng::RectTransform>();
  Frames(1);
  const float unit = 10.0f / 1280;  // world units per canvas unit: the view is 10 high
  tt_test::ExpectNear(root.position(), {1, 2, 0}, 1e-5);
  tt_test::ExpectNear(root.lossyScale(), {unit, unit, 1}, 1e-7);

  const eng::Vec3 screen = camera.WorldToScreenPoint({2, 0.5f, 0});
  eng::Vec3 through_camera, through_canvas;
  ASSERT_TRUE(
      eng::ScreenPointToWorldPointInRectangle(rect, {screen.x, screen.y}, &camera, through_camera));
  ASSERT_TRUE(
      eng::ScreenPointToWorldPointInRectangle(rect, {screen.x, screen.y}, nullptr, through_canvas));
  tt_test::ExpectNear(through_camera, {2, 0.5f, 0}, 1e-4);
  tt_test::ExpectNear(through_canvas, {2, 0.5f, 0}, 1e-4);
  icon.SetPosition(through_camera);
  icon.AddComponent<eng::Image>().SetSprite("icon");
  Frames(1);
  const eng::Rect shown = eng::ShownRect(rect);
  ASSERT_EQ(engine.renderList().items().size(), 1u);
  const eng::DrawItem& drawn = engine.renderList().items()[0];
  for (const eng::Vec2 centre : {shown.center(), drawn.center}) {
    EXPECT_NEAR(centre.x, screen.x, 1e-2);
    EXPECT_NEAR(centre.y, screen.y, 1e-2);
  }
  EXPECT_FLOAT_EQ(drawn.size.x, 100);  // the root's scale places it, it does not shrink it
  EXPECT_FLOAT_EQ(shown.size.x, 100);
}

TEST_F(WidgetsTest, PictureSizeIsWhatItsSvgDeclares) {
  EXPECT_EQ(eng::SvgSize(R"(<?xml version="1.0"?><svg xmlns="x" width="120" height="96.5">)"),
            (eng::Vec2{120, 96.5f}));
  EXPECT_EQ(eng::SvgSize(R"(<svg viewBox="0 0 10 10"><rect width="4" height="4"/></svg>)"),
            std::nullopt);
  EXPECT_EQ(eng::SvgSize("no picture"), std::nullopt);
}

// A burst flies out from where the system is, fades and is gone after its lifetime; under a
// canvas it is drawn in the canvas's units.
TEST_F(WidgetsTest, ParticleBurstFliesOutFadesAndEnds) {
  eng::GameObject& root = engine.CreateObject("canvas");
  root.AddComponent<eng::Canvas>();
  root.AddComponent<eng::RectTransform>();
  root.SetLocalScale({0.01f, 0.01f, 1});  // one canvas unit is 0.01 world units
  eng::GameObject& burst = engine.CreateObject("burst", &root);
  burst.SetActive(false);
  auto& particles = burst.AddComponent<eng::ParticleSystem>();
  particles.count = 5;
  particles.lifetime = 1;
  particles.size = 0.5f;
  particles.sprite = "spark";
  Frames(1);
  EXPECT_TRUE(particles.particles().empty());

  burst.SetActive(true);
  ASSERT_EQ(particles.particles().size(), 5u);
  Frames(5);  // half a second
  for (const auto& p : particles.particles()) {
    EXPECT_GT(p.position.x * p.position.x + p.position.y * p.position.y, 0);
    EXPECT_NEAR(particles.Alpha(p), 0.5f, 1e-4);
  }
  const auto& items = engine.renderList().items();
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].space, eng::DrawItem::Space::Canvas);
  EXPECT_FLOAT_EQ(items[0].size.x, 50);
  EXPECT_NEAR(items[0].color.a, 0.5f, 1e-4);
  Frames(6);
  EXPECT_TRUE(particles.particles().empty());
}

// A rectangle holds the points on each of its edges, and none a hair past them.
TEST(RectTest, ContainsItsEdgesAndNothingPast) {
  const eng::Rect r{{10, 20}, {100, 50}};
  for (auto [p, inside] : {std::pair{eng::Vec2{10, 20}, true},
                           {{110, 45}, true},
                           {{60, 70}, true},
                           {{110, 70}, true},
                           {{110.01f, 45}, false},
                           {{60, 70.01f}, false},
                           {{9.99f, 45}, false},
                           {{60, 19.99f}, false}})
    EXPECT_EQ(r.Contains(p), inside) << p.x << "," << p.y;
}

// World items come in pixels of the reference screen as the main camera shows them, on any
// device's screen; with no main camera no world item is listed.
TEST(RenderListTest, WorldItemsComeInReferencePixels) {
  struct Case {
    eng::Vec2 device;
    eng::Vec3 eye;
    eng::Vec2 center;
  } cases[] = {
      {{720, 1280}, {0, 0, -10}, {488, 896}},  // 128 pixels a unit from the middle
      {{1080, 1920}, {0, 0, -10}, {488, 896}},
      {{720, 1280}, {1, -1, -10}, {360, 1024}},
  };
  for (const Case& c : cases) {
    eng::HeadlessDevice device;
    device.screen = c.device;
    eng::Engine engine({.device = &device});
    eng::GameObject& eye = engine.CreateObject("MainCamera");
    eye.SetTag("MainCamera");
    eye.SetPosition(c.eye);
    eye.AddComponent<eng::Camera>();
    eng::GameObject& zombie = engine.CreateObject("zombie");
    zombie.SetPosition({1, 2, 0});
    auto& sprite = zombie.AddComponent<eng::SpriteRenderer>();
    sprite.sprite = "zombie";
    sprite.size = {1, 2};
    engine.RunFrame(0.1f);
    ASSERT_EQ(engine.renderList().items().size(), 1u);
    const eng::DrawItem& drawn = engine.renderList().items()[0];
    EXPECT_NEAR(drawn.center.x, c.center.x, 1e-3) << c.device.x;
    EXPECT_NEAR(drawn.center.y, c.center.y, 1e-3) << c.device.x;
    EXPECT_NEAR(drawn.size.x, 128, 1e-3);
    EXPECT_NEAR(drawn.size.y, 256, 1e-3);
    eye.SetActive(false);
    engine.RunFrame(0.1f);
    EXPECT_TRUE(engine.renderList().items().empty());
  }
}

}  // namespace
}  // namespace tt_platform_test
