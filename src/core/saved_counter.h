// Counters and balances of the game. They never wrap: a sum past the int limits stops at the
// limit, so a huge count is never saved as a negative one. Saved counters that several objects
// may raise read the store at each raise, so two raisers alive at once never overwrite one
// another's counts.
#pragma once

#include <string_view>

#include "platform/prefs.h"

// `value` + `amount`, held at the int limits.
int SaturatingAdd(int value, int amount);

// Adds `amount` to the saved integer `key` (held at the int limits), writes it and gives the new
// value.
int CountUp(eng::Prefs& prefs, std::string_view key, int amount = 1);
