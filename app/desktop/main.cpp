// Tombthumper on the desktop. The window comes next; until then this runs a short headless
// demonstration of what exists: a level played by a simple player who smashes what comes down,
// printed as it happens.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/scene_names.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "common/disk_files.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "scenes/game_scenes.h"
#include "ui/ui_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kTapEveryFrames = 24;
constexpr int kMaxFrames = 60 * 180;

struct Options {
  std::uint64_t seed = 1;
  int level = 1;
};

void PrintUsage() {
  std::puts(
      "usage: tombthumper [--level N] [--seed N] [--help] [--version]\n"
      "Runs a short headless demonstration of the game so far (the window comes later):\n"
      "a simple player smashes the waves of level N (1 to 100, default 1).");
}

// Taps the lowest monster that may be smashed on the visible field; spares the child.
void TapLowest(eng::Engine& engine) {
  const eng::GameObject* lowest = nullptr;
  for (std::string_view tag : {tags::kZombie, tags::kDog, tags::kCapYellow, tags::kGhosts,
                               tags::kMotherChild, tags::kChildZombie})
    for (const eng::GameObject* m : engine.FindAllWithTag(tag))
      if (!m->removing() && m->position().y < 4.5f && (!lowest || m->position().y < lowest->position().y))
        lowest = m;
  if (!lowest) return;
  const eng::Vec3 at = engine.MainCamera()->WorldToScreenPoint(lowest->position());
  engine.input().FingerDown(0, {at.x, at.y});
  engine.input().FingerUp(0, {at.x, at.y});
}

int RunDemo(const Options& options) {
  ResetSharedValues();
  UIManager::level = options.level;
  app::DiskFiles files;
  eng::FolderResources resources(files, TT_DATA_DIR);
  eng::Engine engine(eng::EngineServices{.prefs = nullptr, .audio = nullptr, .device = nullptr,
                                         .resources = &resources, .seed = options.seed});
  RegisterGameScenes(engine);
  engine.LoadScene(std::string(scenes::kLevel));
  std::printf("Tombthumper %s: headless demonstration (the game window comes later).\n"
              "Level %d, seed %llu; a simple player taps the lowest monster twice a second.\n",
              TT_VERSION, options.level, static_cast<unsigned long long>(options.seed));
  const auto* spawner = engine.FindWithTag(tags::kReSpawm)->GetComponent<SpawmTranformAuto>();
  int wave = 0;
  for (int frame = 0; frame < kMaxFrames; ++frame) {
    if (frame % kTapEveryFrames == 0) TapLowest(engine);
    engine.RunFrame(kFrame);
    if (spawner->countWave != wave) {
      wave = spawner->countWave;
      std::printf("  t=%6.2fs  wave %d%s at speed %d; score %d, combo %d\n", engine.time().time(),
                  wave, spawner->finalWaved ? " (final)" : "", spawner->speedGeneral, Score::score,
                  CheckHeart::comboInt);
    }
    if (spawner->finalWaved && spawner->FieldEmpty()) break;
  }
  std::printf("Level %d over after %.2f s: %d waves, score %d.\n", options.level,
              engine.time().time(), wave, Score::score);
  return EXIT_SUCCESS;
}

bool ReadNumber(const char* text, long long low, long long high, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return end != text && *end == '\0' && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    long long number = 0;
    if (arg == "--help") {
      PrintUsage();
      return EXIT_SUCCESS;
    }
    if (arg == "--version") {
      std::printf("tombthumper %s\n", TT_VERSION);
      return EXIT_SUCCESS;
    }
    if (arg == "--seed" && i + 1 < argc && ReadNumber(argv[i + 1], 0, 1LL << 62, number)) {
      options.seed = static_cast<std::uint64_t>(number);
      ++i;
      continue;
    }
    if (arg == "--level" && i + 1 < argc && ReadNumber(argv[i + 1], 1, 100, number)) {
      options.level = static_cast<int>(number);
      ++i;
      continue;
    }
    std::fprintf(stderr, "tombthumper: bad option %s\n", argv[i]);
    PrintUsage();
    return 2;
  }
  return RunDemo(options);
}
