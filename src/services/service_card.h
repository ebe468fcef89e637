// A card shown over everything by a local stand-in of an outside service: a rewarded video with
// its countdown and skip button, an interstitial, the test store's confirm dialog. It counts
// real time, so it runs on while the game is paused; it lives on through scene loads, and it
// tells its owner once how it was closed. While it shows, it holds the back key.
#pragma once

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/widgets.h"

class ServiceCard : public eng::Component {
 public:
  enum class Outcome { Ended, Skipped, Confirmed, Cancelled };

  float seconds = 0;  // 0: no countdown, the card waits for one of its buttons
  eng::Ref<eng::Text> countdown;
  std::string countdownText;  // "#" stands for the whole seconds left
  std::function<void(Outcome)> onClosed;

  ServiceCard();
  void OnCreate() override;
  void OnFrame() override;
  void OnRemoved() override;
  void Close(Outcome outcome);

 private:
  void ShowCountdown();

  bool closed_ = false;
  bool holds_back_ = false;
};
