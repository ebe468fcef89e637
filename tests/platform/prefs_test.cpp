/*
 * Checks the stores of named integers: `MemoryPrefs`, and `FilePrefs`, which keeps its values in a
 * text file. A store loads the file, `SetInt` changes values in memory, and `EndFrame` or `Save`
 * writes the file if something changed; a second store loaded from the same files then shows what
 * was really kept. Most tests use `MemoryFiles`, which counts writes and can be told to fail them,
 * while the last ones use `DiskFiles` in a temporary folder. `LogCapture` gathers the warnings, so
 * it has to be made before the step that should or should not warn.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/disk_files.h"
#include "platform/file_prefs.h"
#include "platform/log.h"
#include "support/memory_files.h"

namespace eng {
namespace {

using app::DiskFiles;
using tt_test::MemoryFiles;
using Values = std::map<std::string, int, std::less<>>;

constexpr const char* kPath = "save/prefs.txt";
// Name of the first copy kept of a damaged file; later copies add ".2", ".3" and so on.
constexpr const char* kDamagedPath = "save/prefs.txt.damaged";

// A store loaded from `files`, as the game makes one when it starts.
FilePrefs Loaded(FileAccess& files, const std::string& path = kPath) {
  // A second call on the same `files` plays a restart of the game: nothing passes between the
  // stores but the files.
  FilePrefs prefs(files, path);
  prefs.Load();
  return prefs;
}

TEST(MemoryPrefsTest, AbsentKeyReadsTheDefaultUntilSet) {
  MemoryPrefs prefs;
  EXPECT_FALSE(prefs.HasKey("Level12"));
  EXPECT_EQ(prefs.GetInt("Level12", 7), 7);
  prefs.SetInt("Level12", 0);
  EXPECT_TRUE(prefs.HasKey("Level12"));
  // A stored 0 is a value of its own and does not fall back to the default 7.
  EXPECT_EQ(prefs.GetInt("Level12", 7), 0);
  prefs.SetInt("Level12", -3);
  EXPECT_EQ(prefs.GetInt("Level12", 7), -3);
}

TEST(FilePrefsTest, MissingFileIsAFreshInstall) {
  MemoryFiles files;
  LogCapture log;
  FilePrefs prefs = Loaded(files);
  EXPECT_TRUE(prefs.values().empty());
  // With nothing set, neither call writes, so a first start leaves no file behind.
  prefs.EndFrame();
  prefs.Save();
  EXPECT_EQ(files.writes, 0);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(prefs.troubles(), 0u);
}

TEST(FilePrefsTest, ValuesSurviveASaveAndAReload) {
  MemoryFiles files;
  FilePrefs prefs = Loaded(files);
  prefs.SetInt("countBrainHit", 41);
  prefs.SetInt("highScoreSurvival", INT_MAX);
  prefs.SetInt("Level12", INT_MIN);
  prefs.SetInt("zero", 0);
  prefs.Save();
  // A header line, then one line for each key: key, tab, value, newline. The lines follow the byte
  // order of the keys, not the order of setting, so "Level12" comes before "countBrainHit".
  EXPECT_EQ(files.Content(kPath),
            "tombthumper-prefs 1\nLevel12\t-2147483648\ncountBrainHit\t41\n"
            "highScoreSurvival\t2147483647\nzero\t0\n");

  LogCapture log;
  EXPECT_EQ(Loaded(files).values(), prefs.values());
  EXPECT_TRUE(log.lines().empty());
}

TEST(FilePrefsTest, EndFrameWritesOnceAndOnlyAfterARealChange) {
  MemoryFiles files;
  FilePrefs prefs = Loaded(files);
  prefs.SetInt("Level12", 3);
  prefs.SetInt("Level13", 1);
  prefs.EndFrame();
  EXPECT_EQ(files.writes, 1);

  prefs.EndFrame();
  // Setting the value a key already has is no change.
  prefs.SetInt("Level12", 3);
  prefs.EndFrame();
  prefs.Save();
  EXPECT_EQ(files.writes, 1) << "nothing changed";

  prefs.SetInt("Level12", 4);
  // `Save` writes at once and leaves nothing pending, so the `EndFrame` after it adds no write.
  prefs.Save();
  prefs.EndFrame();
  EXPECT_EQ(files.writes, 2);

  prefs.SetInt("Level14", 0);  // a new key is a change even at the value a reader defaults to
  prefs.EndFrame();
  EXPECT_EQ(files.writes, 3);
  EXPECT_TRUE(Loaded(files).HasKey("Level14"));
}

TEST(FilePrefsTest, WriteCutOffMidwayLeavesTheLastCompleteState) {
  MemoryFiles files;
  FilePrefs prefs = Loaded(files);
  prefs.SetInt("countBrainHit", 5);
  prefs.Save();
  prefs.SetInt("countBrainHit", 6);
  prefs.SetInt("Level12", 1);
  // The cut-off data lands in a temporary file beside the real one, so the next load still finds 5
  // and no Level12.
  files.cut_off_next_write = true;
  prefs.EndFrame();
  ASSERT_TRUE(files.files.contains("save/prefs.txt.tmp"));

  LogCapture log;
  EXPECT_EQ(Loaded(files).values(), (Values{{"countBrainHit", 5}}));
  EXPECT_TRUE(log.lines().empty());
}

struct DamagedCase {
  const char* name;
  std::string content;
  Values readable;
  // Lines the log must report as skipped. It can be 0: a missing header or an empty file is logged
  // as damage although no line was dropped.
  int skipped;
};

TEST(FilePrefsTest, DamagedFileLoadsWhatItCanAndKeepsTheOriginal) {
  // A last line without its newline is dropped even if it parses, since the 12 may be the start of
  // a longer number. A bad header counts as one skipped line but does not stop the entries below
  // it from loading. Numbers must fit an int and fill the whole field: 2147483648 is one too
  // large, and "4x", an empty field and " 5" are all refused.
  const std::vector<DamagedCase> cases = {
      {"garbage line in the middle",
       "tombthumper-prefs 1\nLevel12\t3\n#!~ x\nLevel13\t2\n",
       {{"Level12", 3}, {"Level13", 2}},
       1},
      {"last line cut off",
       "tombthumper-prefs 1\nLevel12\t3\nhighScoreSurvival\t12",
       {{"Level12", 3}},
       1},
      {"bad header", "tombthumper-prefs 9\nLevel12\t3\n", {{"Level12", 3}}, 1},
      {"header cut off", "tombthump", {}, 1},
      {"missing header", "Level12\t3\nLevel13\t2\n", {{"Level12", 3}, {"Level13", 2}}, 0},
      {"empty file", "", {}, 0},
      {"values out of int range",
       "tombthumper-prefs 1\nhighScoreSurvival\t2147483648\nLevel12\t-2147483649\nLevel13\t2\n",
       {{"Level13", 2}},
       2},
      {"values that are not numbers",
       "tombthumper-prefs 1\ncountBrainHit\tlots\nLevel12\t4x\nLevel13\t\nLevel14\t 5\n"
       "Level15\t-7\n",
       {{"Level15", -7}},
       4},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    files.files[kPath] = c.content;
    LogCapture log;
    FilePrefs prefs = Loaded(files);
    EXPECT_EQ(prefs.values(), c.readable);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(kPath));
    EXPECT_TRUE(log.Contains("skipped " + std::to_string(c.skipped) + " of"));
    EXPECT_TRUE(log.Contains("loaded " + std::to_string(c.readable.size()) + " entries"));
    EXPECT_EQ(files.writes, 0) << "loading alone must not touch the file";
    EXPECT_EQ(prefs.troubles(), static_cast<unsigned>(SaveTrouble::kDamaged));

    prefs.SetInt("Level99", 1);
    prefs.EndFrame();
    EXPECT_EQ(files.Content(kDamagedPath), c.content);
    prefs.SetInt("Level99", 2);
    prefs.EndFrame();
    // The first `EndFrame` writes twice, the copy of the original and then the new file; the
    // second writes only the file: 2 + 1 = 3.
    EXPECT_EQ(files.writes, 3) << "the original is copied aside once";

    Values expected = c.readable;
    expected["Level99"] = 2;
    EXPECT_EQ(Loaded(files).values(), expected);
    EXPECT_EQ(log.lines().size(), 1u) << "the rewritten file loads cleanly";
  }
}

TEST(FilePrefsTest, WindowsLineEndsReadLikeUnixOnes) {
  MemoryFiles files;
  // The carriage return must go before the number is read, or "3\r" would be refused as "4x" is.
  files.files[kPath] = "tombthumper-prefs 1\r\nLevel12\t3\r\ncountBrainHit\t-4\r\n";
  LogCapture log;
  EXPECT_EQ(Loaded(files).values(), (Values{{"Level12", 3}, {"countBrainHit", -4}}));
  EXPECT_TRUE(log.lines().empty());
}

// Each damage keeps its own copy: a second damaged file never replaces the first one's copy.
TEST(FilePrefsTest, EveryDamagedOriginalIsKeptUnderItsOwnNumber) {
  MemoryFiles files;
  const std::string damages[] = {"junk one\nLevel12\t3\n", "junk two\n", "junk three\n"};
  for (const std::string& damaged : damages) {
    // Puts a newly damaged file in place of the one the round before has saved.
    files.files[kPath] = damaged;
    LogCapture log;
    FilePrefs prefs = Loaded(files);
    prefs.SetInt("Level13", 1);
    prefs.Save();
  }
  EXPECT_EQ(files.Content(kDamagedPath), damages[0]);
  EXPECT_EQ(files.Content(std::string(kDamagedPath) + ".2"), damages[1]);
  EXPECT_EQ(files.Content(std::string(kDamagedPath) + ".3"), damages[2]);

  files.files[kPath] = "junk four\n";
  LogCapture log;
  // The name for the copy is chosen and logged at load, past the three already taken; the copy
  // itself is written only with the first save.
  Loaded(files);
  EXPECT_TRUE(log.Contains("kept as '" + std::string(kDamagedPath) + ".4'"));
}

TEST(FilePrefsTest, ReadOnlyStoreKeepsChangesInMemory) {
  MemoryFiles files;
  files.files[kPath] = "tombthumper-prefs 1\nLevel12\t3\n";
  FilePrefs prefs = Loaded(files);
  // Comes after the load, so the saved values can still be read; from here on changes reach memory
  // only.
  prefs.SetReadOnly();
  prefs.SetInt("Level12", 1);
  prefs.EndFrame();
  prefs.Save();
  EXPECT_EQ(prefs.GetInt("Level12", 0), 1);
  EXPECT_EQ(files.writes, 0);
}

// A copy that cannot be written (a large damaged file on a nearly full disk) is tried once, with
// one warning, and what could be read is saved all the same, not held back frame after frame.
TEST(FilePrefsTest, DamagedCopyThatCannotBeWrittenIsTriedOnceAndTheGameSaves) {
  MemoryFiles files;
  files.files[kPath] = "junk\nLevel12\t3\n";
  LogCapture log;
  FilePrefs prefs = Loaded(files);
  prefs.SetInt("Level12", 4);
  // The copy is the first write of this `EndFrame`, so the one failure hits it and the save that
  // follows goes through.
  files.fail_writes = 1;
  prefs.EndFrame();
  EXPECT_FALSE(files.files.contains(kDamagedPath));
  EXPECT_EQ(Loaded(files).GetInt("Level12", 0), 4);
  // One line for the damage found at load and one for the failed copy; loading the rewritten file
  // adds none.
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains("Could not keep the damaged prefs file"));

  for (int frame = 0; frame < 5; ++frame) {
    prefs.SetInt("Level13", frame);
    prefs.EndFrame();
  }
  // The failed copy counts as a write too: copy, first save and five changes make 7.
  EXPECT_EQ(files.writes, 7) << "one write a change, no copy tried again";
  EXPECT_EQ(log.lines().size(), 2u);
}

// Each value with a range loads held to it, logged in one line; the original is kept aside as a
// damaged file's is. Keys without a range, and keys that only start like a numbered one, load as
// they are.
TEST(FilePrefsTest, ValuesOutOfRangeLoadHeldToIt) {
  // Each entry is a key, whether it is numbered, and the lowest and highest value. A numbered
  // "Level" covers that name followed by digits alone: "Level007" is held to 3, while "Level" and
  // "Level1x" keep their 9.
  const KeyRange ranges[] = {{"CurrentLevel", false, 1, 101},
                             {"Level", true, 0, 3},
                             {"countMeat", false, 0, INT_MAX},
                             {"sound", false, 0, 1}};
  struct Case {
    const char* name;
    Values saved;
    Values loaded;
  };
  const std::vector<Case> cases = {
      {"below",
       {{"CurrentLevel", 0}, {"countMeat", -1}, {"sound", INT_MIN}},
       {{"CurrentLevel", 1}, {"countMeat", 0}, {"sound", 0}}},
      {"above",
       {{"CurrentLevel", 9999}, {"Level12", 4}, {"sound", 2}},
       {{"CurrentLevel", 101}, {"Level12", 3}, {"sound", 1}}},
      {"numbered keys only",
       {{"Level", 9}, {"Level1x", 9}, {"Level007", 9}, {"Other", -9}},
       {{"Level", 9}, {"Level1x", 9}, {"Level007", 3}, {"Other", -9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFiles files;
    std::string text = "tombthumper-prefs 1\n";
    for (const auto& [key, value] : c.saved) text += key + "\t" + std::to_string(value) + "\n";
    files.files[kPath] = text;
    LogCapture log;
    FilePrefs prefs(files, kPath, ranges);
    prefs.Load();
    EXPECT_EQ(prefs.values(), c.loaded);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains("out of range"));
    // A value moved into its range is reported as damage, because the store no longer matches the
    // file.
    EXPECT_EQ(prefs.troubles(), static_cast<unsigned>(SaveTrouble::kDamaged));
    prefs.SetInt("Level99", 1);
    prefs.Save();
    EXPECT_EQ(files.Content(kDamagedPath), text);
  }

  MemoryFiles files;
  // Both bounds belong to the range: 101 is the highest CurrentLevel and 0 the lowest numbered
  // level.
  files.files[kPath] = "tombthumper-prefs 1\nCurrentLevel\t101\nLevel3\t0\n";
  LogCapture log;
  FilePrefs prefs(files, kPath, ranges);
  prefs.Load();
  EXPECT_TRUE(log.lines().empty()) << "the bounds are in range";
  EXPECT_EQ(prefs.troubles(), 0u);
}

TEST(FilePrefsTest, FailedWriteRetriesOnLaterFramesAndWarnsOnce) {
  MemoryFiles files;
  FilePrefs prefs = Loaded(files);
  LogCapture log;
  prefs.SetInt("Level12", 3);
  files.fail_writes = 3;
  // A failed write leaves the change pending, so each frame tries again: three writes but one
  // warning.
  for (int frame = 0; frame < 3; ++frame) prefs.EndFrame();
  EXPECT_EQ(files.writes, 3);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.Contains(kPath));
  EXPECT_EQ(prefs.troubles(), static_cast<unsigned>(SaveTrouble::kCannotWrite));

  // No new value is set here; the write comes from the change still pending.
  prefs.EndFrame();
  EXPECT_EQ(Loaded(files).GetInt("Level12", 0), 3);
  prefs.EndFrame();
  EXPECT_EQ(files.writes, 4) << "clean after the retry succeeded";

  prefs.SetInt("Level12", 4);
  files.fail_writes = 1;
  prefs.EndFrame();
  EXPECT_EQ(log.lines().size(), 2u) << "a new failure after a success warns again";
}

TEST(FilePrefsTest, KeysThatWouldBreakALineStayInMemoryOnly) {
  MemoryFiles files;
  FilePrefs prefs = Loaded(files);
  LogCapture log;
  // A tab parts key from value, and a newline or carriage return belongs to the end of a line, so
  // such a key could not be read back as it was. Each is set twice to show that the warning does
  // not repeat.
  for (const char* key : {"tab\tkey", "line\nkey", "return\rkey"}) {
    prefs.SetInt(key, 1);
    prefs.SetInt(key, 2);
    EXPECT_EQ(prefs.GetInt(key, 0), 2);
  }
  EXPECT_EQ(log.lines().size(), 3u) << "one warning per key";
  prefs.EndFrame();
  EXPECT_EQ(files.writes, 0) << "nothing the file can hold changed";

  prefs.SetInt("Level12", 2);
  prefs.EndFrame();
  // The save triggered by Level12 leaves the three odd keys out.
  EXPECT_EQ(Loaded(files).values(), (Values{{"Level12", 2}}));
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(FilePrefsTest, FileThatCannotBeReadIsNeverOverwritten) {
  MemoryFiles files;
  files.files[kPath] = "tombthumper-prefs 1\nLevel12\t9\n";
  // The file exists but its content cannot be had, which must not pass for a fresh install: a save
  // would then replace the 9 with what little is in memory.
  files.unreadable.insert(kPath);
  LogCapture log;
  FilePrefs prefs = Loaded(files);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(prefs.troubles(), static_cast<unsigned>(SaveTrouble::kNotASave));
  prefs.SetInt("Level12", 1);
  EXPECT_EQ(prefs.GetInt("Level12", 0), 1);
  prefs.EndFrame();
  prefs.Save();
  EXPECT_EQ(files.writes, 0);
}

// Gives each test a new folder on the real disk and removes it with all its content afterwards.
class DiskFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "tt-prefs-XXXXXX";
    // `mkdtemp` writes the name it chose over the X's, so the string must be writable, and it
    // holds the real path only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/prefs.txt";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Writes `data` straight to `path`, as a crashed run may have left it.
  static void WriteRaw(const std::string& path, const std::string& data) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    ASSERT_NE(file, nullptr);
    std::fwrite(data.data(), 1, data.size(), file);
    std::fclose(file);
  }

  DiskFiles disk_;
  std::string folder_;
  std::string path_;
};

TEST_F(DiskFilesTest, StaleTempFileFromACrashLeavesTheSavedStateIntact) {
  FilePrefs prefs = Loaded(disk_, path_);
  prefs.SetInt("Level12", 3);
  prefs.Save();
  // Holds a complete line with 99 and one cut short, so a load that took up this file would show
  // the wrong level.
  WriteRaw(path_ + ".tmp-a1b2c3", "tombthumper-prefs 1\nLevel12\t99\nLev");

  LogCapture log;
  FilePrefs after_crash = Loaded(disk_, path_);
  EXPECT_EQ(after_crash.values(), (Values{{"Level12", 3}}));
  EXPECT_TRUE(log.lines().empty());

  after_crash.SetInt("Level12", 4);
  after_crash.Save();
  EXPECT_EQ(Loaded(disk_, path_).values(), (Values{{"Level12", 4}}));
  // Takes the path of the save itself and finds the leftovers beside it by their names.
  app::RemoveLeftoverTemporaries(path_);
  EXPECT_FALSE(disk_.Exists(path_ + ".tmp-a1b2c3"));
}

TEST_F(DiskFilesTest, ReplaceThenReadGivesBackExactlyTheLastData) {
  EXPECT_EQ(disk_.Read(path_), std::nullopt);
  EXPECT_FALSE(disk_.Exists(path_));
  // The length is given because the text holds a zero byte, at which a plain C string would end.
  const std::string binary("a\0b\n\xff", 5);
  // The longer data goes first, so any tail left behind by the shorter one would show.
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, binary + binary));
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, binary));
  EXPECT_EQ(disk_.Read(path_), binary);
  EXPECT_TRUE(disk_.Exists(path_));

  // A missing folder makes the write fail; it is not created on the way.
  EXPECT_FALSE(disk_.ReplaceAtomically(folder_ + "/missing/prefs.txt", "x"));
  EXPECT_FALSE(disk_.Exists(folder_ + "/missing"));
}

// Only regular files are read, at most 4 MiB of them, and none that is not one is replaced: a
// FIFO would hold the game until someone wrote to it, a device could be read without end.
TEST_F(DiskFilesTest, OnlyRegularFilesOfAtMostFourMiBAreReadOrReplaced) {
  const std::string fifo = folder_ + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), fifo, folder_}) {
    SCOPED_TRACE(path);
    // Nothing is read, as with a missing file, but `Exists` and `Refusal` still tell that
    // something is there and why it was refused.
    EXPECT_EQ(disk_.Read(path), std::nullopt);
    EXPECT_TRUE(disk_.Exists(path));
    EXPECT_NE(disk_.Refusal(path), "");
  }
  EXPECT_FALSE(disk_.ReplaceAtomically(fifo, "x"));
  EXPECT_EQ(disk_.Refusal(fifo), "it is a FIFO, not a regular file");

  // Exactly the limit is still read. One byte more is written without complaint but refused when
  // read.
  const std::string most(DiskFiles::kLargestFile, 'x');
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, most));
  EXPECT_EQ(disk_.Read(path_)->size(), most.size());
  EXPECT_EQ(disk_.Refusal(path_), "");
  ASSERT_TRUE(disk_.ReplaceAtomically(path_, most + "x"));
  EXPECT_EQ(disk_.Read(path_), std::nullopt);
  EXPECT_EQ(disk_.Refusal(path_), "it is larger than 4 MiB");
}

TEST_F(DiskFilesTest, FolderInThePlaceOfAFileExistsButCannotBeRead) {
  EXPECT_EQ(disk_.Read(folder_), std::nullopt);
  EXPECT_TRUE(disk_.Exists(folder_));
}

TEST_F(DiskFilesTest, EnsureFolderMakesTheWholeChain) {
  const std::string nested = folder_ + "/a/b/c";
  EXPECT_TRUE(app::EnsureFolder(nested));
  // Both an existing folder and a slash at the end count as success.
  EXPECT_TRUE(app::EnsureFolder(nested + "/")) << "already there";
  EXPECT_TRUE(disk_.ReplaceAtomically(nested + "/prefs.txt", "x"));
  EXPECT_FALSE(app::EnsureFolder(nested + "/prefs.txt")) << "a file is in the way";
  // A file in the middle of the chain stops it as well as one at its end.
  EXPECT_FALSE(app::EnsureFolder(nested + "/prefs.txt/d"));
}

// A bare file name gives ".", and a file in the root gives "/" rather than an empty string, so the
// result can always be used as a folder.
TEST(FolderOfTest, SplitsOffTheFileName) {
  EXPECT_EQ(app::FolderOf("/home/p/.tombthumper/prefs.txt"), "/home/p/.tombthumper");
  EXPECT_EQ(app::FolderOf("prefs.txt"), ".");
  EXPECT_EQ(app::FolderOf("/prefs.txt"), "/");
}

}  // namespace
}  // namespace eng
