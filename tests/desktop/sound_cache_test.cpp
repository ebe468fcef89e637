#include "desktop/sound_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/sound_bank.h"

namespace tt_app_test {
namespace {

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A kept clip reads back as it was made, and never when any part of it is off.
TEST(SoundCacheTest, AKeptClipReadsBackWholeOrNotAtAll) {
  app::Pcm pcm;
  pcm.samples = {0, 1, -1, 32767, -32767, 258};
  const std::string kept = desktop::KeptClip(pcm, "1/click");
  const std::optional<app::Pcm> back = desktop::ReadKeptClip(kept, "1/click");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->samples, pcm.samples);
  std::string flipped = kept;
  flipped.back() ^= 1;
  struct Case {
    const char* what;
    std::string bytes;
    const char* key;
  };
  const Case cases[] = {
      {"a sample changed", flipped, "1/click"},
      {"cut short", kept.substr(0, kept.size() - 2), "1/click"},
      {"half a sample more", kept + "x", "1/click"},
      {"another version", kept, "2/click"},
      {"another clip", kept, "1/star"},
      {"no head", "", "1/click"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(desktop::ReadKeptClip(c.bytes, c.key));
  }
}

// The first start makes the clip and keeps it; a later one reads it; a damaged file is made
// again, said in a note.
TEST(SoundCacheTest, ClipsAreKeptReadAndMadeAgainWhenDamaged) {
  const std::string folder = testing::TempDir() + "/tt_sound_cache";
  std::remove((folder + "/click.clip").c_str());
  const desktop::SoundCache cache(folder);
  const app::Pcm made = app::Synthesize("click");
  std::vector<std::string> notes;
  EXPECT_EQ(cache.Clip("click", notes).samples, made.samples);
  const std::string kept = Bytes(folder + "/click.clip");
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(cache.Clip("click", notes).samples, made.samples);
  EXPECT_TRUE(notes.empty());
  std::string damaged = kept;
  damaged[damaged.size() / 2] ^= 0x40;
  std::ofstream(folder + "/click.clip", std::ios::binary) << damaged;
  EXPECT_EQ(cache.Clip("click", notes).samples, made.samples);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("click.clip"), std::string::npos);
  EXPECT_EQ(Bytes(folder + "/click.clip"), kept);
}

}  // namespace
}  // namespace tt_app_test
