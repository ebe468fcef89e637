// The options of a usage text that take a value: each line "  --name WORD ..." gives the option
// and the word that stands for its value (FILE, N, MODE, ...).
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tt_test {

inline std::vector<std::pair<std::string, std::string>> OptionsWithValues(const char* usage) {
  std::vector<std::pair<std::string, std::string>> found;
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string option, value;
    if (!line.starts_with("  --") || !(words >> option >> value)) continue;
    if (!value.empty() && value != "--" && std::isupper(static_cast<unsigned char>(value[0])))
      found.emplace_back(option, value);
  }
  return found;
}

}  // namespace tt_test
