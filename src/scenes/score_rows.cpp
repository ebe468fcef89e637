/*
 * Draws one high-score entry as a plate with a numbered medal at its left, and returns the still
 * empty score text for the caller to fill.
 */
#include "scenes/score_rows.h"

#include <array>
#include <string>

#include "scenes/widget_builders.h"

namespace score_rows {
namespace {

using widgets::AddText;
using widgets::AddWidget;

constexpr std::array<const char*, 3> kMedals{"menu/rank_gold", "menu/rank_silver",
                                             "menu/rank_bronze"};
constexpr float kMedalInset = 4;   // from the plate's left end
constexpr float kScoreInset = 24;  // from its right end

}  // namespace

eng::Text& Add(eng::Engine& engine, eng::GameObject& parent, int index, eng::Vec2 anchor,
               eng::Vec2 at, float width, const Look& look) {
  eng::GameObject& row =
      AddWidget(engine, parent, "Row" + std::to_string(index), anchor, at, {width, look.height})
          .gameObject();
  row.AddComponent<eng::Image>().SetSprite(look.plate);
  const eng::Vec2 medal_size{look.medal, look.medal};
  eng::GameObject& medal =
      AddWidget(engine, row, "Rank", {0, 0.5f}, {kMedalInset + look.medal / 2, 0}, medal_size)
          .gameObject();
  // Indexes 0 to 2 get gold, silver and bronze, later ones the plain medal. A negative index would
  // read outside the array.
  medal.AddComponent<eng::Image>().SetSprite(index < static_cast<int>(kMedals.size())
                                                 ? kMedals[static_cast<std::size_t>(index)]
                                                 : "menu/rank");
  AddText(engine, medal, "Number", {0.5f, 0.5f}, {0, 1}, medal_size - eng::Vec2{6, 6},
          look.rankFont, std::to_string(index + 1))
      .SetShrinkToFit(true);
  // What is left beside the medal, with a gap on both sides of the score. A 240 wide plate with a
  // 42 medal gives 240 - 42 - 4 - 48 = 146, from x 70 to 216, clear of the medal's end at 46.
  const float score_width = width - look.medal - kMedalInset - 2 * kScoreInset;
  eng::Text& score = AddText(engine, row, "Score", {1, 0.5f}, {-kScoreInset - score_width / 2, 2},
                             {score_width, look.height}, look.scoreFont);
  score.SetAlign(eng::Text::Align::Right);
  score.SetShrinkToFit(true);
  return score;
}

}  // namespace score_rows
