// Tombthumper on the desktop.
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/game.h"
#include "desktop/options.h"

// Exit status 2 marks a refused command line, with the error and usage on stderr. Asked-for help
// goes to stdout with status 0, and --help wins over --version when both are given.
int main(int argc, char** argv) {
  const desktop::Parsed parsed =
      desktop::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options) {
    std::fprintf(stderr, "tombthumper: %s\n%s", parsed.error.c_str(), desktop::UsageText());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(desktop::UsageText(), stdout);
    return 0;
  }
  if (parsed.options->version) {
    std::printf("tombthumper %s\n", TT_VERSION);
    return 0;
  }
  return desktop::RunGame(*parsed.options);
}
