// The animation controllers of the menu's screens. A screen comes in as it is shown and plays
// its exit when the controller sets its parameter; the settings panel opens and shuts on its
// bool; notices pop in; a toast comes and goes by itself.
#pragma once

#include <string_view>

namespace eng {
class Engine;
}

namespace anims {

// Resource paths, each with the parameter that plays the exit.
inline constexpr std::string_view kTitleScreen = "anim/menu_title";               // bool "Hide"
inline constexpr std::string_view kModeScreen = "anim/menu_mode";                 // "ModePlay"
inline constexpr std::string_view kLevelScreen = "anim/menu_levels";              // "LevelPlay"
inline constexpr std::string_view kPlayScreen = "anim/menu_screen";               // "isPlay"
inline constexpr std::string_view kShopScreen = "anim/menu_shop";                 // bool "ShopPlay"
inline constexpr std::string_view kAchievementScreen = "anim/menu_achievements";  // bool
inline constexpr std::string_view kSettingsPanel = "anim/menu_settings";          // "isEnable"
inline constexpr std::string_view kPopUp = "anim/menu_popup";
inline constexpr std::string_view kNotice = "anim/achievement_notice";
// A toast: pops in, stays, then fades as it rises a little and calls "Hide", in kToastSeconds.
inline constexpr std::string_view kToast = "anim/menu_toast";
inline constexpr float kToastSeconds = 1.5f;

void RegisterMenu(eng::Engine& engine);

}  // namespace anims
