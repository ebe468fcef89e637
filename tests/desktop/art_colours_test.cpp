// The shipped art's colours as rules. The child is told apart from every monster by colour too,
// for the three common colour-vision deficiencies: the main fills (the base colours that cover the
// most of each picture, measured by drawing each colour's shapes alone) differ by CIEDE2000 20 or
// more under a simulation of each (Machado, Oliveira and Fernandes 2009, full severity). Every
// meaningful graphic stands out 3:1 or more from what it lies on, by its body or by its outline,
// and the item shop's prices 4.5:1 from their plates, as small text must, in either colour.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ui/buy_look.h"

namespace {

using Rgb = std::array<double, 3>;  // sRGB, 0 to 1
using Matrix = std::array<std::array<double, 3>, 3>;

struct Vision {
  const char* name;
  Matrix m;  // on linear RGB
};

const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

double Linear(double c) {
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Gamma(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

Rgb Simulate(const Rgb& c, const Matrix& m) {
  const Rgb lin{Linear(c[0]), Linear(c[1]), Linear(c[2])};
  Rgb out{};
  for (int i = 0; i < 3; ++i)
    out[i] = Gamma(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2]);
  return out;
}

std::array<double, 3> Lab(const Rgb& c) {
  const double r = Linear(c[0]), g = Linear(c[1]), b = Linear(c[2]);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 with unit weights.
double DeltaE2000(const Rgb& one, const Rgb& two) {
  constexpr double kPi = 3.14159265358979323846;
  const auto deg = [&](double r) { return r * 180 / kPi; };
  const auto rad = [&](double d) { return d * kPi / 180; };
  const auto [l1, a1, b1] = Lab(one);
  const auto [l2, a2, b2] = Lab(two);
  const double c_bar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
  const double g =
      0.5 * (1 - std::sqrt(std::pow(c_bar, 7) / (std::pow(c_bar, 7) + std::pow(25, 7))));
  const double a1p = a1 * (1 + g), a2p = a2 * (1 + g);
  const double c1 = std::hypot(a1p, b1), c2 = std::hypot(a2p, b2);
  const auto hue = [&](double b, double a) {
    if (a == 0 && b == 0) return 0.0;
    const double h = deg(std::atan2(b, a));
    return h < 0 ? h + 360 : h;
  };
  const double h1 = hue(b1, a1p), h2 = hue(b2, a2p);
  const double dl = l2 - l1, dc = c2 - c1;
  double dh = 0;
  if (c1 * c2 != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  const double dhh = 2 * std::sqrt(c1 * c2) * std::sin(rad(dh / 2));
  const double l_bar = (l1 + l2) / 2, cp_bar = (c1 + c2) / 2;
  double h_bar = h1 + h2;
  if (c1 * c2 != 0) {
    if (std::fabs(h1 - h2) > 180) h_bar += h_bar < 360 ? 360 : -360;
    h_bar /= 2;
  }
  const double t = 1 - 0.17 * std::cos(rad(h_bar - 30)) + 0.24 * std::cos(rad(2 * h_bar)) +
                   0.32 * std::cos(rad(3 * h_bar + 6)) - 0.20 * std::cos(rad(4 * h_bar - 63));
  const double sl =
      1 + 0.015 * (l_bar - 50) * (l_bar - 50) / std::sqrt(20 + (l_bar - 50) * (l_bar - 50));
  const double sc = 1 + 0.045 * cp_bar;
  const double sh = 1 + 0.015 * cp_bar * t;
  const double theta = 30 * std::exp(-std::pow((h_bar - 275) / 25, 2));
  const double rc = 2 * std::sqrt(std::pow(cp_bar, 7) / (std::pow(cp_bar, 7) + std::pow(25, 7)));
  const double rt = -std::sin(rad(2 * theta)) * rc;
  return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dhh / sh, 2) +
                   rt * (dc / sc) * (dhh / sh));
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Rgb FromHex(const std::string& hex) {
  const auto v = std::stoul(hex, nullptr, 16);
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// The picture drawn with only the shapes of one base colour (a flat fill or a gradient named
// "s" and its colour), strokes off: how many pixels it covers.
int Covered(const std::string& svg, const std::string& hex) {
  static const std::regex fill(R"re(fill="([^"]*)")re");
  static const std::regex stroke(R"re(stroke="[^"]*")re");
  std::string alone;
  std::sregex_iterator it(svg.begin(), svg.end(), fill), end;
  std::size_t from = 0;
  for (; it != end; ++it) {
    const std::string value = (*it)[1];
    const bool keep = value == "#" + hex || value == "url(#s" + hex + ")";
    alone += svg.substr(from, static_cast<std::size_t>(it->position()) - from);
    alone += keep ? it->str() : std::string(R"(fill="none")");
    from = static_cast<std::size_t>(it->position() + it->length());
  }
  alone += svg.substr(from);
  alone = std::regex_replace(alone, stroke, R"(stroke="none")");
  SDL_RWops* rw = SDL_RWFromConstMem(alone.data(), static_cast<int>(alone.size()));
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, 120, 150);
  SDL_RWclose(rw);
  if (!drawn) return 0;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  int covered = 0;
  const auto* px = static_cast<const Uint8*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) covered += px[y * rgba->pitch + x * 4 + 3] > 128 ? 1 : 0;
  SDL_FreeSurface(rgba);
  return covered;
}

// The base colours of a set of pictures that each cover at least a sixth of what all of them
// cover, the dark ink of the outlines aside.
std::vector<std::string> MainFills(const std::vector<std::string>& files) {
  static const std::regex base(R"re(fill="(?:#|url\(#s)([0-9a-f]{6})\)?")re");
  std::map<std::string, int> area;
  int total = 0;
  for (const std::string& file : files) {
    const std::string svg = Read(std::string(TT_DATA_DIR) + "/art/" + file + ".svg");
    std::map<std::string, bool> seen;
    for (std::sregex_iterator it(svg.begin(), svg.end(), base), end; it != end; ++it)
      seen[(*it)[1]] = true;
    for (const auto& [hex, _] : seen) {
      if (hex == "1c1226") continue;  // the outline ink
      const int n = Covered(svg, hex);
      area[hex] += n;
      total += n;
    }
  }
  std::vector<std::string> main;
  for (const auto& [hex, n] : area)
    if (n * 6 >= total) main.push_back(hex);
  return main;
}

struct Creature {
  const char* name;
  std::vector<std::string> files;
  // A picture whose shape marked "skin" lies right beside the child (the mother carries it), so
  // that colour counts too, however little of the picture it covers.
  std::string skin = {};
};

// The base colour of the shape marked id="skin" in a picture; empty when none is.
std::string SkinFill(const std::string& file) {
  const std::string svg = Read(std::string(TT_DATA_DIR) + "/art/" + file + ".svg");
  static const std::regex skin(R"re(id="skin"[^>]*fill="(?:#|url\(#s)([0-9a-f]{6}))re");
  std::smatch m;
  return std::regex_search(svg, m, skin) ? m[1].str() : std::string();
}

TEST(ColourVision, TheChildDiffersFromEveryMonsterUnderEachDeficiency) {
  ASSERT_NEAR(DeltaE2000(FromHex("ffffff"), FromHex("000000")), 100, 0.01);
  ASSERT_NEAR(DeltaE2000({0.5, 0.2, 0.1}, {0.5, 0.2, 0.1}), 0, 1e-9);
  const std::vector<std::string> child = MainFills({"child/walk"});
  ASSERT_FALSE(child.empty());
  const Creature monsters[] = {
      {"walking zombie 1", {"zombie1/walk", "zombie1/walk_side"}},
      {"walking zombie 2", {"zombie2/walk", "zombie2/walk_side"}},
      {"walking zombie 3", {"zombie3/walk", "zombie3/walk_side"}},
      {"dog", {"dog/body", "dog/head", "dog/legs_near", "dog/legs_far", "dog/tail"}},
      {"capped burrower", {"cap/walk", "cap/burrowed"}},
      {"red-capped burrower", {"capred/walk", "capred/burrowed"}},
      {"ghost", {"ghost/walk", "ghost/burrowed"}},
      {"mother", {"mother/walk"}, "mother/walk"},
      {"child zombie", {"childzombie/walk"}},
      {"huge boss", {"huge/Run", "huge/Hold"}},
  };
  double least = 1000;
  for (const Creature& monster : monsters) {
    std::vector<std::string> fills = MainFills(monster.files);
    ASSERT_FALSE(fills.empty()) << monster.name;
    if (!monster.skin.empty()) {
      fills.push_back(SkinFill(monster.skin));
      ASSERT_FALSE(fills.back().empty()) << "no shape marked \"skin\" in " << monster.skin;
    }
    for (const Vision& vision : kVisions)
      for (const std::string& c : child)
        for (const std::string& m : fills) {
          const double d =
              DeltaE2000(Simulate(FromHex(c), vision.m), Simulate(FromHex(m), vision.m));
          least = std::min(least, d);
          EXPECT_GE(d, 20) << "the child's #" << c << " and the " << monster.name << "'s #" << m
                           << " under " << vision.name;
        }
  }
  RecordProperty("least_difference", std::to_string(least));
  std::printf("least CIEDE2000 difference, child to monster, any vision: %.1f\n", least);
}

double Luminance(const Rgb& c) {
  return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]);
}

double Contrast(const Rgb& a, const Rgb& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that covers the most of a picture.
std::string MainFill(const std::string& file) {
  const std::string svg = Read(std::string(TT_DATA_DIR) + "/art/" + file + ".svg");
  static const std::regex base(R"re(fill="(?:#|url\(#s)([0-9a-f]{6})\)?")re");
  std::string best;
  int most = -1;
  for (std::sregex_iterator it(svg.begin(), svg.end(), base), end; it != end; ++it)
    if (const int n = Covered(svg, (*it)[1]); n > most) {
      most = n;
      best = (*it)[1];
    }
  return best;
}

// The outline of a picture's first shape.
std::string Outline(const std::string& file) {
  const std::string svg = Read(std::string(TT_DATA_DIR) + "/art/" + file + ".svg");
  static const std::regex stroke(R"re(stroke="#([0-9a-f]{6})")re");
  std::smatch m;
  return std::regex_search(svg, m, stroke) ? m[1].str() : std::string();
}

TEST(ArtContrast, MeaningfulGraphicsStandOutFromWhatTheyLieOn) {
  ASSERT_NEAR(Contrast(FromHex("ffffff"), FromHex("000000")), 21, 1e-6);
  const struct {
    const char* graphic;
    const char* under;
  } pairs[] = {
      {"ui/star_empty", "ui/panel"},           // the level-clear dialog, the rate prompt
      {"ui/star_empty", "menu/level"},         // an open level's tile
      {"ui/star_empty", "menu/level_locked"},  // a locked level's tile
      {"ui/star", "ui/panel"},
      {"menu/badge_locked", "menu/row"},  // achievements and missions
      {"menu/badge_unlocked", "menu/row"},
      {"menu/icon_lock", "menu/level_locked"},
  };
  for (const auto& p : pairs) {
    const std::string body = MainFill(p.graphic), edge = Outline(p.graphic);
    const std::string under = MainFill(p.under);
    ASSERT_FALSE(body.empty() || under.empty()) << p.graphic << " on " << p.under;
    double best = Contrast(FromHex(body), FromHex(under));
    if (!edge.empty()) best = std::max(best, Contrast(FromHex(edge), FromHex(under)));
    std::printf("%s on %s: %.2f:1\n", p.graphic, p.under, best);
    EXPECT_GE(best, 3) << p.graphic << " (#" << body << ", outline #" << edge << ") on " << p.under
                       << " (#" << under << ")";
  }
}

// A price reads on its plate by its own colour, not by the thin dark outline of the text: white,
// and the warm red of a price the brains fall short of. (The Buy button's green is printed for
// comparison: white on it relies on the outline.)
TEST(ArtContrast, ShopPricesReadOnTheirPlates) {
  const Rgb plate = FromHex(MainFill("menu/price_plate"));
  const auto rgb = [](eng::Color c) { return Rgb{c.r, c.g, c.b}; };
  for (const auto& [name, colour] :
       {std::pair{"price", BuyLook::kFace}, std::pair{"short price", BuyLook::kShortPrice}}) {
    const double contrast = Contrast(rgb(colour), plate);
    std::printf("%s on menu/price_plate: %.2f:1\n", name, contrast);
    EXPECT_GE(contrast, 4.5) << name;
  }
  for (const char* hex : {"72d64e", "4cae2c"})
    std::printf("white on the Buy button's #%s: %.2f:1, the short price %.2f:1\n", hex,
                Contrast({1, 1, 1}, FromHex(hex)),
                Contrast(rgb(BuyLook::kShortPrice), FromHex(hex)));
}

}  // namespace
