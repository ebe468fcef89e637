/*
 * Scans one small table in either direction with exact, case-sensitive matching, so a mode added
 * as one row is found both by its word and by its scene.
 */
#include "common/play_modes.h"

#include <utility>

#include "core/scene_names.h"

namespace app {
namespace {

constexpr std::pair<std::string_view, std::string_view> kModes[] = {
    {"level", scenes::kLevel}, {"survival", scenes::kSurvival}, {"timerush", scenes::kTimeMode}};

}  // namespace

std::optional<std::string_view> SceneOfMode(std::string_view mode) {
  for (const auto& [word, scene] : kModes)
    if (word == mode) return scene;
  return std::nullopt;
}

std::string_view ModeOfScene(std::string_view scene) {
  for (const auto& [word, mode_scene] : kModes)
    if (mode_scene == scene) return word;
  return {};
}

}  // namespace app
