#include "ui/missions_board.h"

#include <algorithm>

#include "core/saved_keys.h"
#include "platform/engine.h"

namespace {

struct Next {
  double done;  // how far along, 0 to below 1
  std::string text;
};

}  // namespace

void MissionsBoard::Fill() {
  const eng::Prefs& prefs = engine().prefs();
  std::vector<Next> open;
  for (std::size_t k = 0; k < missions.size() && k < keys::kAchievementCounters; ++k) {
    const Mission& m = missions[k];
    const int count = prefs.GetInt(keys::ObjectKey(static_cast<int>(k)), 0);
    for (std::size_t tier = 0; tier < m.thresholds.size() && tier < m.goals.size(); ++tier) {
      const int goal = m.thresholds[tier];
      if (count >= goal || goal <= 0) continue;
      open.push_back({static_cast<double>(std::max(count, 0)) / goal,
                      m.goals[tier] + "\n" + std::to_string(std::max(count, 0)) + " / " +
                          std::to_string(goal)});
      break;
    }
  }
  std::stable_sort(open.begin(), open.end(),
                   [](const Next& a, const Next& b) { return a.done > b.done; });
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (eng::Text* row = rows[i].get())
      row->text = i < open.size() ? open[i].text : (i == 0 ? "Every mission done!" : "");
}
