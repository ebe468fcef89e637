// Saved counters that several objects may raise: each raise reads the store at that moment, so
// two raisers alive at once never overwrite one another's counts.
#pragma once

#include <string_view>

#include "platform/prefs.h"

// Adds `amount` to the saved integer `key`, writes it and gives the new value.
int CountUp(eng::Prefs& prefs, std::string_view key, int amount = 1);
