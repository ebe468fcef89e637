/*
 * Each button action plays the click, changes one saved setting and has Show rewrite all four
 * labels. The panel holds no copy of the settings, so its words come from what is saved.
 */
#include "ui/access_settings_panel.h"

#include <string>

#include "core/access_settings.h"
#include "core/effect_sound.h"
#include "core/saved_keys.h"
#include "core/tags.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace {

// Indexed by the saved speed step, so the words must stay in step order. Raising kGameSpeeds
// without adding a word leaves a null entry, which Show would turn into a std::string.
constexpr const char* kSpeedWords[access_settings::kGameSpeeds] = {"100%", "85%", "70%"};

void Say(eng::Text* text, const std::string& words) {
  if (text) text->SetText(words);
}

}  // namespace

AccessSettingsPanel::AccessSettingsPanel() {
  RegisterAction("ToggleReduceMotion", [this] {
    Click();
    Toggle(keys::kReduceMotion);
  });
  RegisterAction("ToggleLeftHand", [this] {
    Click();
    Toggle(keys::kLeftHand);
  });
  RegisterAction("NextGameSpeed", [this] {
    Click();
    NextSpeed();
  });
  RegisterAction("ToggleHoldAssist", [this] {
    Click();
    Toggle(keys::kHoldAssist);
  });
}

// The menu's click: the camera's sound, while button sounds are on.
void AccessSettingsPanel::Click() {
  if (eng::GameObject* camera = engine().FindWithTag(tags::kMainCamera))
    PlayWhenOn(camera->GetComponent<eng::AudioSource>(), BtbSoundNow(engine().prefs()));
}

// Less motion reads as on where the device asks for it and nothing is saved yet, so its first
// press turns it off.
void AccessSettingsPanel::Toggle(std::string_view key) {
  eng::Prefs& prefs = engine().prefs();
  // Any value but 1 counts as off, a missing one included, so the press then saves 1.
  bool on = prefs.GetInt(key, 0) == 1;
  if (key == keys::kReduceMotion)
    on = access_settings::ReduceMotion(prefs, engine().device().PrefersLessMotion());
  prefs.SetInt(key, on ? 0 : 1);
  Show();
}

void AccessSettingsPanel::NextSpeed() {
  eng::Prefs& prefs = engine().prefs();
  // With kGameSpeeds at 3 the step runs 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0.
  prefs.SetInt(keys::kGameSpeed,
               (access_settings::GameSpeed(prefs) + 1) % access_settings::kGameSpeeds);
  Show();
}

void AccessSettingsPanel::Show() {
  const eng::Prefs& prefs = engine().prefs();
  const auto word = [](bool on) { return std::string(on ? "On" : "Off"); };
  // Uses the same device fallback as Toggle, so the word shown is the state the next press
  // reverses.
  Say(reduceMotionText.get(),
      word(access_settings::ReduceMotion(prefs, engine().device().PrefersLessMotion())));
  Say(leftHandText.get(), word(access_settings::LeftHand(prefs)));
  Say(gameSpeedText.get(), kSpeedWords[access_settings::GameSpeed(prefs)]);
  Say(holdAssistText.get(), word(access_settings::HoldAssist(prefs)));
}
