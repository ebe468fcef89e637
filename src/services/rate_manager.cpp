/*
 * Drives the prompt that asks for a rating. CheckForCondition or Show resets the dialog and opens
 * it, a star tap sets the status and the caption together, and the main button's SendFeedbackRate
 * acts on that status. All ways out close the panel through SetRatePanel, which also stores the
 * "Rated" mark when asked to. The time of the last "later" is shared by all prompts of the run,
 * while the status belongs to each one.
 */
#include "services/rate_manager.h"

#include <cmath>
#include <cstdio>

#include "core/saved_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/url.h"

namespace {

constexpr double kMillisPerMinute = 60'000;
constexpr double kMillisPerDay = 86'400'000;
// Stars count from zero, so this is the third one.
constexpr int kFirstFeedbackStar = 2;  // a tap on this star or a higher one means "Rate Now"

// A span of milliseconds as days.hours:minutes:seconds.
std::string SpanText(double millis) {
  // The size is split up and the sign put in front, so negative spans read properly: 93784000 ms
  // gives "1.02:03:04".
  const double total = std::floor(std::abs(millis) / 1000);
  char out[64];
  // Days are printed as a double, so even an enormous span needs no cast to int that could
  // overflow.
  std::snprintf(out, sizeof out, "%s%.0f.%02d:%02d:%02d", millis < 0 ? "-" : "",
                std::floor(total / 86400), static_cast<int>(std::fmod(total / 3600, 24)),
                static_cast<int>(std::fmod(total / 60, 60)),
                static_cast<int>(std::fmod(total, 60)));
  return out;
}

// The moment as a UTC date and time (days to a civil date after H. Hinnant's algorithm).
std::string MomentText(eng::DateTime t) {
  const std::int64_t seconds = t.unixMillis / 1000;
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division rounds towards zero, so a moment before 1970 leaves a negative rest. One second
  // before it, day 0 and rest -1 become day -1 and rest 86399, that is 23:59:59 the evening
  // before.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  // Days now count from 1 March of year 0. Starting years in March puts the leap day at the end,
  // where it can't shift the other months.
  days += 719468;
  // An era is 400 years, or 146097 days; the adjustment makes the division round down for negative
  // days too.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t doe = days - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0. For 1 January 1970, doy is 306, which gives mp 10, day 1 and
  // month 1.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February still belong to the year begun last March, so they need one more: 1969
  // becomes 1970.
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  char out[64];
  std::snprintf(out, sizeof out, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld",
                static_cast<long long>(year), static_cast<long long>(month),
                static_cast<long long>(day), static_cast<long long>(rest / 3600),
                static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
  return out;
}

}  // namespace

RateManager* RateManager::Instance() {
  // Searches only while no prompt is held; the result is null without an engine or a prompt in the
  // scene, so callers must check it.
  if (!_instance)
    if (eng::Engine* engine = eng::Engine::Current())
      _instance = engine->FindComponent<RateManager>();
  return _instance.get();
}

std::string RateManager::MyEscapeURL(std::string_view url) {
  return eng::EscapeURL(url);
}

RateManager::RateManager() {
  using Args = const eng::ActionArgs&;
  RegisterAction("Show", [this] { Show(); });
  // The star's number travels with the action, so one name serves the whole row.
  RegisterAction("OnClickRateStars", [this](Args a) { OnClickRateStars(a.number); });
  RegisterAction("SendFeedbackRate", [this] { SendFeedbackRate(); });
  RegisterAction("OnClickRate", [this] { OnClickRate(); });
  RegisterAction("OnClickLater", [this] { OnClickLater(); });
  RegisterAction("OnClickFeedback", [this] { OnClickFeedback(); });
  RegisterAction("OnClickNever", [this] { OnClickNever(); });
}

void RateManager::OnCreate() {
  _instance = this;
}

void RateManager::Show() {
  // Reset first, so the panel never opens with the stars and caption of an earlier visit.
  ResetRateDialog();
  SetRatePanel(true, false);
}

void RateManager::OnClickRateStars(int st) {
  // From a zero-based star to a count: a tap on star 1 fills two and offers feedback, a tap on
  // star 2 fills three and offers rating.
  ShowStars(st + 1);
  SetSelectedOption(st < kFirstFeedbackStar ? kSendFeedback : kRateNow);
}

void RateManager::SendFeedbackRate() {
  switch (status) {
    case kSendFeedback:
      OnClickFeedback();
      break;
    case kRateNow:
      OnClickRate();
      break;
    // Takes in kRemindLater and any unknown status, so an unexpected value merely postpones the
    // prompt.
    default:
      OnClickLater();
      break;
  }
}

void RateManager::OnClickRate() {
  // Stored before the page opens, as opening it can send the game to the background.
  SetRatePanel(false, true);
  if (!storePage.empty()) engine().device().OpenURL(storePage);
}

void RateManager::OnClickLater() {
  SetRatePanel(false, false);
  oldTimeExec = engine().device().Now();
}

void RateManager::OnClickFeedback() {
  SetRatePanel(false, false);
  engine().device().OpenURL(FeedbackLink());
}

void RateManager::OnClickNever() {
  SetRatePanel(false, true);
}

// The address, the subject and the body are always escaped, so no text of theirs can change the
// link.
std::string RateManager::FeedbackLink() const {
  return "mailto:" + eng::EscapeAddress(email) + "?subject=" + MyEscapeURL(subject) +
         "&body=" + MyEscapeURL(body);
}

// A panel that is an animated dialog opens and closes as one.
void RateManager::SetRatePanel(bool state, bool rateDone) {
  if (eng::GameObject* panel = ratePanel.get())
    if (!panel->SendAction(state ? "Open" : "Close")) panel->SetActive(state);
  if (!rateDone) return;
  eng::Prefs& prefs = engine().prefs();
  prefs.SetInt(keys::kRated, 1);
  // Written out at once, so the mark doesn't depend on a later save.
  prefs.Save();
}

bool RateManager::Showing() const {
  const eng::GameObject* panel = ratePanel.get();
  return panel && panel->activeSelf();
}

void RateManager::ResetRateDialog() {
  SetSelectedOption(kRemindLater);
  ShowStars(0);
}

void RateManager::SetSelectedOption(int option) {
  status = option;
  // An option outside msgs blanks the caption instead of reading past the array.
  if (eng::Text* caption = btnText.get())
    caption->SetText(option >= 0 && option < static_cast<int>(msgs.size()) ? msgs[option] : "");
}

void RateManager::ShowStars(int full) {
  for (std::size_t i = 0; i < Stars.size(); ++i) {
    eng::Button* star = Stars[i].get();
    eng::Image* image = star ? star->gameObject().GetComponent<eng::Image>() : nullptr;
    // With full at 3, stars 0 to 2 get the full picture and the rest the empty one; slots without
    // a star or image are skipped.
    if (image) image->SetSprite(starSp[static_cast<int>(i) < full ? 1 : 0]);
  }
}

void RateManager::CheckForCondition() {
  const eng::DateTime now = engine().device().Now();
  // Converted before subtracting: the starting moment is an extreme one, and a difference in
  // 64-bit integers could overflow.
  const double span =
      static_cast<double>(now.unixMillis) - static_cast<double>(oldTimeExec.unixMillis);
  const double minutes = span / kMillisPerMinute;
  const double days = span / kMillisPerDay;
  eng::Log::Info("Time Span " + SpanText(span) + " and Time Now " + MomentText(now) +
                 " -- Minutes Passed " + std::to_string(minutes) + ", Days Passed " +
                 std::to_string(days));
  // The limits are inclusive: under _1Day, 86400000 ms is enough and one less is not. The "Rated"
  // mark isn't looked at here, so that is up to the caller.
  bool met = false;
  switch (delayToShowPopup) {
    case DelayTimer::_30Minute:
      met = minutes >= 30;
      break;
    case DelayTimer::_1Day:
      met = days >= 1;
      break;
    case DelayTimer::_3Days:
      met = days >= 3;
      break;
  }
  if (!met) return;
  ResetRateDialog();
  SetRatePanel(true, false);
}

void RateManager::OnApplicationPause(bool paused) {
  // Coming back clears the chosen stars but leaves the panel open or closed as it was.
  if (!paused) ResetRateDialog();
}
