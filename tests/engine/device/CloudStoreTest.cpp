/*
 * Pins down how the two cloud stores behave: the one that keeps each key as a file in a folder,
 * and the fake that other tests steer. Both refuse reads and writes until they are initialised,
 * and the tests check that state before they store anything. The folder store is then checked
 * through the real file system, by counting entries and by opening a second store on the same
 * folder. The fake is checked for its start-up modes and for the calls it records.
 */
#include <gtest/gtest.h>

#include "engine/device/FakeCloudStore.h"
#include "engine/device/FolderCloudStore.h"
#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Goes into subfolders and counts folders as well as files, so a stray temporary file or an
// unexpected directory changes the result.
int CountEntries(const fs::path& folder) {
    int count = 0;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        ++count;
    }
    return count;
}

TEST(CloudStoreTest, FolderStoreIsDownUntilInitialisedThenRoundTrips) {
    testing::TempFolder root;
    const fs::path folder = root.Path() / "sync" / "cloud";
    {
        FolderCloudStore store(folder);
        EXPECT_FALSE(store.IsInitialised());
        EXPECT_FALSE(store.Set("SaveGameIdleCloud", "doc"));
        EXPECT_FALSE(store.Get("SaveGameIdleCloud").has_value());
        // The refused calls above must not have created the folder as a side effect; Initialise
        // makes it, along with its missing parent.
        EXPECT_FALSE(fs::exists(folder));

        store.Initialise();
        ASSERT_TRUE(store.IsInitialised());
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_FALSE(store.Get("SaveGameIdleCloud").has_value());
        ASSERT_TRUE(store.Set("SaveGameIdleCloud", "{\"saveGameTime\":0.0001}"));
        // Writing a key again replaces its value. The entry count at the end shows that no backup
        // or temporary file stays behind.
        ASSERT_TRUE(store.Set("SaveGameIdleCloud", "{\"saveGameTime\":0.0002}"));
        ASSERT_TRUE(store.Set("Empty", ""));
        EXPECT_EQ(store.Get("SaveGameIdleCloud"), "{\"saveGameTime\":0.0002}");
        EXPECT_EQ(store.Get("Empty"), "");
    }
    // Another run, or another machine sharing the folder, reads the same values.
    FolderCloudStore later(folder);
    later.Initialise();
    EXPECT_EQ(later.Get("SaveGameIdleCloud"), "{\"saveGameTime\":0.0002}");
    EXPECT_EQ(CountEntries(folder), 2);
}

TEST(CloudStoreTest, FolderStoreStaysDownWhenTheFolderIsUnusable) {
    testing::TempFolder root;
    testing::LogCapture log;
    // A regular file sits where the store wants its folder, so initialising cannot succeed.
    ASSERT_TRUE(WriteFileAtomic(root / "file", "x"));
    FolderCloudStore store(root / "file");
    store.Initialise();
    EXPECT_FALSE(store.IsInitialised());
    EXPECT_FALSE(store.Set("k", "v"));
    // One warning for the whole sequence, though both Initialise and Set failed.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(CloudStoreTest, KeysBecomeDistinctSafeFileNamesInsideTheFolder) {
    // Names that could climb out of the folder, contain separators or collide once escaped. The
    // pair a/b and a%2Fb shows why the percent sign must be escaped too: left alone, both would
    // become a%2Fb. The last key is built with an explicit length of 8, because a plain C string
    // would end at its NUL.
    const std::vector<std::string> keys = {
        "SaveGameIdleCloud",
        "../escape",
        "..",
        ".",
        "/etc/passwd",
        "a/b",
        "a%2Fb",
        "a\\b",
        "k.tmp",
        "k",
        "k.bak",
        "with space",
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",
        std::string("nul\0byte", 8),
    };
    EXPECT_EQ(FolderCloudStore::FileNameForKey("SaveGameIdleCloud"), "SaveGameIdleCloud");
    EXPECT_EQ(FolderCloudStore::FileNameForKey("../x"), "%2E%2E%2Fx");

    testing::TempFolder root;
    const fs::path folder = root.Path() / "cloud";
    FolderCloudStore store(folder);
    store.Initialise();
    std::set<std::string> names;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const std::string name = FolderCloudStore::FileNameForKey(key);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name.find_first_of("/\\.", 0), std::string::npos);
        EXPECT_EQ(name.find('\0'), std::string::npos);
        names.insert(name);
        ASSERT_TRUE(store.Set(key, "value of " + key));
    }
    // Set sizes match only if no two keys gave the same name.
    EXPECT_EQ(names.size(), keys.size());
    for (const std::string& key : keys) {
        EXPECT_EQ(store.Get(key), "value of " + key);
    }
    // Every file is directly in the folder and nothing was written beside it.
    EXPECT_EQ(CountEntries(folder), static_cast<int>(keys.size()));
    // The extra one is the cloud folder itself.
    EXPECT_EQ(CountEntries(root.Path()), static_cast<int>(keys.size()) + 1);

    // Capturing starts here so that the count covers just the three refusals that follow. A key of
    // 300 characters is turned down on reading as well as on writing.
    testing::LogCapture log;
    EXPECT_FALSE(store.Set("", "v"));
    EXPECT_FALSE(store.Set(std::string(300, 'k'), "v"));
    EXPECT_FALSE(store.Get(std::string(300, 'k')).has_value());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST(CloudStoreTest, FakeStoreCanBeDownLateOrToldToComeUp) {
    FakeCloudStore down;
    down.SetDown(true);
    // Put fills the fake from the test's side and works while the store is down, but Get still has
    // to answer with nothing.
    down.Put("SaveGameIdleCloud", "doc");
    down.Initialise();
    for (int i = 0; i < 10; ++i) {
        EXPECT_FALSE(down.IsInitialised());
    }
    EXPECT_FALSE(down.Get("SaveGameIdleCloud").has_value());

    FakeCloudStore late;
    // IsInitialised moves the fake along: after Initialise, the first two polls say no and the
    // third says yes.
    late.SetLate(3);
    EXPECT_FALSE(late.IsInitialised());  // not asked to start yet: polls do not count
    late.Initialise();
    EXPECT_FALSE(late.IsInitialised());
    EXPECT_FALSE(late.IsInitialised());
    EXPECT_TRUE(late.IsInitialised());
    EXPECT_EQ(late.InitialiseCalls(), 1);

    FakeCloudStore told;
    // A delay far longer than the test polls, so the change below can only come from
    // BecomeInitialised.
    told.SetLate(1000);
    told.Initialise();
    EXPECT_FALSE(told.IsInitialised());
    told.BecomeInitialised();
    EXPECT_TRUE(told.IsInitialised());

    FakeCloudStore prompt;
    prompt.Initialise();
    EXPECT_TRUE(prompt.IsInitialised());
    EXPECT_FALSE(prompt.Get("SaveGameIdleCloud").has_value());
}

TEST(CloudStoreTest, FakeStoreHoldsDocumentsAndRecordsEverySet) {
    FakeCloudStore store;
    store.Put("SaveGameIdleCloud", "cloud doc");
    EXPECT_FALSE(store.Get("SaveGameIdleCloud").has_value());  // not up yet
    EXPECT_FALSE(store.Set("SaveGameIdleCloud", "early"));
    store.Initialise();
    EXPECT_EQ(store.Get("SaveGameIdleCloud"), "cloud doc");
    EXPECT_TRUE(store.Set("SaveGameIdleCloud", "local doc"));
    store.SetFailWrites(true);
    EXPECT_FALSE(store.Set("SaveGameIdleCloud", "lost"));

    // Refused writes are recorded too: the early one, the accepted one and the one made to fail,
    // in that order.
    ASSERT_EQ(store.SetCalls().size(), 3u);
    EXPECT_FALSE(store.SetCalls()[0].accepted);
    EXPECT_EQ(store.SetCalls()[1].value, "local doc");
    EXPECT_TRUE(store.SetCalls()[1].accepted);
    EXPECT_FALSE(store.SetCalls()[2].accepted);
    EXPECT_EQ(store.Stored("SaveGameIdleCloud"), "local doc");
    // The Get made before the store was up counts as well.
    EXPECT_EQ(store.GetCalls(), 2);
}

}  // namespace
}  // namespace engine
