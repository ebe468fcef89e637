// The shipped pictures draw alike on the desktop and in the browser: the desktop's SVG loader reads
// a gradient's box-relative coordinates only as percentages (a plain fraction such as "1" draws
// the whole shape in one colour there, while browsers draw the gradient), and every painted
// reference names a gradient of its own file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every problem of one file, each on a line of its own.
std::string Problems(const std::string& svg) {
  static const std::regex gradient(R"(<(linear|radial)Gradient\b[^>]*>)");
  static const std::regex coordinate(R"re(\b(x1|y1|x2|y2|cx|cy|r|fx|fy)="([^"]*)")re");
  static const std::regex id(R"re(\bid="([^"]+)")re");
  static const std::regex reference(R"(url\(#([^)]+)\))");
  std::string problems;
  std::set<std::string> ids;
  for (std::sregex_iterator it(svg.begin(), svg.end(), id), end; it != end; ++it)
    ids.insert((*it)[1]);
  for (std::sregex_iterator it(svg.begin(), svg.end(), gradient), end; it != end; ++it) {
    const std::string tag = it->str();
    if (tag.find("userSpaceOnUse") != std::string::npos) continue;
    for (std::sregex_iterator c(tag.begin(), tag.end(), coordinate); c != end; ++c)
      if ((*c)[2].str().find('%') == std::string::npos)
        problems += "  " + (*c)[0].str() + " is not a percentage in " + tag + "\n";
  }
  for (std::sregex_iterator it(svg.begin(), svg.end(), reference), end; it != end; ++it)
    if (!ids.contains((*it)[1])) problems += "  url(#" + (*it)[1].str() + ") names nothing\n";
  return problems;
}

TEST(ArtFiles, GradientsUsePercentagesAndReferencesResolve) {
  EXPECT_NE(Problems(R"(<linearGradient id="g" x1="0" y2="1">)"), "") << "the rule finds faults";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TT_DATA_DIR "/art")) {
    if (entry.path().extension() != ".svg") continue;
    ++files;
    EXPECT_EQ(Problems(Read(entry.path())), "") << entry.path().string();
  }
  EXPECT_GT(files, 100);
}

}  // namespace
