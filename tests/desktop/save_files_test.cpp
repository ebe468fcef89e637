// The save on a real disk: who may read it, links planted beside it or in its place, leftovers
// of cut-off writes, what is not a save file at its place or at its lock's, and a second copy
// of the game on it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/disk_files.h"
#include "common/save_on_disk.h"
#include "platform/log.h"

namespace {

// Each test works in a fresh temporary folder that is removed afterwards. path_ only names the
// save; nothing exists there until a test or the code it calls creates it.
class SaveFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "tt-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/prefs.txt";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Follows links and returns 0 when there is nothing to look at. The mask drops the file type and
  // keeps the permission bits with setuid, setgid and sticky.
  static mode_t ModeOf(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  }
  // Uses lstat to look at the link itself, so a dangling link or one that leads to itself still
  // counts.
  static bool IsLink(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
  }
  // Every entry under the folder, with its kind and content (a link's target), to tell that
  // nothing changed; an empty lock file, which holds nothing, is left out.
  std::map<std::string, std::string> Listing() const {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_)) {
      const std::string name = entry.path().string();
      if (name.ends_with(".lock") && entry.is_regular_file() && entry.file_size() == 0) continue;
      // Links must be tested first, because is_regular_file follows them and would record the
      // target's content instead of the link.
      if (entry.is_symlink()) {
        entries[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
      } else if (entry.is_regular_file()) {
        entries[name] = app::DiskFiles().Read(name).value_or("<unreadable>");
      } else {
        // A FIFO is noted as "other" without being opened, since opening one to read would wait
        // for a writer.
        entries[name] = entry.is_directory() ? "folder" : "other";
      }
    }
    return entries;
  }
  // The lock files under the folder.
  std::set<std::string> LockFiles() const {
    // Listing skips empty lock files, so a newly made one would go unnoticed there; this set
    // catches it by name.
    std::set<std::string> locks;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_))
      if (entry.path().string().ends_with(".lock")) locks.insert(entry.path().string());
    return locks;
  }
  // Counts direct entries only, folders included, without going into them.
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

  // 0640 differs from the 0600 a new file gets, so finding it after the next replacement shows
  // that the mode was carried over.
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, "two"));
  EXPECT_EQ(ModeOf(path_), 0640u);
  EXPECT_EQ(disk_.Read(path_), "two");
  // The two entries are the folder `a` and the save; `b` lies deeper and is not counted.
  EXPECT_EQ(FilesInFolder(), 2) << "no temporary file is left";
}

// A link planted where an older build put its temporary file is never written through.
TEST_F(SaveFiles, PlantedLinkBesideTheSaveIsNotFollowed) {
  // If the new content went through the fixed `.tmp` name, it would end up in this file and
  // replace "precious".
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
  // The relative target is resolved from the link's own folder. As it does not exist yet, the
  // first save has to create it through the link, and the second has to replace it without
  // replacing the link.
  ASSERT_EQ(symlink("real/prefs.txt", path_.c_str()), 0);  // dangling until the first save
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, "first"));
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, "second"));
  EXPECT_TRUE(IsLink(path_));
  EXPECT_EQ(disk_.Read(target), "second");

  // A link to itself never resolves to a file, so the write must fail and leave the link standing.
  const std::string loop = folder_ + "/loop";
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  EXPECT_FALSE(disk_.ReplaceAtomically(loop, "x"));
  EXPECT_TRUE(IsLink(loop));
}

TEST_F(SaveFiles, OpeningTheSaveRemovesOnlyLeftoversOfCutOffWrites) {
  // Only the first name is the save's own name followed by a six-character ending. The second has
  // an ending of two characters and the third belongs to another file, so both must stay.
  for (const char* name : {"prefs.txt.tmp-Ab12Cd", "prefs.txt.tmp-zz", "other.txt.tmp-Ab12Cd"}) {
    std::FILE* f = std::fopen((folder_ + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  // Constructing the object is enough to clean up; nothing is saved here.
  app::SaveOnDisk save(disk_, path_);
  EXPECT_FALSE(disk_.Exists(path_ + ".tmp-Ab12Cd"));
  EXPECT_TRUE(disk_.Exists(path_ + ".tmp-zz"));
  EXPECT_TRUE(disk_.Exists(folder_ + "/other.txt.tmp-Ab12Cd"));
}

// What stands at the save's place, or at its lock's, keeps this copy from saving: it plays on
// from what it could read, says why once, raises the trouble for the player's notice, and
// leaves everything there as it was, making no lock file. Devices are only looked at: a fault
// here must not be able to replace one.
TEST_F(SaveFiles, SavePlacesThatAreNotASaveFileAreLeftAlone) {
  struct Case {
    const char* name;
    // Receives the emptied folder, puts the obstacle in it and returns the path to open as the
    // save.
    std::function<std::string(const std::string& folder)> plant;  // the save's path
    const char* says;
    eng::SaveTrouble trouble;
    bool device = false;  // looked at only
  };
  // One byte over the limit, the smallest size that must be refused. A row below captures it by
  // reference, so it has to outlive the table.
  const std::string big(app::DiskFiles::kLargestFile + 1, 'x');
  // The rows form two groups. In the first six the path itself leads to something that is not a
  // save, which gives kNotASave; in the last three the folder or the lock cannot be used, which
  // gives kCannotWrite.
  const std::vector<Case> cases = {
      {"a device", [](const std::string&) { return std::string("/dev/zero"); }, "a device",
       eng::SaveTrouble::kNotASave, true},
      {"a link to a device",
       [](const std::string& f) {
         symlink("/dev/null", (f + "/prefs.txt").c_str());
         return f + "/prefs.txt";
       },
       "a device", eng::SaveTrouble::kNotASave, true},
      {"a FIFO",
       [](const std::string& f) {
         mkfifo((f + "/prefs.txt").c_str(), 0600);
         return f + "/prefs.txt";
       },
       "a FIFO", eng::SaveTrouble::kNotASave},
      {"a folder",
       [](const std::string& f) {
         mkdir((f + "/prefs.txt").c_str(), 0700);
         return f + "/prefs.txt";
       },
       "a folder", eng::SaveTrouble::kNotASave},
      {"a file larger than a save",
       [&big](const std::string& f) {
         app::DiskFiles().ReplaceAtomically(f + "/prefs.txt", big);
         return f + "/prefs.txt";
       },
       "larger than 4 MiB", eng::SaveTrouble::kNotASave},
      {"a link to a file that is not a save",
       [](const std::string& f) {
         app::DiskFiles().ReplaceAtomically(f + "/notes.txt", "my notes\n");
         symlink("notes.txt", (f + "/prefs.txt").c_str());
         return f + "/prefs.txt";
       },
       "leads to a file that is not a save", eng::SaveTrouble::kNotASave},
      {"a file where the folder should be",
       [](const std::string& f) {
         // The path goes through a regular file, so neither the save nor its lock can be created
         // below it.
         app::DiskFiles().ReplaceAtomically(f + "/blocked", "in the way");
         return f + "/blocked/prefs.txt";
       },
       "cannot be locked", eng::SaveTrouble::kCannotWrite},
      {"a link planted at the lock",
       [](const std::string& f) {
         // The victim's content is part of the listing taken before opening, so a write through
         // the planted lock link would show up as a difference.
         app::DiskFiles().ReplaceAtomically(f + "/victim", "precious");
         symlink("victim", (f + "/prefs.txt.lock").c_str());
         return f + "/prefs.txt";
       },
       "cannot be locked", eng::SaveTrouble::kCannotWrite},
      {"a folder planted at the lock",
       [](const std::string& f) {
         mkdir((f + "/prefs.txt.lock").c_str(), 0700);
         return f + "/prefs.txt";
       },
       "cannot be locked", eng::SaveTrouble::kCannotWrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each row from an empty folder; otherwise the obstacle of the row before would still
    // be in place.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directory(folder_);
    const std::string path = c.plant(folder_);
    // Both snapshots are taken after planting and before opening, so they hold the obstacle and
    // nothing made by SaveOnDisk.
    const auto before = Listing();
    const auto locks_before = LockFiles();
    // Must exist before the save is opened, because the one expected message is logged during
    // construction.
    eng::LogCapture log;
    app::SaveOnDisk save(disk_, path);
    EXPECT_FALSE(save.saving());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(c.says)) << log.lines()[0];
    // Compares the whole value, so a second trouble raised beside the expected one fails too.
    EXPECT_EQ(save.prefs().troubles(), static_cast<unsigned>(c.trouble));
    EXPECT_EQ(LockFiles(), locks_before) << "no lock made for what is not a save";
    // Stops before the writes below, so a device is never the target of a save.
    if (c.device) continue;
    // Makes a change first, so that Save has something it could write.
    save.prefs().SetInt("Level1", 3);
    save.prefs().Save();
    EXPECT_EQ(Listing(), before) << "nothing written or replaced";
  }
}

TEST_F(SaveFiles, SecondCopyOnOneSavePlaysWithoutSavingAndSaysSo) {
  // Held by pointer so that the first copy can be closed in the middle of the test. Its folder
  // `new` does not exist beforehand.
  auto first = std::make_unique<app::SaveOnDisk>(disk_, folder_ + "/new/prefs.txt");
  first->prefs().SetInt("Level1", 3);
  first->prefs().Save();
  const auto saved = disk_.Read(folder_ + "/new/prefs.txt");
  {
    eng::LogCapture log;
    app::SaveOnDisk second(disk_, folder_ + "/new/prefs.txt");
    EXPECT_FALSE(second.saving());
    EXPECT_TRUE(log.Contains("plays on without saving"));
    EXPECT_EQ(second.prefs().GetInt("Level1", 0), 3) << "it still plays from the save";
    // Differs from the stored 3, so a write by this copy would change the file.
    second.prefs().SetInt("Level1", 1);
    second.prefs().Save();
    EXPECT_EQ(disk_.Read(folder_ + "/new/prefs.txt"), saved) << "the second copy wrote nothing";
  }
  // The first copy must still be able to save after the second has come and gone.
  first->prefs().SetInt("Level2", 2);
  first->prefs().Save();
  // Closes the first copy before the third opens; while it lives, the third would be refused like
  // the second.
  first.reset();
  app::SaveOnDisk third(disk_, folder_ + "/new/prefs.txt");
  EXPECT_TRUE(third.saving()) << "the lock goes with the copy that held it";
  // Level1 is still 3 and not the second copy's 1, and Level2 shows that the first copy's later
  // save reached the disk.
  EXPECT_EQ(third.prefs().GetInt("Level1", 0), 3);
  EXPECT_EQ(third.prefs().GetInt("Level2", 0), 2);
}

}  // namespace
