// The burrowing bosses as shipped, at every wave speed the shipped levels that send bosses can
// draw (their final waves' included): each comes up, from its lowest burrow or landing, on the
// screen and with time left for a finger to catch it before it reaches the round controller.
#include <set>
#include <string>

#include "core/tags.h"
#include "monsters/cap_yellow_boss.h"
#include "monsters/ghosts_boss.h"
#include "platform/camera.h"
#include "play/check_heart.h"
#include "scenes/field_layout.h"
#include "scenes/round_ui.h"
#include "support/play_fixture.h"
#include "waves/level_manager.h"

namespace {

constexpr float kLeastSecondsToTouch = 0.5f;

class BurrowMargin : public tt_test::PlayFixture {
 protected:
  // Every speed a wave of a shipped level with boss followers can walk at; the final wave walks
  // one faster. A boss frequency of 2 or less sends no boss.
  std::set<int> ShippedSpeeds() {
    std::set<int> speeds;
    auto& reader = engine.CreateObject("Reader").AddComponent<LevelManager>();
    for (int level = 1; level <= round_ui::kLastLevel; ++level) {
      EXPECT_TRUE(reader.LoadDataFromResources(level)) << level;
      if (reader.limitRandomBossInt <= 2) continue;
      for (int s = reader.minSpeedInt; s < std::max(reader.maxSpeedInt, reader.minSpeedInt + 1);
           ++s) {
        speeds.insert(s);
        speeds.insert(s + 1);
      }
    }
    return speeds;
  }

  struct Outcome {
    bool surfaced = false;
    float surfacedY = 0;
    float secondsToTouch = 0;  // from coming up to costing a heart
  };

  // Releases `boss` on the top row at `speed` with its burrow height (and a ghost's landing)
  // scripted, and watches it come up and walk on into the round controller.
  Outcome Watch(const eng::Template& boss, int speed, int height, bool ghost) {
    CheckHeart::myheart = 0;
    SetWaveSpeed(speed);
    engine.random().ScriptInts({height});
    if (ghost) engine.random().ScriptFloats({0, GhostsBOSS::kJumpMinY});
    eng::GameObject& o = *engine.Instantiate(boss, {0, field::kGridFirstRowY, 0}, 0);
    const eng::ObjectRef ref = &o;
    const std::string surfaced_tag = o.tag();
    Outcome out;
    float up_at = 0;
    for (float t = 0; ref && CheckHeart::myheart == 0 && t < 30; t += kFrame) {
      Frames(1);
      const auto& b = *o.GetComponent<CapYellowBOSS>();
      const bool up = b.isPosition && o.tag() == surfaced_tag && !(ghost && b.isShow);
      if (up && !out.surfaced) {
        out.surfaced = true;
        out.surfacedY = o.position().y;
        up_at = t;
      }
      out.secondsToTouch = t - up_at;
    }
    if (ref) engine.RemoveNow(o);
    return out;
  }
};

TEST_F(BurrowMargin, EveryBurrowerComesUpInReachAtEveryShippedSpeed) {
  const std::set<int> speeds = ShippedSpeeds();
  ASSERT_FALSE(speeds.empty());
  const float screen_top = engine.MainCamera()->orthographicSize;
  int burrowers = 0;
  for (const eng::Template& boss : templates::BuildMonsterSet(tuning()).bosses) {
    eng::GameObject& probe = *engine.Instantiate(boss, {0, 20, 0}, 0);
    const auto* b = probe.GetComponent<CapYellowBOSS>();
    const bool ghost = probe.GetComponent<GhostsBOSS>() != nullptr;
    const int min_value = b ? b->minValue : 0;
    const int max_value = b ? b->maxValue : 0;
    const std::string name = probe.name();
    engine.RemoveNow(probe);
    if (!b) continue;
    ++burrowers;
    float least = 1e9f;
    for (int speed : speeds)
      for (int height = min_value; height < max_value; ++height) {
        SCOPED_TRACE(name + " at speed " + std::to_string(speed) + ", height " +
                     std::to_string(height));
        const Outcome out = Watch(boss, speed, height, ghost);
        ASSERT_TRUE(out.surfaced) << "still underground when it reached the round controller";
        EXPECT_LT(out.surfacedY, screen_top);
        EXPECT_GE(out.secondsToTouch, kLeastSecondsToTouch);
        least = std::min(least, out.secondsToTouch);
      }
    RecordProperty(name + "_least_seconds_to_touch", std::to_string(least));
  }
  EXPECT_GE(burrowers, 3);  // the yellow and red caps and the ghost
}

}  // namespace
