/*
 * Copies the score keeper's list for the active scene into the row texts, survival's own list or
 * else the time-rush one, and rewrites them only when that list has changed.
 */
#include "ui/mode_high_scores.h"

#include <string>

#include "core/scene_names.h"
#include "platform/engine.h"
#include "play/score.h"

void ModeHighScores::OnFrame() {
  const Score* keeper = score.get();
  if (!keeper) return;
  const bool survival = engine().activeSceneName() == scenes::kSurvival;
  const std::vector<int>& list = survival ? keeper->survivalInt : keeper->timeRushInt;
  if (list == shown_) return;
  shown_ = list;
  for (std::size_t i = 0; i < list.size() && i < listText.size(); ++i)
    if (eng::Text* row = listText[i].get()) row->SetText(score_list::ScoreText(list[i]));
}
