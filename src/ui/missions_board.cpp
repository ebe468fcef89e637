/*
 * Turns the saved achievement counters into a ranked list. Each mission offers its first tier not
 * yet reached, the offers are sorted by share done, and the rows are filled from the top, with
 * spare rows hidden.
 */
#include "ui/missions_board.h"

#include <algorithm>

#include "core/saved_keys.h"
#include "platform/engine.h"

namespace {

struct Next {
  float done;  // how far along, 0 to below 1
  std::string goal;
  std::string count;
  std::string icon;
};

void Show(MissionsBoard::Row& row, const Next& next) {
  if (eng::Text* goal = row.goal.get()) goal->SetText(next.goal);
  if (eng::Text* count = row.count.get()) count->SetText(next.count);
  if (eng::Image* icon = row.icon.get()) icon->SetSprite(next.icon);
  if (eng::Slider* bar = row.bar.get()) bar->SetValue(next.done);
}

}  // namespace

void MissionsBoard::Fill() {
  const eng::Prefs& prefs = engine().prefs();
  std::vector<Next> open;
  for (std::size_t k = 0; k < missions.size() && k < keys::kAchievementCounters; ++k) {
    const Mission& m = missions[k];
    const int count = std::max(prefs.GetInt(keys::ObjectKey(static_cast<int>(k)), 0), 0);
    for (std::size_t tier = 0; tier < m.thresholds.size() && tier < m.goals.size(); ++tier) {
      const int goal = m.thresholds[tier];
      // Passes over a tier already reached, and one with a threshold of 0 or less, which must not
      // get to the division below. With thresholds 10 and 50, a count of 20 skips the first and
      // shows "20 / 50", 0.4 done.
      if (count >= goal || goal <= 0) continue;
      open.push_back({static_cast<float>(static_cast<double>(count) / goal), m.goals[tier],
                      std::to_string(count) + " / " + std::to_string(goal), m.icon});
      break;
    }
  }
  // Stable, so missions equally far along keep their counter order.
  std::stable_sort(open.begin(), open.end(),
                   [](const Next& a, const Next& b) { return a.done > b.done; });
  if (open.empty()) open.push_back({1, "Every mission done!", "", kAllDoneIcon});
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < open.size()) Show(rows[i], open[i]);
    if (eng::GameObject* row = rows[i].row.get()) row->SetActive(i < open.size());
  }
}
