// What the fuzz targets remember of the sets of values they played: whether each is new, and
// no more than a hash of it, so a long run of long keys keeps memory flat.
#include "fuzz/played_sets.h"

#include <gtest/gtest.h>

#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

TEST(PlayedSets, EachSetIsNewOnceAndItsTextIsNotKept) {
  fuzz::PlayedSets played;
  EXPECT_TRUE(played.Insert("1 0 0 0.5 0.5;"));
  EXPECT_FALSE(played.Insert("1 0 0 0.5 0.5;"));
  EXPECT_TRUE(played.Insert("2 0 0 0.5 0.5;"));
#if defined(__GLIBC__) && !defined(TT_SANITIZE)  // the sanitizers keep a heap of their own
  constexpr int kKeys = 512;
  std::string key(std::size_t{1} << 16, ';');  // 32 MB of keys in all
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 0; i < kKeys; ++i) {
    key.replace(0, 8, std::to_string(10'000'000 + i));
    EXPECT_TRUE(played.Insert(key));
  }
  EXPECT_LT(mallinfo2().uordblks - before, std::size_t{1} << 20);
#endif
}

}  // namespace
