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
struct PlayField;

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace story_screens {

// The controller and the pause button, before every dialog; the field's reward button pauses
// play as it asks for its video.
UIStoryManager& AddStoryManager(eng::Engine& engine, const PlayField& field, CheckHeart& round);
// "Level": the story dialogs and the missions dialog built from the achievement table.
void AddStoryDialogs(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story,
                     const std::vector<achievements::Category>& table);
// The pause dialog; built after the story dialogs, so that it opens over them.
void AddPauseDialog(eng::Engine& engine, eng::GameObject& canvas, UIStoryManager& story);

}  // namespace story_screens
