/*
 * Checks how resource paths become files and texts beneath one root folder. The fixture builds a
 * small tree, makes it the root before each test and puts the earlier root back afterwards, since
 * the root is shared state that outlives a test. Find maps a path and a list of extensions to a
 * file that exists. LoadText refuses the same paths, chooses the extension itself and keeps texts
 * in a cache until SetRoot is called.
 */
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = Resources::Root();
        root_ = folder_.Path() / "resources";
        ASSERT_TRUE(WriteFileAtomic(root_ / "Data" / "Corridor.csv", "id\n1\n"));
        ASSERT_TRUE(WriteFileAtomic(root_ / "Data" / "Corridor.json", "{}"));
        ASSERT_TRUE(WriteFileAtomic(root_ / "Data" / "Notes.txt", "notes"));
        ASSERT_TRUE(WriteFileAtomic(root_ / "Images" / "UI" / "Shop" / "Gem Pack 2.png", "png"));
        // Lies just outside the root, so "../secret" names a real file and must be refused for its
        // path, not for want of a file.
        ASSERT_TRUE(WriteFileAtomic(folder_.Path() / "secret.csv", "outside"));
        // A folder whose name looks like a file's, which Find must not return.
        fs::create_directories(root_ / "Data" / "Folder.csv");
        Resources::SetRoot(root_);
    }
    // Runs before the members are destroyed, so the root no longer points into the temporary
    // folder when that is removed.
    void TearDown() override { Resources::SetRoot(previousRoot_); }

    testing::TempFolder folder_;
    fs::path root_;
    fs::path previousRoot_;
};

// The first extension with a matching file wins, so the order of the list decides between
// Corridor.json and Corridor.csv. An empty list takes the path as it stands, and letter case
// counts: "Data/corridor" finds nothing.
TEST_F(ResourcesTest, FindMapsPathsToFilesTryingExtensionsInOrder) {
    struct Case {
        const char* path;
        std::initializer_list<std::string_view> extensions;
        const char* expected;  // relative to the root; nullptr for nothing
    };
    // A named array, so that the extension lists live as long as the cases.
    const Case cases[] = {
        {"Data/Corridor", {".csv"}, "Data/Corridor.csv"},
        {"Data/Corridor", {".json", ".csv"}, "Data/Corridor.json"},
        {"Data/Notes", {".csv", ".json", ".txt"}, "Data/Notes.txt"},
        {"Images/UI/Shop/Gem Pack 2", {".png"}, "Images/UI/Shop/Gem Pack 2.png"},
        {"Data/Corridor.csv", {}, "Data/Corridor.csv"},
        {"Data/Mine", {".csv"}, nullptr},
        {"Data/Folder", {".csv"}, nullptr},
        {"Data/corridor", {".csv"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<fs::path> found = Resources::Find(c.path, c.extensions);
        if (c.expected == nullptr) {
            EXPECT_FALSE(found.has_value());
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, root_ / c.expected);
        }
    }
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefusedAndLogged) {
    for (const char* path : {"../secret", "Data/../../secret", "..", "/etc/passwd", "Data\\Corridor", ""}) {
        SCOPED_TRACE(path);
        testing::LogCapture log;
        // The empty extension tries the bare path as well, so "/etc/passwd" is not turned down
        // merely because adding ".csv" names no file.
        EXPECT_FALSE(Resources::Find(path, {".csv", ""}).has_value());
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_GE(log.Count(LogLevel::Warning), 1);
    }
    // A name that merely contains dots is an ordinary name.
    ASSERT_TRUE(WriteFileAtomic(root_ / "Data" / "v1..2.txt", "dots"));
    EXPECT_EQ(Resources::LoadText("Data/v1..2"), "dots");
}

TEST_F(ResourcesTest, LoadTextCachesTextsAndLogsAMissingOneOnce) {
    EXPECT_EQ(Resources::LoadText("Data/Corridor"), "id\n1\n");  // .csv before .json
    // Changes the file behind the cache; the next load must still give the old text.
    ASSERT_TRUE(WriteFileAtomic(root_ / "Data" / "Corridor.csv", "changed"));
    EXPECT_EQ(Resources::LoadText("Data/Corridor"), "id\n1\n");

    testing::LogCapture log;
    EXPECT_FALSE(Resources::LoadText("Data/Missing").has_value());
    EXPECT_FALSE(Resources::LoadText("Data/Missing").has_value());
    // Two failed loads of one path make a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Data/Missing"));

    // A new root starts a new cache.
    Resources::SetRoot(root_);
    EXPECT_EQ(Resources::LoadText("Data/Corridor"), "changed");
}

}  // namespace
}  // namespace engine
