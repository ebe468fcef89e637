// Tombthumper on the desktop. The window comes next; until then this runs a short headless
// demonstration of what exists: a level field where a few zombies walk down and a simple
// player smashes them, printed as it happens.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/scene_names.h"
#include "core/shared_values.h"
#include "core/tags.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "play/check_heart.h"
#include "play/score.h"
#include "scenes/game_scenes.h"
#include "scenes/monster_templates.h"
#include "waves/spawm_tranform_auto.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kZombies = 6;

void PrintUsage() {
  std::puts(
      "usage: tombthumper [--seed N] [--help] [--version]\n"
      "Runs a short headless demonstration of the game so far (the window comes later).");
}

// Taps the lowest zombie on the field, if any; returns whether it tapped.
bool TapLowestZombie(eng::Engine& engine) {
  eng::GameObject* lowest = nullptr;
  for (eng::GameObject* z : engine.FindAllWithTag(tags::kZombie))
    if (!z->removing() && z->position().y < 4.5f && (!lowest || z->position().y < lowest->position().y))
      lowest = z;
  if (!lowest) return false;
  const eng::Vec3 at = engine.MainCamera()->WorldToScreenPoint(lowest->position());
  engine.input().FingerDown(0, {at.x, at.y});
  engine.input().FingerUp(0, {at.x, at.y});
  std::printf("  t=%5.2fs  tap at (%.2f, %.2f)\n", engine.time().time(), lowest->position().x,
              lowest->position().y);
  return true;
}

int RunDemo(std::uint64_t seed) {
  ResetSharedValues();
  eng::Engine engine(eng::EngineServices{.prefs = nullptr, .audio = nullptr, .device = nullptr,
                                         .resources = nullptr, .seed = seed});
  RegisterGameScenes(engine);
  engine.LoadScene(std::string(scenes::kLevel));
  SpawmTranformAuto::isdirection = true;  // a diagonal wave
  const eng::Template zombie = templates::Zombie({"Zombie1", "zombie1"});
  for (int i = 0; i < kZombies; ++i)
    engine.Instantiate(zombie, {-2.0f + 0.8f * static_cast<float>(i), 6.0f + static_cast<float>(i % 2), 0}, 0);
  std::printf("Tombthumper %s: headless demonstration (the game window comes later).\n"
              "A diagonal wave of %d zombies walks down the level field; a simple player taps them.\n",
              TT_VERSION, kZombies);
  int last_combo = 0;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    if (frame % 30 == 0) TapLowestZombie(engine);
    engine.RunFrame(kFrame);
    if (CheckHeart::comboInt != last_combo) {
      last_combo = CheckHeart::comboInt;
      std::printf("            combo %d, score %d\n", last_combo, Score::score);
    }
    if (engine.FindAllWithTag(tags::kZombie).empty()) break;
  }
  std::printf("Field clear after %.2f s: score %d, best combo reached %d.\n", engine.time().time(),
              Score::score, last_combo);
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      PrintUsage();
      return EXIT_SUCCESS;
    }
    if (arg == "--version") {
      std::printf("tombthumper %s\n", TT_VERSION);
      return EXIT_SUCCESS;
    }
    if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
      continue;
    }
    std::fprintf(stderr, "tombthumper: unknown option %s\n", argv[i]);
    PrintUsage();
    return 2;
  }
  return RunDemo(seed);
}
