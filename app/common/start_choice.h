// Where a front end starts when asked for a level or a timed mode: there, once the save has it
// open as the menu would (a level up to "CurrentLevel", survival from 15, time rush from 30),
// otherwise not, with the reason said as a player would want to read it.
#pragma once

#include <string>
#include <string_view>

namespace eng {
class Prefs;
}  // namespace eng

namespace app {

struct StartChoice {
  std::string scene;   // the scene asked for when it is open, else "Start" (the menu)
  std::string whyNot;  // empty when it is open
  bool open() const { return whyNot.empty(); }
};

// `scene` empty for the menu, else "Level" (with `level`), "Survival" or "TimeMode". Opens the
// levels of the save first, as the level table does, and saves what that changed.
StartChoice ChooseStart(std::string_view scene, int level, eng::Prefs& prefs);

}  // namespace app
