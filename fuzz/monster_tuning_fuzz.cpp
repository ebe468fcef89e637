// Fuzz target: the monster tuning file, read and turned into templates, then a level with every
// kind of boss played by the autoplayer for a few seconds.
#include <cstddef>
#include <cstdint>

#include "common/play_run.h"
#include "fuzz_data.h"
#include "platform/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::DataWith resources("monsters.json", fuzz::AsText(data, size));
  eng::MemoryPrefs prefs;
  app::Play({.level = 60, .seed = size + 1, .autoplay = true, .frames = 120}, resources, prefs);
  return 0;
}
