/*
 * Builds the in-play screens of a scene on top of a field that already stands. AddStoryManager has
 * to come first: the two dialog builders take the controller it returns and fill its handles, and
 * the pause dialog also reads the pause button stored there. Buttons hold no code of their own;
 * each names an action, as text, on the controller's object, sometimes with an object to pass
 * along. The file's static data is the table of stories, from which one dialog per entry is made.
 */
#include "scenes/story_screens.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/scene_names.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "play/check_heart.h"
#include "scenes/dialog_builders.h"
#include "scenes/hud.h"
#include "scenes/missions_dialog.h"
#include "scenes/play_field.h"
#include "scenes/widget_builders.h"
#include "ui/dialog.h"
#include "ui/ui_story_manager.h"

namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr eng::Vec2 kCentre{0.5f, 0.5f};
constexpr float kBodyFont = 34;
constexpr eng::Vec2 kStorySize{600, 760};  // fits the art, six lines of text and the button
constexpr float kArtY = 150;
constexpr float kArtSize = 170;
constexpr float kBodyY = -45;
constexpr eng::Vec2 kBodySize{520, 220};
constexpr float kOkY = -268;
constexpr float kSwitchY = 166;
// The word under each switch, as the settings name it.
constexpr float kSwitchWordY = 72;
constexpr eng::Vec2 kSwitchWordSize{164, 72};
constexpr float kSwitchWordFont = 28;
constexpr eng::Vec2 kPauseSize{600, 760};  // fits the switches and three buttons
constexpr float kPauseFirstButtonY = -30;
constexpr float kSwitchGap = 170;
constexpr eng::Vec2 kSwitchSize{116, 116};

// What a story dialog teaches: its title, the art it shows side by side, and its text.
struct Story {
  const char* title;
  // Sprite names, handed to SetSprite as they stand; AddArt spreads however many there are evenly
  // about the middle.
  std::vector<const char*> art;
  const char* text;
};

// Levels 1, 3, 6, 9, 12, 15 and 18: each where what it teaches first matters.
const std::array<Story, UIStoryManager::kStoryDialogs> kStories{{
    {"Tap to smash",
     {"zombie1/walk", "menu/hand"},
     "Zombies walk down the path. Tap one to smash it before it gets to the bottom: each one "
     "that gets through costs a heart, and the third lost heart ends the round."},
    {"Burrowers",
     {"cap/walk", "cap/burrowed"},
     "The yellow cap digs under the ground and comes up further down. Smash it while it is "
     "above ground; under it, it cannot be touched."},
    {"Dogs",
     {"menu/icon_dog", "childzombie/walk"},
     "Dogs run fast and cut across the field, bumping zombies aside. The child zombie is small "
     "and quick: smash it like the rest."},
    {"Spare the child",
     {"mother/walk", "child/walk"},
     "The mother zombie carries a child. Smash her and the child runs free. Never touch the "
     "child: one touch and the round is lost."},
    {"Items",
     {"items/meat", "items/lighting", "items/bomb"},
     "Drag an item from the bar onto the field: the meat lure holds the monsters back, lightning "
     "strikes "
     "a row, a bomb clears a circle. The ghost burrows too: watch where it comes up."},
    {"New modes",
     {"menu/icon_survival", "menu/icon_time"},
     "Survival is open: an endless round that grows harder every few waves. At level 30 time "
     "rush opens: smash all you can in 90 seconds and catch clocks for more."},
    {"The huge boss",
     {"huge/Run", "menu/hand"},
     "A tap does not stop the huge boss. Rest a finger on it to hold it still, and keep holding "
     "until it falls."},
}};

// Pictures side by side across the top of a panel.
void AddArt(eng::Engine& engine, eng::GameObject& panel, const std::vector<const char*>& art) {
  // Half the row's length to the left of the centre, measured between picture centres. Three
  // pictures start at -(3 - 1) * 170 / 2 = -170 and stand at -170, 0 and 170; two stand at -85 and
  // 85. With no art the subtraction wraps round, but the loop then never uses the result.
  const float first = -static_cast<float>(art.size() - 1) * kArtSize / 2;
  for (std::size_t i = 0; i < art.size(); ++i) {
    const float x = first + static_cast<float>(i) * kArtSize;
    // Each picture is 20 smaller than the step between centres, which leaves a gap of 20: three of
    // them span 3 * 170 - 20 = 490 of the panel's 600.
    eng::GameObject& picture = AddWidget(engine, panel, "Art" + std::to_string(i), kCentre,
                                         {x, kArtY}, {kArtSize - 20, kArtSize - 20})
                                   .gameObject();
    picture.AddComponent<eng::Image>().SetSprite(art[i]);
  }
}

eng::Text& AddBody(eng::Engine& engine, eng::GameObject& panel, std::string_view text, float y) {
  eng::Text& body = AddText(engine, panel, "Text", kCentre, {0, y}, kBodySize, kBodyFont, text);
  // The stories run to several lines, so the text has to break within the 520 units of its box.
  body.SetWrap(true);
  return body;
}

// `n` picks the entry of kStories and also ends the object's name. It must lie in 0 to
// kStoryDialogs - 1, since the array access is not checked. Art, text and button go onto the
// panel, while the caller gets the dialog object that holds the whole.
eng::GameObject& AddStory(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story,
                          int n) {
  const Story& s = kStories[static_cast<std::size_t>(n)];
  dialogs::Built d =
      dialogs::Add<Dialog>(engine, canvas, "StoryDialog" + std::to_string(n), s.title, kStorySize);
  AddArt(engine, d.panel, s.art);
  AddBody(engine, d.panel, s.text, kBodyY);
  // The action is found by this exact text, so the spelling has to stay the same here and where
  // the controller offers it.
  dialogs::AddButton(engine, d.panel, 0, "OK", story.gameObject(), "ClickDilog", kOkY);
  return d.dialog;
}

// A switch of the pause dialog: its button switches the setting off, its marker on.
eng::GameObject& AddSwitch(eng::Engine& engine, eng::GameObject& panel, UIStoryManager& story,
                           const std::string& name, const char* icon, const char* word, float x) {
  // The word hangs on the panel and not on the button, so it stays in view whichever way the
  // switch stands. At 164 wide it fits the step of 170 between switches, and a longer one such as
  // "Button sounds" may wrap.
  eng::Text& label = AddText(engine, panel, name + "Label", kCentre, {x, kSwitchWordY},
                             kSwitchWordSize, kSwitchWordFont, word);
  label.SetWrap(true);
  eng::GameObject& button =
      AddWidget(engine, panel, name, kCentre, {x, kSwitchY}, kSwitchSize).gameObject();
  button.AddComponent<eng::Image>().SetSprite("menu/round_button");
  // The icon is 36 smaller than the button each way, 80 by 80, so the round picture shows as a rim
  // about it.
  eng::GameObject& picture =
      AddWidget(engine, button, name + "Icon", kCentre, {0, 0}, kSwitchSize - eng::Vec2{36, 36})
          .gameObject();
  picture.AddComponent<eng::Image>().SetSprite(icon);
  // Made after the icon under the same parent and at the button's full size, so it lies over the
  // icon and takes the taps while it is active.
  eng::GameObject& off =
      AddWidget(engine, button, name + "Off", kCentre, {0, 0}, kSwitchSize).gameObject();
  off.AddComponent<eng::Image>().SetSprite("menu/off");
  // The three switches share the same two action names, and only the marker passed along tells
  // them apart. It is the object AddPauseDialog stores in the controller's handle for that
  // setting, so the two must stay the same object.
  button.AddComponent<eng::Button>().onClick = {{&story.gameObject(), "Sound", &off}};
  off.AddComponent<eng::Button>().onClick = {{&story.gameObject(), "SoundEmpty", &off}};
  // The switch starts out showing "on"; the marker appears only when something activates it
  // through the handle returned here.
  off.SetActive(false);
  return off;
}

// The item bar's reward button pauses play before it asks for its video; the video's end resumes.
void PauseForReward(eng::Button& reward, UIStoryManager& story) {
  // Put in front of the calls the button already has, which stay wired; appended, the pause would
  // come after the request for the video.
  reward.onClick.insert(reward.onClick.begin(), {&story.gameObject(), "RewardPause"});
}

}  // namespace

namespace story_screens {

// The controller is attached to the object behind `round.canvasMusic`, which is dereferenced
// unchecked, so the round controller must already have it set.
UIStoryManager& AddStoryManager(eng::Engine& engine, const PlayField& field, CheckHeart& round) {
  auto& story = round.canvasMusic->AddComponent<UIStoryManager>();
  story.BG = &field.background;
  eng::GameObject& pause = hud::AddSlot(engine, field, "PauseButton", hud::kPause).gameObject();
  pause.AddComponent<eng::Image>().SetSprite("ui/pause");
  auto& press = pause.AddComponent<eng::Button>();
  press.onClick = {{&story.gameObject(), "Pause", &pause}};
  press.pressedScale = 0.9f;
  // AddPauseDialog passes this handle on from its Resume button, so it has to be set before that
  // dialog is built.
  story.pauseButton = &pause;
  // Null in a field that has no reward button; there is then nothing to pause for.
  if (field.rewardButton) PauseForReward(*field.rewardButton, story);
  return story;
}

void AddStoryDialogs(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story,
                     const std::vector<achievements::Category>& table) {
  // Entry n of `story.Dialog` is the dialog of kStories[n], because they are appended in that
  // order; reordering the table changes which dialog an index opens.
  for (int n = 0; n < UIStoryManager::kStoryDialogs; ++n)
    story.Dialog.emplace_back(&AddStory(engine, canvas, story, n));
  story.missionsDialog = &missions_dialog::Add(engine, canvas, story, table);
}

void AddPauseDialog(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story) {
  dialogs::Built d = dialogs::Add<Dialog>(engine, canvas, "PauseDialog", "Paused", kPauseSize);
  // The handles keep the "off" markers that AddSwitch returns, not the buttons. The switches stand
  // at -170, 0 and 170, and at 116 wide they leave 54 between neighbours.
  story.BgSoundChild =
      &AddSwitch(engine, d.panel, story, "BGMusic", "menu/icon_music", "Music", -kSwitchGap);
  story.BtbSoundChild =
      &AddSwitch(engine, d.panel, story, "Sound", "menu/icon_sound", "Button sounds", 0);
  story.VibrateChild =
      &AddSwitch(engine, d.panel, story, "Vibrate", "menu/icon_vibrate", "Vibration", kSwitchGap);
  eng::GameObject& resume = dialogs::AddButton(engine, d.panel, 0, "Resume", story.gameObject(),
                                               "Resume", kPauseFirstButtonY);
  // A second call on the same button, after "Resume", with the pause button as its argument. The
  // pointer is copied now, so a pause button set later would not reach it.
  resume.GetComponent<eng::Button>()->onClick.push_back(
      {&story.gameObject(), "ButtonDown", story.pauseButton, 0});
  dialogs::AddButton(engine, d.panel, 1, "Restart", story.gameObject(), "Restart",
                     kPauseFirstButtonY, dialogs::Style::Secondary);
  // Without a start scene there is nowhere for "Menu" to lead. It takes the last row, so leaving
  // it out makes no gap between the others.
  if (engine.HasScene(scenes::kStart))
    dialogs::AddButton(engine, d.panel, 2, "Menu", story.gameObject(), "MenuLevel",
                       kPauseFirstButtonY, dialogs::Style::Secondary);
  story.pauseDialog = &d.dialog;
}

}  // namespace story_screens
