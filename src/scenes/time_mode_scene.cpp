#include "scenes/time_mode_scene.h"

#include <string>

#include "core/tags.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "scenes/play_field.h"
#include "scenes/round_ui.h"
#include "waves/timer_mode_manager.h"

namespace {

// The wave speed monsters copy until the time-rush waves are released.
constexpr int kStartSpeed = 1;

}  // namespace

void BuildTimeModeScene(eng::Engine& engine, const templates::TouchPoints& points) {
  eng::Engine::BuildScope scope(engine);
  BuildPlayField(engine, points);
  eng::GameObject& canvas = *engine.FindWithTag(tags::kCanvas);
  eng::GameObject& spawner = engine.CreateObject(std::string(tags::kTimeMode));
  spawner.SetTag(tags::kTimeMode);
  spawner.AddComponent<TimerModeManager>().speedGeneral = kStartSpeed;
  CheckHeart& round = round_ui::AddRoundController(engine, spawner);
  round_ui::AddClock(engine, canvas, round);
  round_ui::AddTimedDialog(engine, canvas, round, round_ui::AddScoreKeeper(engine, canvas));
}
