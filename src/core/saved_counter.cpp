#include "core/saved_counter.h"

int CountUp(eng::Prefs& prefs, std::string_view key, int amount) {
  const int value = prefs.GetInt(key, 0) + amount;
  prefs.SetInt(key, value);
  return value;
}
