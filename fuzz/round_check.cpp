#include "round_check.h"

#include <functional>
#include <map>
#include <numeric>

#include "common/play_summary.h"
#include "core/tags.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "play/check_heart.h"
#include "play/kill_count.h"
#include "play/monster_kinds.h"
#include "played_sets.h"
#include "waves/level_manager.h"
#include "waves/spawm_tranform_auto.h"

namespace fuzz {
namespace {

int KillsSoFar() {
  return std::accumulate(KillCount::byKind.begin(), KillCount::byKind.end(), 0,
                         [](int sum, const auto& kind) { return sum + kind.second; });
}

// Follows every monster from its first frame on, by identity (a burrowed boss changes its tag),
// and counts the ones that are gone. The child is not one of them: it is to be spared, costs
// nothing, and walks off the field as it likes (up and away on a diagonal).
class MonsterWatch {
 public:
  void Look(const eng::Engine& engine) {
    for (auto it = seen_.begin(); it != seen_.end();) {
      if (it->second) {
        ++it;
      } else {
        ++gone_;
        it = seen_.erase(it);
      }
    }
    for (std::string_view kind : FieldKindTags())
      if (kind != tags::kChild)
        for (eng::GameObject* o : engine.FindAllWithTag(kind))
          seen_.try_emplace(eng::IdOf(o).serial, o);
  }
  int gone() const { return gone_; }

 private:
  std::map<std::uint64_t, eng::ObjectRef> seen_;
  int gone_ = 0;
};

// A clear needs every wave of the level spawner released and the field empty.
bool ClearEarned(const eng::Engine& engine, const SpawmTranformAuto* waves) {
  const LevelManager* level = waves ? waves->levelManager.get() : nullptr;
  return !AnyKindOnField(engine) && level && waves->countWave >= level->timesWaveInt;
}

}  // namespace

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckPrintable(const std::vector<std::string>& lines) {
  constexpr std::size_t kLongest = 400;
  for (const std::string& line : lines) {
    Check(line.size() <= kLongest);
    for (char c : line) Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
  }
}

bool ToPlay(const std::string& key, std::size_t oneIn) {
  static PlayedSets played;
#ifdef TT_PLAY_EVERY_SET  // the inputs runner of the tests: each kept input plays its round
  oneIn = 1;
#endif
  if (std::hash<std::string>{}(key) % oneIn != 0) return false;
  return played.Insert(key);
}

void PlayBoundedRound(app::RunSettings settings, int waves, eng::Resources& resources) {
  MonsterWatch watch;
  eng::Ref<SpawmTranformAuto> spawner;  // found while the round runs: a clear switches it off
  bool ended = false;
  settings.autoplay = true;
  settings.frames = 0;
  settings.settleFrames = 0;  // nothing more to see once the round is over
  settings.longestRound = waves * kFramesPerWave;
  settings.afterFrame = [&](const eng::Engine& engine) {
    if (ended) return;
    if (!spawner) spawner = engine.FindComponent<SpawmTranformAuto>();
    watch.Look(engine);
    // Each monster gone was killed, or cost a heart on its way out at the bottom.
    Check(watch.gone() <= KillsSoFar() + CheckHeart::myheart);
    const std::string_view end = app::RoundEnd(engine);
    if (end == "cleared") Check(ClearEarned(engine, spawner.get()));
    ended = end != "running";
  };
  eng::MemoryPrefs prefs;
  const app::RunResult result = app::Play(settings, resources, prefs);
  Check(result.endFrame > 0);
}

}  // namespace fuzz
