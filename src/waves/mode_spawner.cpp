/*
 * Finds the spawner of the mode being played, by scene name and then tag, and reads its wave speed
 * for callers that know no particular mode.
 */
#include "waves/mode_spawner.h"

#include "core/scene_names.h"
#include "core/tags.h"
#include "platform/engine.h"

eng::GameObject* FindModeSpawner(const eng::Engine& engine) {
  const std::string& scene = engine.activeSceneName();
  if (scene == scenes::kLevel) return engine.FindWithTag(tags::kReSpawm);
  if (scene == scenes::kSurvival) return engine.FindWithTag(tags::kSurvival);
  if (scene == scenes::kTimeMode) return engine.FindWithTag(tags::kTimeMode);
  return nullptr;
}

float SpeedGeneralOf(const eng::GameObject* spawner, float fallback) {
  // A null spawner is allowed and gives `fallback`.
  const ModeSpawner* mode = spawner ? spawner->GetComponent<ModeSpawner>() : nullptr;
  return mode ? static_cast<float>(mode->speedGeneral) : fallback;
}
