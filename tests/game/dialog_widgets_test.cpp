// The dialog widgets: opening and closing through their animations, the level-clear dialog's
// stars, the slider's step buttons, the background chooser and the camera fitter.
#include <gtest/gtest.h>

#include "core/saved_keys.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/slider.h"
#include "platform/widgets.h"
#include "scenes/animations.h"
#include "ui/bg_random.h"
#include "ui/cam.h"
#include "ui/clear_dialog_init.h"
#include "ui/dialog.h"
#include "ui/set_false.h"
#include "ui/slider_buttons.h"
#include "ui/stars_module.h"
#include "ui/switch_block.h"

namespace {

// Each test builds its widget from bare objects on an engine with in-memory prefs and a headless
// device, then drives it by direct calls and fixed frames of 1/60 s. No scene is loaded, so what a
// widget needs, such as its animator or its stars, is attached by the fixture's helpers. A call
// like Open only starts a change; Seconds must then step the engine far enough for the animation
// to finish before the end state is checked. The prefs last for the whole test, which lets a
// second background chooser see what the first one saved.
constexpr float kFrame = 1.0f / 60;

class DialogWidgets : public ::testing::Test {
 protected:
  // Declared before the engine, which holds pointers to both: members are destroyed in reverse
  // order, so the engine goes first.
  eng::MemoryPrefs prefs;
  eng::HeadlessDevice device;
  eng::Engine engine{eng::EngineServices{.prefs = &prefs, .device = &device}};

  // The background chooser on a picture, as a scene builds it.
  eng::Image& ChooseBackground() {
    eng::GameObject& o = engine.CreateObject("BG");
    auto& picture = o.AddComponent<eng::Image>();
    // The scope stays open until the return, so BG is assigned inside it. The tests read the
    // sprite as soon as this returns, without running a frame.
    eng::Engine::BuildScope scope(engine);
    o.AddComponent<BGRandom>().BG = &picture;
    return picture;
  }

  // A hidden dialog with the game's dialog animation.
  template <class Widget = Dialog>
  Widget& MakeDialog() {
    eng::GameObject& o = engine.CreateObject("Dialog");
    auto& dialog = o.AddComponent<Widget>();
    o.AddComponent<eng::Animator>().controller = anims::Dialog();
    // Hidden last, once both components are on it, so a test that sees it active knows that Open
    // did that.
    o.SetActive(false);
    return dialog;
  }
  void Seconds(float s) {
    // Runs whole frames until the summed time reaches `s`. Half a second is about 30 frames, and
    // rounding in the float sum may add one, so waits need some slack.
    for (float t = 0; t < s; t += kFrame) engine.RunFrame(kFrame);
  }
  // A row of `n` stars under `parent`, each with its lit and dark looks.
  std::vector<SwitchBlock*> AddStars(eng::GameObject& parent, int n) {
    eng::GameObject& row = engine.CreateObject("Stars", &parent);
    row.AddComponent<StarsModule>();
    std::vector<SwitchBlock*> blocks;
    for (int i = 0; i < n; ++i) {
      eng::GameObject& star = engine.CreateObject("Star", &row);
      auto& block = star.AddComponent<SwitchBlock>();
      block.stateOn = &engine.CreateObject("On", &star);
      block.stateOff = &engine.CreateObject("Off", &star);
      block.particle = &star.AddComponent<eng::ParticleSystem>();
      // Starts switched off, so particles found later can only come from the star being lit.
      block.particle->SetEnabled(false);
      blocks.push_back(&block);
    }
    return blocks;
  }
};

TEST_F(DialogWidgets, OpensAndClosesThroughItsAnimation) {
  Dialog& dialog = MakeDialog();
  eng::GameObject& o = dialog.gameObject();
  auto& animator = *o.GetComponent<eng::Animator>();
  dialog.Close();  // never opened: nothing happens
  EXPECT_FALSE(o.activeSelf());
  EXPECT_FALSE(dialog._isOpened);

  dialog.Open();
  EXPECT_TRUE(o.activeSelf());
  EXPECT_EQ(animator.stateName(), "dialog_open");
  Seconds(0.5f);
  EXPECT_FALSE(animator.enabled()) << "it rests in its opened pose";
  EXPECT_EQ(animator.alpha(), 1);
  dialog.Open();  // already open
  // Had the second Open restarted the animation, the animator would be running again.
  EXPECT_FALSE(animator.enabled());

  dialog.Close();
  EXPECT_TRUE(o.activeSelf()) << "shown until its exit ends";
  EXPECT_EQ(animator.stateName(), "dialog_hide");
  Seconds(0.5f);
  EXPECT_FALSE(o.activeSelf());
  EXPECT_FALSE(dialog._isOpened);
}

// An animation event may hide a dialog that was never opened; a root set apart is what shows.
TEST_F(DialogWidgets, CloseCompleteHidesTheRoot) {
  Dialog& dialog = MakeDialog();
  // The root is not a child of the dialog, so its active state changes only when the dialog sets
  // it.
  eng::GameObject& root = engine.CreateObject("Root");
  dialog.dialogRoot = &root;
  // The object is activated by hand instead of through Open, so CloseComplete runs on a dialog
  // that does not count as opened.
  dialog.gameObject().SetActive(true);
  dialog.CloseComplete();
  EXPECT_FALSE(root.activeSelf());
  dialog.Open();
  EXPECT_TRUE(root.activeSelf());
  EXPECT_EQ(dialog.gameObject().GetComponent<eng::Animator>()->stateName(), "dialog_open");
}

// The pause dialog opens while the game's time stands still.
TEST_F(DialogWidgets, UnscaledDialogOpensWhilePaused) {
  Dialog& dialog = MakeDialog();
  auto& animator = *dialog.gameObject().GetComponent<eng::Animator>();
  animator.unscaledTime = true;
  // At a time scale of 0 an animator on scaled time would never advance, and the wait below would
  // leave it enabled.
  engine.time().SetTimeScale(0);
  dialog.Open();
  Seconds(0.5f);
  EXPECT_FALSE(animator.enabled());
}

// The stars go dark as the dialog opens and the earned ones light, with their burst, once it
// has opened; a number above the row lights the whole row.
TEST_F(DialogWidgets, ClearDialogLightsItsStarsOnceOpen) {
  // None, some, exactly all and more than all of the three stars.
  for (int earned : {0, 2, 3, 5}) {
    auto& dialog = MakeDialog<ClearDialogInit>();
    const std::vector<SwitchBlock*> stars = AddStars(dialog.gameObject(), 3);
    dialog.stars = earned;
    dialog.Open();
    // Checked before any frame runs: Open itself must darken the stars, not the animation.
    for (SwitchBlock* s : stars) EXPECT_FALSE(s->stateOn->activeSelf()) << earned;
    Seconds(0.5f);
    for (int i = 0; i < 3; ++i) {
      // With 2 earned, stars 0 and 1 are lit and star 2 stays dark; with 5, all three indexes are
      // below it.
      const bool lit = i < earned;
      EXPECT_EQ(stars[i]->stateOn->activeSelf(), lit) << earned << " " << i;
      EXPECT_EQ(stars[i]->stateOff->activeSelf(), !lit);
      EXPECT_EQ(stars[i]->enabled(), lit);
      EXPECT_EQ(stars[i]->particle->particles().empty(), !lit);
    }
    engine.RemoveNow(dialog.gameObject());
  }
}

TEST_F(DialogWidgets, SetFalseHidesItsObject) {
  eng::GameObject& o = engine.CreateObject("Banner");
  o.AddComponent<SetFalse>();
  EXPECT_TRUE(o.SendAction("setfalse")) << "buttons and animation events reach it by name";
  EXPECT_FALSE(o.activeSelf());
}

TEST_F(DialogWidgets, SliderButtonsStayWithinTheBounds) {
  // A press moves the value by 0.1 and the result is held within 0 to 1: 0.95 up would be 1.05 and
  // stops at 1, and 0.05 down would be -0.05 and stops at 0.
  struct Case {
    float value;
    bool up;
    float expected;
  } cases[] = {{0.95f, true, 1}, {0.5f, true, 0.6f}, {0.05f, false, 0}, {0.5f, false, 0.4f}};
  for (const Case& c : cases) {
    eng::GameObject& o = engine.CreateObject("Slider");
    auto& slider = o.AddComponent<eng::Slider>();
    auto& buttons = o.AddComponent<SliderButtons>();
    slider.SetValue(c.value);
    c.up ? buttons.Increase() : buttons.Decrease();
    EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.value << (c.up ? " up" : " down");
  }
}

TEST_F(DialogWidgets, SavedBackgroundIsKeptWithNoDraw) {
  prefs.SetInt(keys::kIndexBG, 2);
  // The scripted 3 is a probe. A chooser that drew would take it and show BG/BG3; left alone, it
  // is still there for the Range call at the end.
  engine.random().ScriptInts({3});
  EXPECT_EQ(ChooseBackground().sprite(), "BG/BG2");
  EXPECT_EQ(engine.random().Range(0, 10), 3) << "no draw was made";
}

TEST_F(DialogWidgets, FirstRunDrawsTheBackgroundAndSavesIt) {
  // Only one draw is scripted. The second chooser must therefore get its 3 from the prefs.
  engine.random().ScriptInts({3});
  EXPECT_EQ(ChooseBackground().sprite(), "BG/BG3");
  EXPECT_EQ(prefs.GetInt(keys::kIndexBG, 0), 3);
  EXPECT_EQ(ChooseBackground().sprite(), "BG/BG3") << "every later run shows the same";
}

TEST_F(DialogWidgets, CameraFitsTheScreensShape) {
  // Equal shapes give equal sizes whatever the resolution, as 720x1280 and 1080x1920 show. A
  // landscape screen and an empty one, whose height of 0 allows no ratio, both give 5.
  struct Case {
    eng::Vec2 screen;
    float size;
  } cases[] = {{{720, 1280}, 5.56f}, {{1080, 1920}, 5.56f}, {{1080, 2160}, 5}, {{640, 960}, 4.66f},
               {{480, 800}, 5.17f},  {{600, 1024}, 5.5f},   {{1280, 720}, 5},  {{0, 0}, 5}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(cam::SizeFor(c.screen), c.size) << c.screen.x << "x" << c.screen.y;
  eng::GameObject& o = engine.CreateObject("Main Camera");
  auto& camera = o.AddComponent<eng::Camera>();
  o.AddComponent<cam>();
  // The component sets the size during a frame. The value expected is the table's 9:16 one, so
  // this check depends on the headless device's default screen.
  engine.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 5.56f);
}

}  // namespace
