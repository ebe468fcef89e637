// The dialogs of the play scenes that lead to the outside services: the rate prompt and the
// lucky reward, both hidden until the in-game screens open them.
#pragma once

#include "platform/engine.h"
#include "scenes/game_settings.h"
#include "services/rate_manager.h"
#include "ui/dialog_call.h"

namespace outside_dialogs {

inline constexpr int kStars = 5;
// The lucky reward's gifts: items of each kind that one press of its button credits.
inline constexpr int kLuckyMeat = 3;
inline constexpr int kLuckyLighting = 2;
inline constexpr int kLuckyBomb = 2;

// The rate prompt on `canvas`: five stars, the main button and "never ask again". Each answer
// also calls "ClickDilogRate" of `screens` (the in-game screens), when given.
RateManager& AddRatePanel(eng::Engine& engine, eng::GameObject& canvas,
                          const GameSettings& settings, eng::GameObject* screens);
// The lucky reward on `canvas`: one gift of three to pick, then it closes and calls
// "ClickDilogLucky" of `screens`, when given.
DialogCall& AddLuckyDialog(eng::Engine& engine, eng::GameObject& canvas, eng::GameObject* screens);

}  // namespace outside_dialogs
