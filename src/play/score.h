// The score keeper of the play scenes: shows the running score and, once a survival or
// time-rush round has ended, the final score and the mode's best. A new best goes into the
// mode's high-score list (once per round) and achievement counter. Shortly after the end it
// switches the touch handler off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/shared_values.h"
#include "platform/component.h"
#include "platform/prefs.h"
#include "platform/ref.h"
#include "platform/widgets.h"

// A high-score list of length n is kept under the list name plus 0 to n - 1.
namespace score_list {

inline constexpr std::string_view kSurvival = "survival";
inline constexpr std::string_view kTimerush = "timerush";

void Load(const eng::Prefs& prefs, std::vector<int>& list, std::string_view name);
void Store(eng::Prefs& prefs, const std::vector<int>& list, std::string_view name);
// Puts `value` before the first entry it beats, dropping the last; equal entries stay in
// front. A value that beats no entry leaves the list as it is.
void Insert(std::vector<int>& list, int value);
// How a score is shown on the menu's high-score screen: the number, or "-" for an entry not yet
// made (0).
std::string ScoreText(int value);

}  // namespace score_list

class Score : public eng::Component {
 public:
  static constexpr float kTouchOffDelay = 1.25f;

  static inline int score = 0;
  static inline int coinScore = 0;

  eng::Ref<eng::Text> txtScore;
  eng::Ref<eng::Text> txtScoreDie;
  int newHighScore = 0;
  eng::Ref<eng::Text> txtHighScore;
  int highScore = 0;
  std::vector<int> survivalInt;  // best first; the scene sets the length
  std::vector<int> timeRushInt;
  eng::ObjectRef checkMulti;  // the touch handler's object

  void OnFirstFrame() override;
  void OnFrame() override;

  // Fills every entry i of `a` from the key `namee` + i, or stores every entry there.
  void GetInt(std::vector<int>& a, std::string_view namee);
  void SetInt(const std::vector<int>& a, std::string_view namee);

 private:
  bool RoundEnded() const;
  void RecordRoundEnd();
  void RecordNewBest(std::vector<int>& list, std::string_view name, int counter);
  void ShowHighScore();
  void RecordDaily(eng::Prefs& prefs);
  eng::Routine SwitchTouchOff();

  bool touchOffArranged_ = false;
  bool roundListed_ = false;          // this round's best is in its list
  std::vector<int> listBeforeRound_;  // the list as it was before that
};

inline const SharedValues kScoreValues{{"Score::score", Score::score, kHashed},
                                       {"Score::coinScore", Score::coinScore, kHashed}};
