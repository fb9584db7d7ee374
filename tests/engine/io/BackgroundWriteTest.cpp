// Writes handed to a worker: the newest content wins, waiting sees every write on disk, a failure shows.
#include <string>

#include <gtest/gtest.h>

#include "engine/device/FolderCloudStore.h"
#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"
#include "engine/io/PreferenceStore.h"

namespace engine {
namespace {

// The writer may merge submissions for one path, so the test pins down only what must hold however
// they merge: the final content, a backup that differs from it, and a separate path that is not
// lost among the many writes to the first.
TEST(BackgroundWriteTest, TheNewestContentWinsAndWaitingSeesItOnDisk) {
    testing::TempFolder folder;
    const auto file = folder / "save.json";
    const auto other = folder / "other.json";
    // Gives the backup something to hold. If all 201 submissions merged into a single write and no
    // file stood here, there would be nothing to keep and the backup check below would fail.
    ASSERT_TRUE(WriteFileAtomic(file, "before"));
    {
        BackgroundFileWriter writer;
        for (int i = 0; i <= 200; ++i) {
            // Captures i by value, so that the content does not depend on the loop variable when
            // the writer calls for it.
            writer.Submit(
                file, [i] { return "v" + std::to_string(i); }, /*keepBackup=*/true);
        }
        writer.Submit(
            other, [] { return std::string("o"); }, false);
        writer.WaitIdle();
        EXPECT_EQ(ReadFile(file), std::optional<std::string>("v200"));
        EXPECT_EQ(ReadFile(other), std::optional<std::string>("o"));
        ASSERT_TRUE(ReadFile(BackupPathFor(file)).has_value());
        // Depending on the merging, the backup is "before" or one of the earlier values up to
        // "v199"; only "v200" can be ruled out.
        EXPECT_NE(*ReadFile(BackupPathFor(file)), "v200") << "the backup is what the file held before";
        EXPECT_FALSE(writer.LastWriteFailed());
        writer.Submit(
            file, [] { return std::string("last"); }, true);
    }
    // The destructor lets the queued write finish.
    EXPECT_EQ(ReadFile(file), std::optional<std::string>("last"));
    // Nothing was pending after WaitIdle, so "last" was a write of its own and the content it
    // replaced was exactly "v200".
    EXPECT_EQ(ReadFile(BackupPathFor(file)), std::optional<std::string>("v200"));
}

TEST(BackgroundWriteTest, StoresWritingInTheBackgroundKeepEveryChange) {
    testing::TempFolder folder;
    {
        FilePreferenceStore store(folder.Path(), FilePreferenceStore::Writes::Background);
        FolderCloudStore cloud(folder / "cloud", FolderCloudStore::Writes::Background);
        cloud.Initialise();
        store.SetString("SaveGameData", "first");
        // Puts "first" on disk as a separate write, so a later write has a file to back up even if
        // all fifty rounds merge into one.
        store.WaitForWrites();
        for (int i = 0; i < 50; ++i) {
            store.SetString("SaveGameData", "doc" + std::to_string(i));
            store.SetInt("n", i);
            EXPECT_TRUE(cloud.Set("SaveGameIdleCloud", "doc" + std::to_string(i)));
        }
        EXPECT_EQ(cloud.Get("SaveGameIdleCloud"), std::optional<std::string>("doc49"))
            << "a set value reads back";
    }
    FilePreferenceStore reread(folder.Path());
    EXPECT_EQ(reread.GetString("SaveGameData"), "doc49");
    EXPECT_EQ(reread.GetInt("n"), 49);
    // Queued writes merged into fewer; the backup is the file as an earlier one left it.
    EXPECT_TRUE(reread.GetBackupString("SaveGameData").has_value());
}

TEST(BackgroundWriteTest, AHeldBackupStaysUntilReleasedAfterAGoodWrite) {
    testing::TempFolder folder;
    // Both rounds use the same folder, so the Background round starts from the file the Immediate
    // round left, with k at "next".
    for (auto writes : {FilePreferenceStore::Writes::Immediate, FilePreferenceStore::Writes::Background}) {
        FilePreferenceStore store(folder.Path(), writes);
        store.SetString("k", "good");
        store.WaitForWrites();
        store.SetString("k", "damaged");
        store.WaitForWrites();
        // Without the hold, writing "aside" alone would already replace the backup by a document
        // in which k is "damaged", and "good" would be gone.
        store.HoldBackup(true);
        store.SetString("aside", "damaged");
        store.SetString("k", "repaired");
        EXPECT_EQ(store.GetBackupString("k"), std::optional<std::string>("good"));
        store.HoldBackup(false);
        store.SetString("k", "next");
        EXPECT_EQ(store.GetBackupString("k"), std::optional<std::string>("repaired"));
        // Removed so that setting "aside" in the second round is a real change again.
        store.DeleteKey("aside");
    }
}

TEST(BackgroundWriteTest, AFailedBackgroundWriteIsRetriedByTheNextChange) {
    testing::TempFolder folder;
    testing::LogCapture log;
    // A plain file stands where the store expects its folder, so nothing can be created beneath
    // it.
    ASSERT_TRUE(WriteFileAtomic(folder / "notafolder", "x"));
    FilePreferenceStore store(folder / "notafolder", FilePreferenceStore::Writes::Background);
    store.SetString("SaveGameData", "doc");
    // The write must have failed before the folder is put right below; otherwise it could succeed
    // late and the retry would go untested.
    store.WaitForWrites();
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    // The folder becomes usable: the same value is written again rather than skipped as unchanged.
    std::filesystem::remove(folder / "notafolder");
    std::filesystem::create_directories(folder / "notafolder");
    store.SetString("SaveGameData", "doc");
    store.WaitForWrites();
    FilePreferenceStore reread(folder / "notafolder");
    EXPECT_EQ(reread.GetString("SaveGameData"), "doc");
}

}  // namespace
}  // namespace engine
