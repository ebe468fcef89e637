// End to end: the desktop game, started with a fixed seed under SDL's offscreen driver, draws
// the first zombie of level 1; a replayed touch on it leaves its corpse in its place.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "common/disk_files.h"
#include "core/scene_names.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "scenes/game_scenes.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::uint64_t kSeed = 11;
constexpr int kLevel = 4;         // open, and with no dialog before the first wave
constexpr int kTouchFrame = 300;  // the leader has walked to the middle of the field by then

struct Shot {
  SDL_Surface* surface = nullptr;
  ~Shot() { SDL_FreeSurface(surface); }
  // Mean absolute difference of two shots over a square around (x, y), per colour channel.
  double DifferenceFrom(const Shot& other, int x, int y, int half) const {
    double sum = 0;
    int n = 0;
    for (int py = y - half; py <= y + half; ++py)
      for (int px = x - half; px <= x + half; ++px) {
        if (px < 0 || py < 0 || px >= surface->w || py >= surface->h) continue;
        const auto pixel = [px, py](const SDL_Surface& s) {
          return static_cast<const Uint8*>(s.pixels) + std::ptrdiff_t{py} * s.pitch +
                 std::ptrdiff_t{px} * 4;
        };
        const Uint8* a = pixel(*surface);
        const Uint8* b = pixel(*other.surface);
        for (int c = 0; c < 3; ++c) sum += std::abs(a[c] - b[c]);
        n += 3;
      }
    return n ? sum / n : 0;
  }
};

class Screenshot : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }

  // Where the first zombie stands after `frames` frames, in pixels of the 720x1280 screen from
  // its top-left corner, found by running the same seeded level headless.
  static SDL_Point ZombieAfter(int frames) {
    ResetSharedValues();
    UIManager::level = kLevel;
    app::DiskFiles files;
    eng::FolderResources resources(files, TT_DATA_DIR);
    eng::Engine engine(eng::EngineServices{.prefs = nullptr,
                                           .audio = nullptr,
                                           .device = nullptr,
                                           .resources = &resources,
                                           .seed = kSeed});
    RegisterGameScenes(engine);
    engine.LoadScene(std::string(scenes::kLevel));
    for (int i = 0; i < frames; ++i) engine.RunFrame(1.0f / 60);
    const eng::GameObject* zombie = engine.FindWithTag(tags::kZombie);
    if (!zombie) return {-1, -1};
    const eng::Vec3 s = engine.MainCamera()->WorldToScreenPoint(zombie->position());
    return {static_cast<int>(s.x), 1280 - static_cast<int>(s.y)};
  }

  // A folder of this test process's own, so that runs side by side never share files.
  static std::string Scratch() {
    static const std::string folder = [] {
      std::string pattern = ::testing::TempDir() + "tt_e2e_XXXXXX";
      return std::string(mkdtemp(pattern.data())) + "/";
    }();
    return folder;
  }

  // Runs the game to `frames` and returns its screenshot.
  void Run(int frames, const std::string& replay, Shot& shot) {
    const std::string dir = Scratch();
    const std::string png = dir + "tt_shot_" + std::to_string(frames) + ".png";
    std::ofstream(dir + "tt_prefs.txt")
        << "tombthumper-prefs 1\nCurrentLevel\t" << kLevel << "\nfirst\t1\n";
    // Under the sanitizers, the system's graphics libraries leave small allocations behind at
    // exit; the game's own code is leak-checked by the unit tests.
    std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
        "XDG_DATA_HOME=" +
        dir + " XDG_CACHE_HOME=" + dir + " '" TT_GAME_BINARY "' --level " + std::to_string(kLevel) +
        " --fixed-step --seed " + std::to_string(kSeed) + " --prefs '" + dir +
        "tt_prefs.txt' --screenshot '" + png + "' --after-frames " + std::to_string(frames);
    if (!replay.empty()) command += " --replay '" + replay + "'";
    ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
    shot.surface = IMG_Load(png.c_str());
    ASSERT_TRUE(shot.surface) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot.surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(shot.surface);
    shot.surface = rgba;
    ASSERT_EQ(shot.surface->w, 720);
    ASSERT_EQ(shot.surface->h, 1280);
  }
};

TEST_F(Screenshot, ZombieIsDrawnAndATouchLeavesItsCorpse) {
  const SDL_Point at = ZombieAfter(kTouchFrame);
  ASSERT_GT(at.y, 300);
  ASSERT_LT(at.y, 1000);
  const std::string replay = Scratch() + "replay.txt";
  std::ofstream(replay) << kTouchFrame + 1 << " 0 down " << at.x << ' ' << at.y << '\n'
                        << kTouchFrame + 2 << " 0 up " << at.x << ' ' << at.y << '\n';
  Shot empty, before, after;
  ASSERT_NO_FATAL_FAILURE(Run(1, "", empty));  // the leader is still above the top edge
  ASSERT_NO_FATAL_FAILURE(Run(kTouchFrame, "", before));
  ASSERT_NO_FATAL_FAILURE(Run(kTouchFrame + 10, replay, after));
  constexpr int kHalf = 30;
  EXPECT_GT(before.DifferenceFrom(empty, at.x, at.y, kHalf), 12)
      << "no zombie drawn at " << at.x << "," << at.y;
  EXPECT_GT(after.DifferenceFrom(empty, at.x, at.y, kHalf), 8) << "no corpse drawn";
  EXPECT_GT(after.DifferenceFrom(before, at.x, at.y, kHalf), 8) << "the zombie is still there";
  // The zombie walked on without the touch, so below the corpse the field is clear again.
  EXPECT_LT(after.DifferenceFrom(empty, at.x, at.y + 160, kHalf), 4);
}

}  // namespace
