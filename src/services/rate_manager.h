// The rate prompt: a row of star buttons and one main button. Three stars or more make the main
// button "Rate Now" (the game's store page), one or two "Send Us Feedback" (a feedback mail),
// none "Remind Later" (the panel closes and the reminder delay starts again). Rating, or asking
// never to be asked again, stores "Rated".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/shared_values.h"
#include "platform/button.h"
#include "platform/component.h"
#include "platform/device.h"
#include "platform/ref.h"
#include "platform/widgets.h"

enum class DelayTimer { _30Minute = 0, _1Day = 1, _3Days = 2 };

class RateManager : public eng::Component {
 public:
  static constexpr int kRemindLater = 0;
  static constexpr int kSendFeedback = 1;
  static constexpr int kRateNow = 2;
  static inline const std::array<std::string, 3> msgs{"Remind Later", "Send Us Feedback",
                                                      "Rate Now"};
  static inline eng::Ref<RateManager> _instance;

  DelayTimer delayToShowPopup = DelayTimer::_1Day;
  std::string storePage;  // the game's store page (a setting)
  std::string email;      // the feedback address (a setting)
  std::string subject = "Tombthumper Feedback";
  std::string body;
  eng::Ref<eng::Text> btnText;
  eng::ObjectRef ratePanel;
  // The last "remind later" of this run, for every prompt of it (kept in memory only).
  static inline eng::DateTime oldTimeExec{eng::DateTime::kEarliest};
  std::array<std::string, 2> starSp;  // the empty star and the full star
  std::vector<eng::Ref<eng::Button>> Stars;

  // The prompt in use: the one made last, else the first found in the scene.
  static RateManager* Instance();
  static std::string MyEscapeURL(std::string_view url);

  RateManager();
  void OnCreate() override;

  void Show();
  void OnClickRateStars(int st);
  void SendFeedbackRate();
  void OnClickRate();
  void OnClickLater();
  void OnClickFeedback();
  void OnClickNever();
  void SetRatePanel(bool state, bool rateDone);
  void ResetRateDialog();
  int SelectedOption() const { return status; }
  void SetSelectedOption(int option);
  void CheckForCondition();
  bool Showing() const;
  // The app went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);

  std::string FeedbackLink() const;

 private:
  void ShowStars(int full);

  int status = kRemindLater;
};

// The prompt's moment comes from the device's clock, which differs between the desktop and the
// runner: it is left out of the state hash.
inline const SharedValues kRateManagerValues{
    {"RateManager::_instance", RateManager::_instance, kUnhashed},
    {"RateManager::oldTimeExec", RateManager::oldTimeExec, kUnhashed}};
