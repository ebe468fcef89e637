// Buttons: a touch that goes down and comes up over a button clicks it, once, on the topmost.
#include "platform/button.h"

#include "platform/animator.h"
#include "platform/widgets.h"
#include "probe.h"

namespace tt_platform_test {
namespace {

class ButtonTest : public EngineTest {
 protected:
  // A 200x100 button centred at (x, y) of the reference screen, noting "<name>:Pressed".
  eng::Button& AddButton(const std::string& name, eng::Vec2 at) {
    eng::GameObject& o = engine.CreateObject(name, canvas);
    auto& rect = o.AddComponent<eng::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta({200, 100});
    o.AddComponent<Probe>(journal, false).AddAction("Pressed");
    auto& button = o.AddComponent<eng::Button>();
    button.onClick = {{.action = "Pressed"}};
    return button;
  }
  void Tap(eng::Vec2 down, eng::Vec2 up) {
    engine.input().FingerDown(0, down);
    engine.input().FingerUp(0, up);
    Frames(2);
  }
  eng::GameObject* canvas = &MakeCanvas();

 private:
  eng::GameObject& MakeCanvas() {
    eng::GameObject& root = engine.CreateObject("Canvas");
    root.AddComponent<eng::Canvas>();
    root.AddComponent<eng::RectTransform>();
    return root;
  }
};

Journal Presses(const Journal& j) {
  Journal out;
  for (const auto& line : j)
    if (line.ends_with(":Pressed")) out.push_back(line);
  return out;
}

TEST_F(ButtonTest, ClickNeedsTheFingerToGoDownAndUpOverIt) {
  AddButton("Play", {360, 640});
  Tap({360, 640}, {300, 620});
  EXPECT_EQ(Presses(journal), Journal{"Play:Pressed"});
  Tap({360, 640}, {360, 900});  // slid off before lifting
  Tap({360, 900}, {360, 640});  // went down elsewhere
  EXPECT_EQ(Presses(journal).size(), 1u);
}

TEST_F(ButtonTest, OnlyTheTopmostLiveButtonIsClicked) {
  eng::Button& under = AddButton("Under", {360, 640});
  eng::Button& over = AddButton("Over", {360, 640});
  Tap({360, 640}, {360, 640});
  EXPECT_EQ(Presses(journal), Journal{"Over:Pressed"});
  over.gameObject().SetActive(false);
  Tap({360, 640}, {360, 640});
  EXPECT_EQ(Presses(journal), (Journal{"Over:Pressed", "Under:Pressed"}));
  // Switched on again in the other order, the one made later is still on top.
  under.SetEnabled(false);
  over.gameObject().SetActive(true);
  under.SetEnabled(true);
  Tap({360, 640}, {360, 640});
  EXPECT_EQ(Presses(journal), (Journal{"Over:Pressed", "Under:Pressed", "Over:Pressed"}));
}

TEST_F(ButtonTest, TargetObjectReceivesTheAction) {
  eng::GameObject& receiver = engine.CreateObject("Receiver");
  receiver.AddComponent<Probe>(journal, false).AddAction("Restart");
  eng::Button& button = AddButton("Retry", {100, 100});
  button.onClick = {{&receiver, "Restart"}};
  Tap({100, 100}, {100, 100});
  EXPECT_EQ(journal.back(), "Receiver:Restart");
}

// A button passes its argument and number; it can call several actions, and others as a finger
// goes down on it, when it also shrinks until the finger lifts.
TEST_F(ButtonTest, PassesWhatItCarriesAndCallsOnPressToo) {
  eng::GameObject& receiver = engine.CreateObject("Receiver");
  std::vector<std::string> got;
  auto& probe = receiver.AddComponent<Probe>(journal, false);
  probe.AddArgAction("Buy", got);
  probe.AddArgAction("Glow", got);
  eng::Button& button = AddButton("Shop", {100, 100});
  button.onClick = {{&receiver, "Buy", &receiver, 15}, {&receiver, "Glow", nullptr, 2}};
  button.onPress.push_back({&receiver, "Glow", &receiver, 1});
  button.pressedScale = 0.9f;

  engine.input().FingerDown(0, {100, 100});
  Frames(1);
  EXPECT_EQ(got, std::vector<std::string>{"Glow Receiver 1"});
  EXPECT_FLOAT_EQ(button.gameObject().localScale().x, 0.9f);
  engine.input().FingerUp(0, {100, 100});
  Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"Glow Receiver 1", "Buy Receiver 15", "Glow - 2"}));
  EXPECT_FLOAT_EQ(button.gameObject().localScale().x, 1);
}

// Every press ends in exactly one release, before the click's calls when it is lifted inside,
// and alone when it is lifted outside, cancelled, or its group stops taking presses meanwhile.
TEST_F(ButtonTest, EveryPressEndsInOneRelease) {
  struct Case {
    const char* what;
    eng::Vec2 liftAt;
    bool cancel, refuseMeanwhile;
    Journal expected;
  };
  const Case cases[] = {
      {"lifted inside", {360, 640}, false, false, {"Gear:Down", "Gear:Up", "Gear:Pressed"}},
      {"lifted outside", {360, 900}, false, false, {"Gear:Down", "Gear:Up"}},
      {"cancelled", {360, 640}, true, false, {"Gear:Down", "Gear:Up"}},
      {"its group refuses presses meanwhile", {360, 640}, false, true, {"Gear:Down", "Gear:Up"}},
  };
  AddButton("Under", {360, 640});  // outside the group, drawn under it
  eng::GameObject& dialog = engine.CreateObject("Dialog", canvas);
  auto& whole = dialog.AddComponent<eng::RectTransform>();
  whole.SetAnchorMin({0, 0});
  whole.SetAnchorMax({1, 1});
  whole.SetSizeDelta({0, 0});
  auto& group = dialog.AddComponent<eng::CanvasGroup>();
  eng::Button& gear = AddButton("Gear", {360, 640});
  gear.gameObject().SetParent(&dialog, false);
  auto& probe = *gear.gameObject().GetComponent<Probe>();
  probe.AddAction("Down");
  probe.AddAction("Up");
  gear.onPress.push_back({nullptr, "Down", nullptr, 0});
  gear.onRelease.push_back({nullptr, "Up", nullptr, 0});
  Frames(1);
  for (const Case& c : cases) {
    journal.clear();
    group.interactable = true;
    engine.input().FingerDown(0, {360, 640});
    Frames(1);
    if (c.cancel) engine.buttons().Cancel(0);
    group.interactable = !c.refuseMeanwhile;
    engine.input().FingerUp(0, c.liftAt);
    Frames(1);
    EXPECT_EQ(journal, c.expected) << c.what;
  }
  // A touch on a button whose group takes no presses does nothing, and reaches no button under it.
  journal.clear();
  group.interactable = false;
  Tap({360, 640}, {360, 640});
  EXPECT_TRUE(journal.empty()) << journal.front();
  group.interactable = true;
  Tap({360, 640}, {360, 640});
  EXPECT_EQ(Presses(journal), Journal{"Gear:Pressed"}) << "the next tap works";
}

// A button that cannot be pressed shows its disabled picture; under a mask it can be pressed
// only where the mask shows it.
TEST_F(ButtonTest, DisabledLookAndMasks) {
  eng::Button& locked = AddButton("Locked", {100, 100});
  locked.gameObject().AddComponent<eng::Image>().SetSprite("level");
  locked.SetDisabledSprite("level_locked");
  locked.SetInteractable(false);
  Frames(1);
  EXPECT_EQ(engine.renderList().items().back().sprite.str(), "level_locked");

  eng::GameObject& view = engine.CreateObject("View", canvas);
  auto& rect = view.AddComponent<eng::RectTransform>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetAnchoredPosition({500, 500});
  rect.SetSizeDelta({100, 100});
  view.AddComponent<eng::RectMask>();
  eng::Button& half = AddButton("Half", {530, 500});  // x 430 to 630, the view 450 to 550
  half.gameObject().SetParent(&view, false);
  half.gameObject().GetComponent<eng::RectTransform>()->SetAnchoredPosition({80, 50});
  Tap({600, 500}, {600, 500});
  EXPECT_TRUE(Presses(journal).empty());
  Tap({520, 500}, {520, 500});
  EXPECT_EQ(Presses(journal), Journal{"Half:Pressed"});

  // A view slid away by its animation is touched where it is shown, not where it was laid out.
  auto away = std::make_shared<eng::AnimationController>();
  away->states.emplace_back().keys = {{0, 1, 1, {0, 300}}};
  view.AddComponent<eng::Animator>().controller = away;
  Frames(1);
  Tap({520, 500}, {520, 500});
  Tap({520, 800}, {520, 800});
  EXPECT_EQ(Presses(journal), (Journal{"Half:Pressed", "Half:Pressed"}));
}

}  // namespace
}  // namespace tt_platform_test
