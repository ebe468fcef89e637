/*
 * Funnels three button actions and the end of the countdown into Close, which removes the object
 * and reports the outcome. OnCreate takes the back-key hold and OnRemoved gives it back.
 */
#include "services/service_card.h"

#include <cmath>
#include <utility>

#include "platform/engine.h"

ServiceCard::ServiceCard() {
  RegisterAction("Skip", [this] { Close(Outcome::Skipped); });
  RegisterAction("Confirm", [this] { Close(Outcome::Confirmed); });
  RegisterAction("Cancel", [this] { Close(Outcome::Cancelled); });
}

void ServiceCard::OnCreate() {
  engine().KeepAcrossLoads(gameObject());
  engine().input().HoldBack(true);
  holds_back_ = true;
  ShowCountdown();
}

void ServiceCard::OnRemoved() {
  if (std::exchange(holds_back_, false)) engine().input().HoldBack(false);
}

void ServiceCard::OnFrame() {
  if (closed_ || seconds <= 0) return;
  seconds -= engine().time().unscaledDeltaTime();
  if (seconds <= 0) {
    Close(Outcome::Ended);
    return;
  }
  ShowCountdown();
}

void ServiceCard::ShowCountdown() {
  eng::Text* text = countdown.get();
  if (!text) return;
  std::string shown = countdownText;
  // Rounding up shows 2.1 seconds left as 3, so 0 is not shown while time remains.
  if (const auto at = shown.find('#'); at != std::string::npos)
    shown.replace(at, 1, std::to_string(static_cast<int>(std::ceil(seconds))));
  text->SetText(shown);
}

void ServiceCard::Close(Outcome outcome) {
  if (closed_) return;
  closed_ = true;
  engine().Remove(gameObject());
  // The callback runs from a local, so it may replace onClosed without destroying itself mid-call.
  if (auto done = std::move(onClosed)) done(outcome);
}
