// Fuzz target: a level file, read by the game's own reader and played by the autoplayer for a
// few seconds, so the spawner works with whatever values it gives.
#include <cstddef>
#include <cstdint>

#include "common/play_run.h"
#include "fuzz_data.h"
#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::DataWith resources("levels/1", fuzz::AsText(data, size));
  eng::MemoryPrefs prefs;
  app::Play({.level = 1, .seed = size + 1, .autoplay = true, .frames = 120}, resources, prefs);
  return 0;
}
