// Recordings of rounds: a recorded round plays back to the same state at every frame, survives
// its file, text and link forms, and is refused when it is damaged, from other rules or data, or
// does not end as it claims.
#include "common/run_recording.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/data_version.h"
#include "common/disk_files.h"
#include "common/play_run.h"
#include "common/run_check.h"
#include "common/run_files.h"
#include "common/run_packing.h"
#include "common/state_hash.h"
#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "progress/daily_round.h"

namespace {

// A level and seed whose arrival offers the lucky gift.
constexpr int kGiftLevel = 10;
constexpr std::uint64_t kGiftSeed = 7;

// Record plays a round and hashes the state after each frame; Watch plays the recording back and
// hashes in the same way. Comparing the two lists checks the number of frames as well as the state
// at each, so a playback that strays for a single frame fails even if it ends with the right
// score.
class Recordings : public ::testing::Test {
 protected:
  // A player's save, so that a round starts from more than a fresh one.
  static void FillSave(eng::MemoryPrefs& save) {
    save.SetInt("CurrentLevel", 40);
    save.SetInt("countMeat", 1);
    save.SetInt("countBomb", 7);
    save.SetInt("Level3", 2);
    save.SetInt("BtbSoundInt", 1);
    save.SetInt("Object0", 499);
  }

  // Plays `settings`, recording it, with the state hash of every frame.
  app::RunRecording Record(app::RunSettings settings, std::vector<std::uint64_t>& hashes) {
    // Each call starts from its own save, so nothing one round writes can reach the next.
    eng::MemoryPrefs save;
    FillSave(save);
    app::RunRecording run;
    settings.record = &run;
    settings.afterFrame = [&](const eng::Engine& engine) {
      // StateHash takes an engine it may change while the callback hands out a const one, hence
      // the cast. The save is hashed too, so a difference in what the round stores also counts.
      hashes.push_back(app::StateHash(const_cast<eng::Engine&>(engine), save));
    };
    app::Play(settings, resources, save);
    return run;
  }

  // The save is rebuilt from the pairs in the recording and not by FillSave. A recording that left
  // out something the round started from would therefore play back to other hashes.
  std::vector<std::uint64_t> Watch(const app::RunRecording& run) {
    eng::MemoryPrefs save;
    for (const auto& [key, value] : run.save) save.SetInt(key, value);
    std::vector<std::uint64_t> hashes;
    // No scene, level or seed is given: the recording itself has to supply them.
    app::Play({.watch = &run,
               .afterFrame =
                   [&](const eng::Engine& engine) {
                     hashes.push_back(app::StateHash(const_cast<eng::Engine&>(engine), save));
                   }},
              resources, save);
    return hashes;
  }

  // For tests that need a recording but not the hashes of its frames, which are dropped here.
  app::RunRecording Recorded(std::string_view scene, int level, std::uint64_t seed) {
    std::vector<std::uint64_t> hashes;
    return Record({.scene = scene, .level = level, .seed = seed, .autoplay = true}, hashes);
  }

  // Members are made in the order they are declared, and resources is built from files, so files
  // has to come first.
  app::DiskFiles files;
  eng::FolderResources resources{files, TT_DATA_DIR};
};

TEST_F(Recordings, EachModePlaysBackToTheSameStateAtEveryFrame) {
  const struct {
    std::string_view scene;
    int level;
    std::uint64_t seed;
    app::RunRecording::Mode mode;
  } kRounds[] = {{scenes::kLevel, 9, 4, app::RunRecording::Mode::Level},
                 {scenes::kSurvival, 1, 5, app::RunRecording::Mode::Survival},
                 {scenes::kTimeMode, 1, 6, app::RunRecording::Mode::TimeRush}};
  for (const auto& round : kRounds) {
    SCOPED_TRACE(round.scene);
    std::vector<std::uint64_t> played;
    const app::RunRecording run = Record(
        {.scene = round.scene, .level = round.level, .seed = round.seed, .autoplay = true}, played);
    EXPECT_EQ(run.mode, round.mode);
    // The round must have come to an end of its own and not merely have been cut off while still
    // going.
    EXPECT_NE(run.end, "running");
    EXPECT_GT(run.events.size(), 10u);  // the player touched the round
    // The callback adds one hash a frame, so the recording's own count must equal the length of
    // the list.
    EXPECT_EQ(run.frames, static_cast<std::int64_t>(played.size()));
    EXPECT_EQ(Watch(run), played);
    // CheckRun plays the recording once more by itself, so its verdict does not lean on Watch.
    const app::RunCheck check = app::CheckRun(run, resources);
    EXPECT_EQ(check.verdict, app::RunCheck::Verdict::Matches) << check.why;
    EXPECT_EQ(check.summary.score, run.score);
  }
}

// Less motion stills the shake of a lost heart, and so where the camera stands: the device's
// wish goes with the recording, and playing it back without the wish would play otherwise.
TEST_F(Recordings, TheDevicesWishForLessMotionIsPlayedBack) {
  std::vector<std::uint64_t> played;
  const app::RunRecording run = Record({.scene = scenes::kSurvival,
                                        .seed = 3,
                                        .player = app::HumanProfileNamed("casual"),
                                        .lessMotion = true},
                                       played);
  // This stops the test when it fails, because without lost hearts there is no shake and the last
  // comparison would have nothing to show.
  ASSERT_EQ(run.end, "lost");  // every heart lost, each with its shake
  EXPECT_TRUE(run.lessMotion);
  // Going through the encoded form checks that the wish is stored, not just held in memory.
  const app::RunRecording read = *app::DecodeRun(app::EncodeRun(run)).run;
  EXPECT_EQ(Watch(read), played);
  app::RunRecording without = read;
  // Only this flag differs between the two playbacks. Were it ignored, the equality above could
  // still hold, but this inequality would fail.
  without.lessMotion = false;
  EXPECT_NE(Watch(without), played);
}

// Only an arrival at a level may offer the lucky gift: a round begun by Restart or Retry says so
// in its recording, and is played back as one.
TEST_F(Recordings, ARestartedRoundIsPlayedBackAsOne) {
  std::vector<std::uint64_t> played;
  const app::RunRecording arrival = Record(
      {.scene = scenes::kLevel, .level = kGiftLevel, .seed = kGiftSeed, .autoplay = true}, played);
  EXPECT_FALSE(arrival.restart);
  app::RunRecording restarted = *app::DecodeRun(app::EncodeRun(arrival)).run;
  // The unchanged copy must play back the same first, so that the difference found below can only
  // come from the restart flag.
  EXPECT_EQ(Watch(restarted), played);
  restarted.restart = true;
  EXPECT_TRUE(app::DecodeRun(app::EncodeRun(restarted)).run->restart);
  EXPECT_NE(Watch(restarted), played) << "the gift offered on arrival is not offered after Restart";
}

TEST_F(Recordings, ARoundOfTimeRushFitsInAFewKilobytes) {
  const app::RunRecording run = Recorded(scenes::kTimeMode, 1, 3);
  // The lower bound gives the size limit its meaning, as a round that ended early would be small
  // anyway. More than 5,400 frames in under 4,000 bytes is less than one byte a frame.
  EXPECT_GT(run.frames, 90 * 60);
  EXPECT_LT(app::PackRun(run).size(), 4000u);
}

TEST_F(Recordings, SurvivesItsPackedTextAndLinkForms) {
  const app::RunRecording run = Recorded(scenes::kLevel, 5, 2);
  EXPECT_EQ(app::DecodeRun(app::EncodeRun(run)).run, run);
  EXPECT_EQ(app::UnpackRun(app::PackRun(run)).run, run);
  const std::string text = app::RunText(run);
  // Letters, digits, hyphen and underscore need no escaping in a link, nor quotes in a shell
  // command, which the runner test below relies on.
  EXPECT_EQ(
      text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
      std::string::npos);
  EXPECT_EQ(app::RunFromText(text).run, run);
  // The blank in front, the line break behind and all of the link up to its run= part must be
  // passed over, as when a player pastes it.
  EXPECT_EQ(app::RunFromText(" https://example.org/play/#run=" + text + "\n").run, run);
}

TEST_F(Recordings, OtherRulesOrDataAreRefusedUnplayed) {
  const app::RunRecording run = Recorded(scenes::kLevel, 2, 2);
  app::RunRecording other_data = run;
  // Flipping the lowest bit is the smallest change there is, so the hash has to match exactly.
  other_data.dataHash ^= 1;
  app::RunRecording other_rules = run;
  other_rules.rulesVersion += 1;
  for (const app::RunRecording& other : {other_data, other_rules}) {
    const app::RunCheck check = app::CheckRun(other, resources);
    EXPECT_EQ(check.verdict, app::RunCheck::Verdict::OtherVersion);
    EXPECT_FALSE(check.why.empty());
    // Zero frames in the summary shows that the recording was turned away before any of it was
    // played.
    EXPECT_EQ(check.summary.frames, 0);
  }
}

TEST_F(Recordings, AClaimThePlayDoesNotBearOutDoesNotMatch) {
  app::RunRecording run = Recorded(scenes::kLevel, 2, 2);
  // The rules version and data hash are left alone, so the recording gets past those checks and is
  // played; only the claimed score is then wrong, by 100.
  run.score += 100;
  const app::RunCheck check = app::CheckRun(run, resources);
  EXPECT_EQ(check.verdict, app::RunCheck::Verdict::DoesNotMatch);
  EXPECT_NE(check.why.find("does not match"), std::string::npos);
}

TEST_F(Recordings, MalformedInputIsRefusedWithAReason) {
  // A good recording in both forms is the source of the damaged ones, so that each of those is
  // wrong in one way only.
  const std::string bytes = app::EncodeRun(Recorded(scenes::kLevel, 1, 1));
  const std::string packed = app::PackRun(*app::DecodeRun(bytes).run);
  // The decoding is done while this table is built, and the loop below only looks at the results.
  // In the damaged packed case, seven letters replace bytes 2 to 8, so the length stays the same;
  // in the case of another format, only the first six bytes are replaced.
  const struct {
    const char* what;
    app::DecodedRun decoded;
  } kCases[] = {
      {"empty", app::DecodeRun("")},
      {"not a recording", app::DecodeRun("hello, world")},
      {"cut short", app::DecodeRun(bytes.substr(0, bytes.size() - 3))},
      {"bytes left over", app::DecodeRun(bytes + "x")},
      {"another format", app::DecodeRun("TTRUN\x09" + bytes.substr(6))},
      {"too large", app::DecodeRun(std::string(app::RunRecording::kLargest + 1, 'T'))},
      {"packed, cut short", app::UnpackRun(packed.substr(0, packed.size() / 2))},
      {"packed, damaged", app::UnpackRun(packed.substr(0, 2) + "garbage" + packed.substr(9))},
      {"a text with other characters", app::RunFromText("abc+/def")},
      {"an empty link", app::RunFromText("https://example.org/#run=")},
      {"a text too large", app::RunFromText(std::string(6 << 20, 'A'))},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // A refusal has two halves: there is no run, and there is a reason to show.
    EXPECT_FALSE(c.decoded.run);
    EXPECT_FALSE(c.decoded.error.empty());
  }
}

TEST_F(Recordings, AnInflatedBombIsStoppedAtTheLimit) {
  // A few kilobytes that would unpack to far more than any recording can be.
  const std::string zeros(app::RunRecording::kLargest * 2, '\0');
  // compressBound gives the most room compress2 can need. compress2 then sets size to the length
  // really written, and the resize below cuts the unused tail off.
  uLongf size = compressBound(static_cast<uLong>(zeros.size()));
  std::string bomb(size, '\0');
  compress2(reinterpret_cast<Bytef*>(bomb.data()), &size,
            reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uLong>(zeros.size()), 9);
  bomb.resize(size);
  // The packed input must itself be small, so that what gets it refused is the size it would
  // unpack to.
  ASSERT_LT(bomb.size(), 65536u);
  const app::DecodedRun decoded = app::UnpackRun(bomb);
  EXPECT_FALSE(decoded.run);
  EXPECT_NE(decoded.error.find("damaged"), std::string::npos);
}

// The exit status of `command`, and its standard output in `out`.
int StatusOf(const std::string& command, std::string& out) {
  out.clear();
  // popen hands the command to a shell, so callers quote their paths. Error output is thrown away
  // to keep it out of the text that is compared.
  std::FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return -1;
  // fgets takes at most 511 characters at a time; a longer line comes in pieces that are joined
  // again in out.
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // pclose waits for the command and returns a wait status, which holds an exit code only if the
  // command exited by itself. One killed by a signal gives -1, the same as a pipe that could not
  // be opened.
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(Recordings, TheRunnerChecksARecordingAsAScoreServiceWould) {
  // mkdtemp writes the new name over the six X characters in place, so it needs a string it may
  // change.
  std::string pattern = ::testing::TempDir() + "tt_recordings_XXXXXX";
  const std::string dir = std::string(mkdtemp(pattern.data())) + "/";
  const std::string sim = "'" TT_SIM_BINARY "' --json ";
  std::string played, watched;
  // Every later step reads the file recorded here, so the test stops if this fails.
  ASSERT_EQ(
      StatusOf(sim + "--mode timerush --seed 4 --autoplay --frames 900 --record '" + dir + "run'",
               played),
      0);
  EXPECT_EQ(StatusOf(sim + "--watch '" + dir + "run'", watched), 0);
  // Watching must print the very same JSON as playing did, not just succeed.
  EXPECT_EQ(watched, played);

  // The runner writes the packed form, so the file is read as binary and given to UnpackRun.
  std::ifstream packed(dir + "run", std::ios::binary);
  const app::RunRecording run =
      *app::UnpackRun(std::string{std::istreambuf_iterator<char>(packed), {}}).run;
  EXPECT_EQ(StatusOf(sim + "--watch " + app::RunText(run), watched), 0) << "its text";
  app::RunRecording other = run;
  other.dataHash ^= 1;
  app::RunRecording claimed = run;
  claimed.score += 1;
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // runner opens it.
  std::ofstream(dir + "damaged") << "TTRUN garbage";
  // Status 1 stands for input that cannot be read as a recording, 4 for one made with other data,
  // and 5 for one whose claim the play does not bear out, here by a single point.
  const struct {
    std::string watched;
    int status;
  } kCases[] = {{"'" + dir + "damaged'", 1},
                {"no-such-file-nor-text", 1},
                {app::RunText(other), 4},
                {app::RunText(claimed), 5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(StatusOf(sim + "--watch " + c.watched, watched), c.status);
  }

  // A day's daily round, recorded as one and checked.
  ASSERT_EQ(StatusOf(sim + "--daily 2026-12-26 --autoplay --frames 120 --record '" + dir + "daily'",
                     played),
            0);
  const app::DecodedRun daily = app::LoadRun(dir + "daily");
  ASSERT_TRUE(daily.run) << daily.error;
  EXPECT_EQ(daily.run->mode, app::RunRecording::Mode::Daily);
  // The date given on the command line is day 20813, and the seed has to be the one that day
  // yields.
  EXPECT_EQ(daily.run->day, 20813);
  EXPECT_EQ(daily.run->seed, DailyRound::SeedOf(20813));
  EXPECT_EQ(StatusOf(sim + "--watch '" + dir + "daily'", watched), 0);
  EXPECT_EQ(watched, played);
  std::filesystem::remove_all(dir);
}

}  // namespace
