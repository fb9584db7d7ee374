#include <gtest/gtest.h>

#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void WritePlain(const fs::path& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
}

TEST(IoFileTest, ReadFileGivesExactBytesAndNothingForMissingOrFolders) {
    testing::TempFolder folder;
    const std::string binary("a\0b\r\n\xff", 6);
    WritePlain(folder / "blob", binary);
    EXPECT_EQ(ReadFile(folder / "blob"), binary);
    WritePlain(folder / "empty", "");
    EXPECT_EQ(ReadFile(folder / "empty"), std::string());
    EXPECT_FALSE(ReadFile(folder / "missing").has_value());
    EXPECT_FALSE(ReadFile(folder.Path()).has_value());
}

TEST(IoFileTest, AtomicWriteCreatesFoldersAndReplacesContent) {
    testing::TempFolder folder;
    const fs::path target = folder.Path() / "a" / "b" / "save.json";
    ASSERT_TRUE(WriteFileAtomic(target, "first"));
    EXPECT_EQ(ReadFile(target), "first");
    ASSERT_TRUE(WriteFileAtomic(target, ""));
    EXPECT_EQ(ReadFile(target), "");
    EXPECT_FALSE(fs::exists(BackupPathFor(target)));
    // Only the target remains: no temporary is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

// A crash in the middle of a write leaves a half-written temporary beside an intact target; the next
// write must not be disturbed by it.
TEST(IoFileTest, StaleTemporaryFromACrashLeavesOldContentAndIsReplaced) {
    testing::TempFolder folder;
    const fs::path target = folder / "preferences.json";
    ASSERT_TRUE(WriteFileAtomic(target, "old complete content"));
    fs::path temp = target;
    temp += ".tmp";
    WritePlain(temp, "new conte");
    EXPECT_EQ(ReadFile(target), "old complete content");

    ASSERT_TRUE(WriteFileAtomic(target, "new content"));
    EXPECT_EQ(ReadFile(target), "new content");
    EXPECT_FALSE(fs::exists(temp));
}

TEST(IoFileTest, BackupHoldsThePreviousContent) {
    testing::TempFolder folder;
    const fs::path target = folder / "preferences.json";
    const fs::path backup = BackupPathFor(target);
    EXPECT_EQ(backup, folder / "preferences.json.bak");

    ASSERT_TRUE(WriteFileAtomic(target, "one", true));
    EXPECT_FALSE(fs::exists(backup));  // nothing to keep on the first write
    ASSERT_TRUE(WriteFileAtomic(target, "two", true));
    EXPECT_EQ(ReadFile(backup), "one");
    ASSERT_TRUE(WriteFileAtomic(target, "three", true));
    EXPECT_EQ(ReadFile(target), "three");
    EXPECT_EQ(ReadFile(backup), "two");
}

TEST(IoFileTest, FailedWriteReportsFailureAndLeavesNoTemporary) {
    testing::TempFolder folder;
    testing::LogCapture log;
    WritePlain(folder / "plainfile", "x");
    // The parent "folder" is a file.
    EXPECT_FALSE(WriteFileAtomic(folder.Path() / "plainfile" / "save.json", "data"));
    // The target is a non-empty folder: the rename cannot replace it.
    fs::create_directories(folder.Path() / "busy" / "inside");
    EXPECT_FALSE(WriteFileAtomic(folder.Path() / "busy", "data"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "busy" / "inside"));
    EXPECT_FALSE(fs::exists(folder.Path() / "busy.tmp"));
    EXPECT_EQ(ReadFile(folder / "plainfile"), "x");
    EXPECT_GE(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
