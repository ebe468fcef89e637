#include "scenes/level_scene.h"

#include "core/tags.h"
#include "platform/engine.h"
#include "scenes/play_field.h"
#include "waves/spawm_tranform_auto.h"

namespace {

constexpr int kFirstWaveSpeed = 1;

}  // namespace

void BuildLevelScene(eng::Engine& engine) {
  eng::Engine::BuildScope scope(engine);
  BuildPlayField(engine);
  eng::GameObject& spawner = engine.CreateObject("ReSpawm");
  spawner.SetTag(tags::kReSpawm);
  spawner.AddComponent<SpawmTranformAuto>().speedGeneral = kFirstWaveSpeed;
}
