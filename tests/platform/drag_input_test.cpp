// Drags of the user interface: the finger's press picks the nearest drag handler up from the
// widget it lands on; the drag begins once the finger has moved far enough, each finger its own.
#include "platform/drag_input.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/camera.h"
#include "platform/probe.h"
#include "platform/widgets.h"

namespace tt_platform_test {
namespace {

using eng::Vec2;

// Notes "<object>:<event> <finger> <x>,<y> over <object under the pointer>".
class DragProbe : public eng::Component, public eng::DragHandler {
 public:
  explicit DragProbe(Journal& journal) : journal_(journal) {}
  void OnBeginDrag(const eng::PointerEventData& e) override { Note("Begin", e); }
  void OnDrag(const eng::PointerEventData& e) override { Note("Drag", e); }
  void OnEndDrag(const eng::PointerEventData& e) override { Note("End", e); }
  eng::PointerEventData last;

 private:
  void Note(const std::string& what, const eng::PointerEventData& e) {
    last = e;
    const eng::GameObject* under = e.pointerEnter.get();
    journal_.push_back(gameObject().name() + ":" + what + " " + std::to_string(e.pointerId) + " " +
                       std::to_string(static_cast<int>(e.position.x)) + "," +
                       std::to_string(static_cast<int>(e.position.y)) + " over " +
                       (under ? under->name() : "nothing"));
  }
  Journal& journal_;
};

class DragInputTest : public EngineTest {
 protected:
  // An image of `size` centred at `at` of the reference screen (the screen is 720x1280).
  eng::GameObject& Widget(const std::string& name, Vec2 at, Vec2 size, eng::GameObject* parent) {
    eng::GameObject& o = engine.CreateObject(name, parent);
    auto& rect = o.AddComponent<eng::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    o.AddComponent<eng::Image>().SetSprite(name);
    return o;
  }
  DragProbe& Draggable(const std::string& name, Vec2 at) {
    return Widget(name, at, {100, 100}, &canvas).AddComponent<DragProbe>(journal);
  }
  eng::GameObject& MakeCanvas() {
    eng::GameObject& root = engine.CreateObject("Canvas");
    root.AddComponent<eng::Canvas>();
    root.AddComponent<eng::RectTransform>();
    return root;
  }
  eng::Input& input() { return engine.input(); }

  eng::GameObject& canvas = MakeCanvas();
};

TEST_F(DragInputTest, DragBeginsPastTheThresholdAndEndsWhenTheFingerLifts) {
  Draggable("meat", {100, 100});
  Widget("field", {400, 600}, {300, 300}, &canvas);
  input().FingerDown(0, {100, 100});
  Frames(1);
  for (Vec2 at : {Vec2{105, 104}, {400, 600}, {420, 610}}) {  // the first is still a press
    input().FingerMove(0, at);
    Frames(1);
  }
  input().FingerUp(0, {420, 610});
  Frames(1);
  EXPECT_EQ(Take(), (Journal{"meat:Begin 0 400,600 over field", "meat:Drag 0 400,600 over field",
                             "meat:Drag 0 420,610 over field", "meat:End 0 420,610 over field"}));

  input().FingerDown(0, {100, 100});  // a tap without a move is no drag
  input().FingerUp(0, {100, 100});
  input().FingerDown(0, {600, 1200});  // nor a drag from where nothing takes it
  input().FingerMove(0, {100, 100});
  input().FingerUp(0, {100, 100});
  Frames(5);
  EXPECT_TRUE(Take().empty());
}

// Each finger drags on its own, and a press on a label reaches the handler on its parent.
TEST_F(DragInputTest, FingersDragApartEachToTheHandlerItPressed) {
  DragProbe& meat = Draggable("meat", {100, 100});
  Widget("count", {120, 80}, {40, 40}, &meat.gameObject());
  Draggable("bomb", {300, 100});
  input().FingerDown(1, {120, 80});
  input().FingerDown(2, {300, 100});
  Frames(1);
  input().FingerMove(2, {300, 400});
  input().FingerMove(1, {120, 500});
  Frames(1);
  input().FingerUp(1, {120, 500});
  input().FingerUp(2, {300, 400});
  Frames(1);
  EXPECT_EQ(Take(),
            (Journal{"meat:Begin 1 120,500 over nothing", "meat:Drag 1 120,500 over nothing",
                     "bomb:Begin 2 300,400 over nothing", "bomb:Drag 2 300,400 over nothing",
                     "meat:End 1 120,500 over nothing", "bomb:End 2 300,400 over nothing"}));
}

// A widget in a group that lets rays through is neither pressed nor seen under the pointer.
TEST_F(DragInputTest, GroupThatLetsRaysThroughIsLookedThrough) {
  Draggable("meat", {100, 100});
  eng::GameObject& glass = Widget("glass", {100, 100}, {300, 300}, &canvas);
  auto& group = glass.AddComponent<eng::CanvasGroup>();
  input().FingerDown(0, {100, 100});
  input().FingerMove(0, {150, 150});
  Frames(2);
  EXPECT_EQ(Take(), Journal{});  // the glass, drawn on top, took the press

  input().FingerUp(0, {150, 150});
  Frames(1);
  group.blocksRaycasts = false;
  input().FingerDown(0, {100, 100});
  input().FingerMove(0, {120, 120});
  Frames(2);
  EXPECT_EQ(Take(), (Journal{"meat:Begin 0 120,120 over meat", "meat:Drag 0 120,120 over meat"}));
}

TEST_F(DragInputTest, SwitchedOffOrShrunkToNothingTakesNoDrag) {
  DragProbe& meat = Draggable("meat", {100, 100});
  meat.SetEnabled(false);
  input().FingerDown(0, {100, 100});
  input().FingerMove(0, {200, 200});
  input().FingerUp(0, {200, 200});
  Frames(3);
  meat.SetEnabled(true);
  meat.gameObject().SetLocalScale({0, 0, 0});
  input().FingerDown(0, {100, 100});
  input().FingerMove(0, {200, 200});
  input().FingerUp(0, {200, 200});
  Frames(3);
  EXPECT_TRUE(Take().empty());
}

// The press camera is the one the pressed canvas is shown over.
TEST_F(DragInputTest, EventCarriesTheCameraOfThePressedCanvas) {
  DragProbe& meat = Draggable("meat", {100, 100});
  eng::GameObject& eye = engine.CreateObject("camera");
  auto& camera = eye.AddComponent<eng::Camera>();
  for (eng::Camera* expected : {static_cast<eng::Camera*>(nullptr), &camera}) {
    canvas.GetComponent<eng::Canvas>()->worldCamera = expected;
    input().FingerDown(0, {100, 100});
    input().FingerMove(0, {300, 300});
    input().FingerUp(0, {300, 300});
    Frames(3);
    EXPECT_EQ(meat.last.pressEventCamera.get(), expected);
  }
}

}  // namespace
}  // namespace tt_platform_test
