/*
 * Takes the larger of two scores and rewrites the label only on a change; shown_ starts at -1, so
 * 0 is written too.
 */
#include "ui/best_label.h"

#include <algorithm>
#include <string>

#include "play/score.h"

void BestLabel::OnFrame() {
  const Score* keeper = score.get();
  eng::Text* label = text.get();
  if (!keeper || !label) return;
  const int best = std::max(keeper->highScore, Score::score);
  if (best == shown_) return;
  shown_ = best;
  label->SetText("best " + std::to_string(best));
}
