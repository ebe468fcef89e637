// How a kind of real player plays, for balancing: how soon a monster is noticed, how fast and
// how well the finger taps, how many fingers play, how often a child beside the target goes
// unheeded, and how many items a round are spent (only in a crisis).
#pragma once

#include <string_view>

namespace app {

struct HumanProfile {
  std::string_view name;
  float reactionLeast, reactionMost;  // seconds from a monster's coming into view to its notice
  float tapsPerSecond;                // at most
  float aimError;                     // spread of a tap's miss, as a share of the screen width
  float wideTapShare;                 // taps whose spread is twice as wide
  int fingers;                        // a second finger only rests on the huge boss
  float carelessShare;                // taps made without looking for a child beside the target
  int itemBudget;                     // items a round
};

inline constexpr HumanProfile kCasual{"casual", 0.34f, 0.40f, 3, 0.08f, 0.06f, 1, 0.15f, 1};
inline constexpr HumanProfile kAverage{"average", 0.29f, 0.35f, 4.5f, 0.06f, 0.04f, 2, 0.08f, 1};
inline constexpr HumanProfile kExpert{"expert", 0.25f, 0.29f, 6, 0.04f, 0.02f, 2, 0.03f, 2};
inline constexpr const HumanProfile* kHumanProfiles[] = {&kCasual, &kAverage, &kExpert};

// The profile of that name ("casual", "average" or "expert"), or null.
const HumanProfile* HumanProfileNamed(std::string_view name);

}  // namespace app
