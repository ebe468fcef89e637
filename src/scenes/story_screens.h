// The in-game screens of a play scene: the screen controller (on the holder of the in-play
// music, whose source its music switch turns), the pause button and the pause dialog with its
// three switches, and in "Level" the seven story dialogs and the missions dialog. The lucky
// reward and the rate prompt, where a scene holds them, are built before this, so that their
// handles are set when the controller starts.
#pragma once

#include <vector>

#include "scenes/achievement_data.h"

class CheckHeart;
class UIStoryManager;

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace story_screens {

UIStoryManager& AddStoryManager(eng::Engine& engine, CheckHeart& round);
// "Level": the story dialogs and the missions dialog built from the achievement table.
void AddStoryDialogs(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story,
                     const std::vector<achievements::Category>& table);
// The pause button and the pause dialog; built after every other dialog but the end dialogs,
// so that it opens over them.
void AddPause(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story);

}  // namespace story_screens
