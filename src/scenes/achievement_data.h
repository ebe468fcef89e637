// The achievement table of the data file "achievements.json": for each of the ten counters, in
// counter order, a title, the goal of a tier ("Smash {n} zombies"), an icon and the ascending
// thresholds of its tiers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace achievements {

struct Category {
  std::string title;
  std::string goal;
  std::string goalOfOne;  // the goal of a tier of 1, where it reads otherwise; may be empty
  std::string icon;
  std::vector<int> thresholds;
};

// Ten categories. One that is wrong in the data is logged and has no tiers; a missing or
// unreadable file gives ten empty ones.
std::vector<Category> Parse(std::string_view json);
// The goal of a tier, its threshold in place of "{n}" (or "goalOne" for a tier of 1).
std::string Goal(const Category& category, int threshold);
// A threshold as a badge shows it: 950, 2k, 10k, 1.5k.
std::string Short(int threshold);

}  // namespace achievements
