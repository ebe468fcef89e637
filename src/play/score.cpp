#include "play/score.h"

#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "progress/daily_round.h"

namespace score_list {

void Load(const eng::Prefs& prefs, std::vector<int>& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    list[i] = prefs.GetInt(std::string(name) + std::to_string(i), 0);
}

void Store(eng::Prefs& prefs, const std::vector<int>& list, std::string_view name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    prefs.SetInt(std::string(name) + std::to_string(i), list[i]);
}

void Insert(std::vector<int>& list, int value) {
  for (std::size_t p = 0; p < list.size(); ++p) {
    if (value <= list[p]) continue;
    list.pop_back();
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(p), value);
    return;
  }
}

std::string ScoreText(int value) {
  return value > 0 ? std::to_string(value) : "-";
}

}  // namespace score_list

void Score::GetInt(std::vector<int>& a, std::string_view namee) {
  score_list::Load(engine().prefs(), a, namee);
}

void Score::SetInt(const std::vector<int>& a, std::string_view namee) {
  score_list::Store(engine().prefs(), a, namee);
}

void Score::OnFirstFrame() {
  GetInt(survivalInt, score_list::kSurvival);
  GetInt(timeRushInt, score_list::kTimerush);
  eng::Prefs& prefs = engine().prefs();
  highScore = prefs.GetInt(keys::HighScore(engine().activeSceneName()), highScore);
  if (DailyRound::day != 0) {
    timeRushInt = DailyRound::Scores(prefs);
    highScore = DailyRound::BestOf(prefs, DailyRound::day);
  }
  coinScore = prefs.GetInt(keys::kCoinScore, coinScore);
  if (eng::Text* text = txtHighScore.get()) text->SetText(std::to_string(newHighScore));
}

void Score::OnFrame() {
  if (eng::Text* text = txtScore.get()) text->SetText("score " + std::to_string(score));
  if (RoundEnded()) RecordRoundEnd();
}

// A time-rush round is over only once the round controller has seen the clock stay at 0: a
// time pickup caught in the last moments of the final second lifts it again.
bool Score::RoundEnded() const {
  const std::string& scene = engine().activeSceneName();
  if (scene == scenes::kSurvival) return CheckHeart::myheart >= CheckHeart::kHearts;
  if (scene == scenes::kTimeMode) return CheckHeart::timerDefault == 0 && CheckHeart::overgameIs;
  return false;
}

// Runs on every frame after the end, so a kill that still lands counts as a further best.
void Score::RecordRoundEnd() {
  if (eng::Text* text = txtScoreDie.get()) text->SetText(std::to_string(score));
  if (!touchOffArranged_) {
    touchOffArranged_ = true;
    StartRoutine(SwitchTouchOff());
  }
  eng::Prefs& prefs = engine().prefs();
  if (DailyRound::day != 0) return RecordDaily(prefs);
  const std::string& scene = engine().activeSceneName();
  const std::string key = keys::HighScore(scene);
  if (highScore >= score) {
    prefs.SetInt(key, highScore);
    ShowHighScore();
    return;
  }
  newHighScore = score;
  prefs.SetInt(key, newHighScore);
  highScore = newHighScore;
  ShowHighScore();
  if (scene == scenes::kSurvival) {
    RecordNewBest(survivalInt, score_list::kSurvival, keys::kBestSurvival);
  } else {
    RecordNewBest(timeRushInt, score_list::kTimerush, keys::kBestTimeRush);
  }
}

// A round enters its list once: a further best of the same round (a kill that lands after the
// end) takes the place of its earlier entry instead of pushing an older round out.
void Score::RecordNewBest(std::vector<int>& list, std::string_view name, int counter) {
  engine().prefs().SetInt(keys::Object(counter), highScore);
  if (!roundListed_) {
    listBeforeRound_ = list;
    roundListed_ = true;
  }
  list = listBeforeRound_;
  score_list::Insert(list, highScore);
  SetInt(list, name);
}

// The daily round keeps its own list: not the time-rush list, its best or "Object4".
void Score::RecordDaily(eng::Prefs& prefs) {
  highScore = DailyRound::Record(prefs, DailyRound::day, score);
  timeRushInt = DailyRound::Scores(prefs);
  ShowHighScore();
}

void Score::ShowHighScore() {
  if (eng::Text* text = txtHighScore.get()) text->SetText(std::to_string(highScore));
}

eng::Routine Score::SwitchTouchOff() {
  co_await eng::WaitSeconds(kTouchOffDelay);
  if (eng::GameObject* touch = checkMulti.get()) touch->SetActive(false);
}
