// Buttons: a touch that goes down and comes up over a button clicks it, once, on the topmost.
#include "platform/button.h"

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
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = at;
    rect.sizeDelta = {200, 100};
    o.AddComponent<Probe>(journal, false).AddAction("Pressed");
    auto& button = o.AddComponent<eng::Button>();
    button.action = "Pressed";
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
  AddButton("Under", {360, 640});
  eng::Button& over = AddButton("Over", {360, 640});
  Tap({360, 640}, {360, 640});
  EXPECT_EQ(Presses(journal), Journal{"Over:Pressed"});
  over.gameObject().SetActive(false);
  Tap({360, 640}, {360, 640});
  EXPECT_EQ(Presses(journal), (Journal{"Over:Pressed", "Under:Pressed"}));
}

TEST_F(ButtonTest, TargetObjectReceivesTheAction) {
  eng::GameObject& receiver = engine.CreateObject("Receiver");
  receiver.AddComponent<Probe>(journal, false).AddAction("Restart");
  eng::Button& button = AddButton("Retry", {100, 100});
  button.target = &receiver;
  button.action = "Restart";
  Tap({100, 100}, {100, 100});
  EXPECT_EQ(journal.back(), "Receiver:Restart");
}

}  // namespace
}  // namespace tt_platform_test
