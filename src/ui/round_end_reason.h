// The line of a game-over dialog that says why the round was lost, written as the dialog
// shows: the child was touched, the time-rush clock ran out, or three hearts were lost; the
// dialog's title follows it ("Time up" only when the clock ran out).
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class CheckMultiTouch;

class RoundEndReason : public eng::Component {
 public:
  static constexpr std::string_view kHearts = "Three hearts lost";
  static constexpr std::string_view kChild = "The child was touched";
  static constexpr std::string_view kTime = "Time ran out";
  static constexpr std::string_view kTimeTitle = "Time up";
  static constexpr std::string_view kLostTitle = "Game over";

  eng::Ref<eng::Text> text;
  eng::Ref<eng::Text> title;        // the dialog's title, when it follows the reason
  eng::Ref<CheckMultiTouch> touch;  // the scene's touch handler, which knows of the child

  void OnEnabled() override;
};
