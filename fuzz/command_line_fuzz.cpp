// Fuzz target: the command lines of the desktop game and of the headless runner, the input split
// into arguments at each NUL byte. What either accepts lies within its documented ranges (the
// desktop's level 0 is its menu), and no error message carries a control byte to the terminal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/options.h"
#include "fuzz_data.h"
#include "sim/sim_options.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

bool Printable(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (char c : fuzz::AsText(data, size)) {
    if (c == '\0') {
      args.emplace_back();
    } else {
      args.back() += c;
    }
  }
  const desktop::Parsed game = desktop::ParseOptions(args);
  Check(game.options ? game.options->level >= 0 && game.options->level <= 100
                     : Printable(game.error));
  const sim::ParsedSim runner = sim::ParseSimOptions(args);
  if (runner.options) {
    const sim::SimOptions& o = *runner.options;
    Check(o.level >= 1 && o.level <= 100 && o.seed >= 1 && o.frames >= 0);
    Check(o.scene == "Level" || o.scene == "Survival" || o.scene == "TimeMode");
  } else {
    Check(Printable(runner.error));
  }
  return 0;
}
