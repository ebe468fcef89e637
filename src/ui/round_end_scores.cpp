/*
 * Writes both scores when the dialog is enabled, then swaps the running clock for a stopped copy;
 * disabling the dialog undoes the swap.
 */
#include "ui/round_end_scores.h"

#include <algorithm>
#include <string>

#include "platform/game_object.h"
#include "play/score.h"

void RoundEndScores::OnEnabled() {
  const Score* keeper = score.get();
  const int round = Score::score;
  const int best = keeper ? std::max(keeper->highScore, round) : round;
  if (eng::Text* text = scoreText.get()) text->SetText(std::to_string(round));
  if (eng::Text* text = bestText.get()) text->SetText(std::to_string(best));
  eng::Text* running = clock.get();
  eng::Text* stopped = stoppedClock.get();
  // The swap needs both texts; with one missing, the running clock stays in view. Its text and
  // colour are copied before it is hidden.
  if (!running || !stopped) return;
  stopped->SetText(running->text());
  stopped->SetColor(running->color());
  stopped->gameObject().SetActive(true);
  running->SetEnabled(false);
}

void RoundEndScores::OnDisabled() {
  if (eng::Text* running = clock.get()) running->SetEnabled(true);
  if (eng::Text* stopped = stoppedClock.get()) stopped->gameObject().SetActive(false);
}
