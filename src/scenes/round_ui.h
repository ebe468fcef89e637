// The round on screen in a play scene: the round controller with its trigger area, the hearts,
// the running score, the time-rush clock, the in-play music and the end dialogs. Until the
// in-game screens exist, the dialogs' buttons are wired here.
#pragma once

#include <string>
#include <string_view>

#include "core/saved_keys.h"

class CheckHeart;
class Score;
class UIStoryManager;
struct PlayField;

namespace eng {
class Engine;
class GameObject;
class Text;
}  // namespace eng

namespace round_ui {

inline constexpr int kLastLevel = keys::kLevels;  // the last level file
inline constexpr int kHighScoreRows = 10;         // entries kept in each high-score list

// The round controller on a trigger area along the bottom of the field, with its round-over
// sound and the in-play music; `spawner` is the scene's spawner object.
CheckHeart& AddRoundController(eng::Engine& engine, eng::GameObject& spawner);
// The three hearts of the level and survival modes, top right.
void AddHearts(eng::Engine& engine, const PlayField& field, CheckHeart& round);
// The score keeper and the running score text, top left.
Score& AddScoreKeeper(eng::Engine& engine, const PlayField& field);
// The time-rush clock, top centre; returns the clock as it stood when the round ended, shown in
// its place under the end dialog.
eng::Text& AddClock(eng::Engine& engine, const PlayField& field, CheckHeart& round);
// The timed modes' best score on its plate, in the middle of the HUD's second row.
void AddBestPlate(eng::Engine& engine, const PlayField& field, Score& score);
// "Level": the game-over and level-clear dialogs. Retry plays the level again and Menu goes to
// the level table; Next plays the next level and is left out on the last one.
void AddLevelDialogs(eng::Engine& engine, const PlayField& field, CheckHeart& round,
                     UIStoryManager& story);
// "Survival" and "TimeMode": the game-over dialog, titled `title`, with the final and the best
// score and the mode's high-score list. Retry plays the scene again, Menu goes to the menu's
// mode choice, each after the dialog's exit. `stoppedClock` is AddClock's, where there is one.
void AddTimedDialog(eng::Engine& engine, const PlayField& field, CheckHeart& round, Score& score,
                    std::string_view title, UIStoryManager& story,
                    eng::Text* stoppedClock = nullptr);

}  // namespace round_ui
