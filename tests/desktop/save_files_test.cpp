// The save on a real disk: who may read it, links planted beside it or in its place, leftovers
// of cut-off writes, a save that cannot be written, and a second copy of the game on it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "common/disk_files.h"
#include "common/save_on_disk.h"
#include "platform/log.h"

namespace {

class SaveFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "tt-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/prefs.txt";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  static mode_t ModeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  }
  static bool IsLink(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
  }
  int FilesInFolder() const {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++n;
    return n;
  }

  app::DiskFiles disk_;
  std::string folder_;
  std::string path_;
};

TEST_F(SaveFiles, NewFilesAndFoldersAreTheUsersAloneAndAChosenModeIsKept) {
  const std::string nested = folder_ + "/a/b";
  ASSERT_TRUE(app::EnsureFolder(nested));
  EXPECT_EQ(ModeOf(folder_ + "/a"), 0700u);
  EXPECT_EQ(ModeOf(nested), 0700u);
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, "one"));
  EXPECT_EQ(ModeOf(path_), 0600u);

  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, "two"));
  EXPECT_EQ(ModeOf(path_), 0640u);
  EXPECT_EQ(disk_.Read(path_), "two");
  EXPECT_EQ(FilesInFolder(), 2) << "no temporary file is left";
}

// A link planted where an older build put its temporary file is never written through.
TEST_F(SaveFiles, PlantedLinkBesideTheSaveIsNotFollowed) {
  const std::string victim = folder_ + "/victim";
  ASSERT_TRUE(disk_.ReplaceAtomically(victim, "precious"));
  ASSERT_EQ(symlink(victim.c_str(), (path_ + ".tmp").c_str()), 0);
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, "save"));
  EXPECT_EQ(disk_.Read(victim), "precious");
  EXPECT_EQ(disk_.Read(path_), "save");
}

TEST_F(SaveFiles, SaveThatIsALinkIsWrittenThroughAndStaysALink) {
  ASSERT_TRUE(app::EnsureFolder(folder_ + "/real"));
  const std::string target = folder_ + "/real/prefs.txt";
  ASSERT_EQ(symlink("real/prefs.txt", path_.c_str()), 0);  // dangling until the first save
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, "first"));
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, "second"));
  EXPECT_TRUE(IsLink(path_));
  EXPECT_EQ(disk_.Read(target), "second");

  const std::string loop = folder_ + "/loop";
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  EXPECT_FALSE(disk_.ReplaceAtomically(loop, "x"));
  EXPECT_TRUE(IsLink(loop));
}

TEST_F(SaveFiles, OpeningTheSaveRemovesOnlyLeftoversOfCutOffWrites) {
  for (const char* name : {"prefs.txt.tmp-Ab12Cd", "prefs.txt.tmp-zz", "other.txt.tmp-Ab12Cd"}) {
    std::FILE* f = std::fopen((folder_ + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  app::SaveOnDisk save(disk_, path_);
  EXPECT_FALSE(disk_.Exists(path_ + ".tmp-Ab12Cd"));
  EXPECT_TRUE(disk_.Exists(path_ + ".tmp-zz"));
  EXPECT_TRUE(disk_.Exists(folder_ + "/other.txt.tmp-Ab12Cd"));
}

// Here a file stands where the save's folder should be, as a full disk or a read-only folder
// would refuse it: the game goes on, warns once, and the first write that can go through saves.
TEST_F(SaveFiles, SaveThatCannotBeWrittenIsRetriedAndLoggedOnce) {
  const std::string blocked = folder_ + "/blocked";
  ASSERT_TRUE(disk_.ReplaceAtomically(blocked, "in the way"));
  eng::LogCapture log;
  app::SaveOnDisk save(disk_, blocked + "/prefs.txt");
  save.prefs().SetInt("Level1", 3);
  for (int frame = 0; frame < 5; ++frame) save.prefs().EndFrame();
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains("will retry"));

  ASSERT_EQ(std::remove(blocked.c_str()), 0);
  ASSERT_TRUE(app::EnsureFolder(blocked));
  save.prefs().EndFrame();
  EXPECT_EQ(disk_.Read(blocked + "/prefs.txt"), "tombthumper-prefs 1\nLevel1\t3\n");
}

TEST_F(SaveFiles, SecondCopyOnOneSavePlaysWithoutSavingAndSaysSo) {
  auto first = std::make_unique<app::SaveOnDisk>(disk_, folder_ + "/new/prefs.txt");
  first->prefs().SetInt("Level1", 3);
  first->prefs().Save();
  {
    eng::LogCapture log;
    app::SaveOnDisk second(disk_, folder_ + "/new/prefs.txt");
    EXPECT_FALSE(second.saving());
    EXPECT_TRUE(log.Contains("plays on without saving"));
    EXPECT_EQ(second.prefs().GetInt("Level1", 0), 3) << "it still plays from the save";
    second.prefs().SetInt("Level1", 1);
    second.prefs().Save();
  }
  first->prefs().SetInt("Level2", 2);
  first->prefs().Save();
  first.reset();
  app::SaveOnDisk third(disk_, folder_ + "/new/prefs.txt");
  EXPECT_TRUE(third.saving()) << "the lock goes with the copy that held it";
  EXPECT_EQ(third.prefs().GetInt("Level1", 0), 3);
  EXPECT_EQ(third.prefs().GetInt("Level2", 0), 2);
}

}  // namespace
