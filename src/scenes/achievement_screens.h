// What the achievement table shows: the watcher with a notice for every tier, which every
// scene carries (the first one stays for the whole run), and the badges of the menu's
// achievement screen.
#pragma once

#include <vector>

#include "scenes/achievement_data.h"

class AchivementManager;

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace achievement_screens {

// The watcher: its own canvas over everything, one hidden notice per tier; none while one
// kept from an earlier scene lives.
void AddWatcher(eng::Engine& engine, const std::vector<achievements::Category>& table);
// One row per category under `rows` (sized to hold them), five badges a row, each listed in
// `screen`'s lists with its tier's threshold.
void AddBadges(eng::Engine& engine, eng::GameObject& rows, AchivementManager& screen,
               const std::vector<achievements::Category>& table);

}  // namespace achievement_screens
