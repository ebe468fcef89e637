// The keys of the preference store, the game's only lasting state. Composed keys append a
// plain decimal number (or a scene name) to their text part.
#pragma once

#include <string>
#include <string_view>

namespace keys {

inline constexpr std::string_view kBGsoundInt = "BGsoundInt";
inline constexpr std::string_view kBtbSoundInt = "BtbSoundInt";
inline constexpr std::string_view kVibrateInt = "vibrateInt";
inline constexpr std::string_view kIndexBG = "indexBG";
inline constexpr std::string_view kFirst = "first";
inline constexpr std::string_view kCurrentLevel = "CurrentLevel";
inline constexpr std::string_view kCountBrainHit = "countBrainHit";
inline constexpr std::string_view kCountMeat = "countMeat";
inline constexpr std::string_view kCountLighting = "countLighting";
inline constexpr std::string_view kCountBomb = "countBomb";
inline constexpr std::string_view kCoinScore = "coinScore";
inline constexpr std::string_view kRated = "Rated";

// The access settings hold 0 for off and 1 for on (an absent key reads as off): less motion,
// the left-handed layout, the game's speed (0 for 100%, 1 for 85%, 2 for 70%), the hold assist.
inline constexpr std::string_view kReduceMotion = "ReduceMotion";
inline constexpr std::string_view kLeftHand = "LeftHand";
inline constexpr std::string_view kGameSpeed = "GameSpeed";
inline constexpr std::string_view kHoldAssist = "HoldAssist";

// The levels there are, 1 to this: "CurrentLevel" is one more once the last is cleared.
inline constexpr int kLevels = 100;

// Settings hold 0 for on and 1 for off; an absent key reads as on.
inline constexpr int kOn = 0;
inline constexpr int kOff = 1;

// Best stars of level n.
std::string Level(int n);
// The day (UTC days since 1970) of the last lucky gift offered at level n.
std::string LuckyDay(int n);
// Best round score of a timed mode, by its scene name.
std::string HighScore(std::string_view scene);
// Entry i (from 0, best first) of the survival and time-rush high-score lists.
std::string Survival(int i);
std::string Timerush(int i);
std::string Daily(int i);     // the daily list: "daily" + i the score,
std::string DailyDay(int i);  // "dailyDay" + i the day
// Achievement counter k, 0 to 9.
std::string Object(int k);
// The same key, made once: for readers that look at every counter each frame.
const std::string& ObjectKey(int k);

// The achievement counters by what they count.
inline constexpr int kZombiesKilled = 0;
inline constexpr int kDogsKilled = 1;
inline constexpr int kHugeKilled = 2;
inline constexpr int kBestSurvival = 3;
inline constexpr int kBestTimeRush = 4;
inline constexpr int kMeatUsed = 5;
inline constexpr int kLightingUsed = 6;
inline constexpr int kBombUsed = 7;
inline constexpr int kBrainsOwned = 8;
inline constexpr int kBrainsSpent = 9;
inline constexpr int kAchievementCounters = 10;

}  // namespace keys
