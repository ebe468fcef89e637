/*
 * Builds the menu's animation controllers as small state machines and registers them with the
 * engine under their resource paths. The ordinary screens share one builder, Screen, and differ in
 * name and in the parameter that starts their exit; the title adds touch events to its result,
 * while the settings panel, notices and toast have states of their own. A key reads as time,
 * scale, opacity and an optional offset, and a timed state can name the state that follows it.
 */
#include "scenes/menu_animations.h"

#include <memory>
#include <string>

#include "platform/engine.h"
#include "scenes/animation_parts.h"

namespace anims {
namespace {

using eng::AnimationKey;
using eng::AnimationState;
using eng::AnimationTransition;

constexpr float kEnterSeconds = 0.3f;
constexpr float kExitSeconds = 0.3f;
constexpr float kPanelSeconds = 0.25f;
constexpr eng::Vec2 kEnterFrom{0, -60};
constexpr eng::Vec2 kPanelShut{0, -800};  // below the bottom edge, out of reach

// A screen fades and rises in as it is shown, and on its parameter grows a little as it fades
// out, then stays out of sight until it is shown again.
std::shared_ptr<eng::AnimationController> Screen(const std::string& name,
                                                 const std::string& parameter, bool trigger) {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = name;
  // Gone repeats the last key of Exit, 1.06 in scale and 0 in opacity, so the screen doesn't jump
  // as one state hands over to the other.
  c->states = {
      State("Enter", kEnterSeconds, false, {{0, 0.96f, 0, kEnterFrom}, {kEnterSeconds, 1, 1}},
            "Shown"),
      State("Shown", 1, true, {}),
      State("Exit", kExitSeconds, false, {{0, 1, 1}, {kExitSeconds, 1.06f, 0}}, "Gone"),
      State("Gone", 1, true, {{0, 1.06f, 0}}),
  };
  // The condition has to agree with the list the parameter is declared in below: triggers for a
  // trigger, bools for a bool.
  const auto when =
      trigger ? AnimationTransition::When::Trigger : AnimationTransition::When::BoolTrue;
  // The exit can start from Enter too, so a screen told to leave while it is still coming in
  // doesn't have to finish first. No transition leads out of Gone.
  c->transitions = {When("Enter", "Exit", parameter, when), When("Shown", "Exit", parameter, when)};
  (trigger ? c->triggers : c->bools).push_back(parameter);
  return c;
}

// The title screen takes touches only while it is coming in or shown (see Start1).
std::shared_ptr<eng::AnimationController> TitleScreen() {
  auto c = Screen("menu_title", "Hide", false);
  // The states are picked by their place in Screen's list, 0 for Enter and 2 for Exit; a state put
  // in between there would move these events to the wrong one.
  c->states[0].events.push_back({.time = 0, .action = "SetAc", .number = 1});
  c->states[2].events.push_back({.time = 0, .action = "SetAc", .number = 0});
  return c;
}

// The settings panel rises from below while "isEnable" is up and sinks back when it drops.
std::shared_ptr<eng::AnimationController> SettingsPanel() {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = "menu_settings";
  c->bools = {"isEnable"};
  c->states = {
      State("Shut", 1, true, {{0, 1, 0, kPanelShut}}),
      State("Opening", kPanelSeconds, false, {{0, 1, 0, kPanelShut}, {kPanelSeconds, 1, 1}},
            "Open"),
      State("Open", 1, true, {}),
      State("Shutting", kPanelSeconds, false, {{0, 1, 1}, {kPanelSeconds, 1, 0, kPanelShut}},
            "Shut"),
  };
  using W = AnimationTransition::When;
  // Both moving states can be turned round midway, so a quick second tap on the settings reverses
  // the panel at once. Left alone, they run on to Open and Shut by their own timing.
  c->transitions = {When("Shut", "Opening", "isEnable", W::BoolTrue),
                    When("Shutting", "Opening", "isEnable", W::BoolTrue),
                    When("Open", "Shutting", "isEnable", W::BoolFalse),
                    When("Opening", "Shutting", "isEnable", W::BoolFalse)};
  return c;
}

// A small notice pops up as it is shown.
std::shared_ptr<eng::AnimationController> PopUp(const std::string& name, eng::Vec2 from) {
  auto c = std::make_shared<eng::AnimationController>();
  c->name = name;
  // It grows past its full size, to 1.08 at 0.15 seconds, before it settles at 1; `from` offsets
  // the first key alone, so {0, 80} makes a notice drop into place from above.
  c->states = {
      State("Pop", 0.25f, false, {{0, 0.6f, 0, from}, {0.15f, 1.08f, 1}, {0.25f, 1, 1}}, "Shown"),
      State("Shown", 1, true, {})};
  return c;
}

std::shared_ptr<eng::AnimationController> Toast() {
  constexpr float kIn = 0.2f, kFadeFrom = 1.0f;
  constexpr eng::Vec2 kRise{0, 24};
  // The times must stay in rising order: over full size at 0.12 seconds, settled at 0.2, still
  // until 1.0, then fading until 1.5. A kToastSeconds of 1.0 or less would leave no room for the
  // fade.
  AnimationState show = State("Show", kToastSeconds, false,
                              {{0, 0.7f, 0},
                               {kIn * 0.6f, 1.06f, 1},
                               {kIn, 1, 1},
                               {kFadeFrom, 1, 1},
                               {kToastSeconds, 1, 0, kRise}});
  show.events = {{.time = kToastSeconds, .action = "Hide"}};
  return OneState("menu_toast", std::move(show));
}

}  // namespace

void RegisterMenu(eng::Engine& engine) {
  engine.RegisterController(std::string(kTitleScreen), TitleScreen());
  engine.RegisterController(std::string(kModeScreen), Screen("menu_mode", "ModePlay", true));
  engine.RegisterController(std::string(kLevelScreen), Screen("menu_levels", "LevelPlay", true));
  engine.RegisterController(std::string(kPlayScreen), Screen("menu_screen", "isPlay", true));
  engine.RegisterController(std::string(kShopScreen), Screen("menu_shop", "ShopPlay", false));
  engine.RegisterController(std::string(kAchievementScreen),
                            Screen("menu_achievements", "isShowAchivement", false));
  engine.RegisterController(std::string(kSettingsPanel), SettingsPanel());
  engine.RegisterController(std::string(kPopUp), PopUp("menu_popup", {}));
  engine.RegisterController(std::string(kNotice), PopUp("achievement_notice", {0, 80}));
  engine.RegisterController(std::string(kToast), Toast());
}

}  // namespace anims
