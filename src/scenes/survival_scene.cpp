#include "scenes/survival_scene.h"

#include <string>

#include "core/tags.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "scenes/play_field.h"
#include "scenes/round_ui.h"
#include "waves/survival_manager.h"

namespace {

// The wave speed monsters copy until the survival waves are released.
constexpr int kStartSpeed = 1;

}  // namespace

void BuildSurvivalScene(eng::Engine& engine, const templates::TouchPoints& points) {
  eng::Engine::BuildScope scope(engine);
  BuildPlayField(engine, points);
  eng::GameObject& canvas = *engine.FindWithTag(tags::kCanvas);
  eng::GameObject& spawner = engine.CreateObject(std::string(tags::kSurvival));
  spawner.SetTag(tags::kSurvival);
  spawner.AddComponent<SurvivalManager>().speedGeneral = kStartSpeed;
  CheckHeart& round = round_ui::AddRoundController(engine, spawner);
  round_ui::AddHearts(engine, canvas, round);
  round_ui::AddTimedDialog(engine, canvas, round, round_ui::AddScoreKeeper(engine, canvas));
}
