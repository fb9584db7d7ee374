/*
 * Checks that preferences keep their types and that the file-backed store loses as little as it
 * can when its file is damaged or cannot be written. The usual pattern is to change one
 * FilePreferenceStore in a temporary folder and then open a second one there, which can know only
 * what reached the disk. Three kinds of file take part: preferences.json, the ".bak" copy of its
 * previous content, and numbered ".corrupt" copies of damaged files. Damage is planted before a
 * store is constructed, because loading and recovery happen in the constructor.
 */
#include "engine/io/PreferenceStore.h"

#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(PreferenceStoreTest, TypedValuesAndWrongTypeGivesFallback) {
    MemoryPreferenceStore store;
    store.SetString("SaveGameData", "{\"a\":1}");
    store.SetInt("RateRoutine", 0);
    EXPECT_TRUE(store.HasKey("RateRoutine"));
    EXPECT_EQ(store.GetString("SaveGameData"), "{\"a\":1}");
    // A stored 0 is a value like any other, so the fallback 7 is not used.
    EXPECT_EQ(store.GetInt("RateRoutine", 7), 0);
    // A key of the other type reads as absent.
    EXPECT_EQ(store.GetInt("SaveGameData", 42), 42);
    EXPECT_EQ(store.GetString("RateRoutine", "none"), "none");
    // A set replaces the type too.
    store.SetInt("SaveGameData", 3);
    EXPECT_EQ(store.GetString("SaveGameData", "gone"), "gone");
    store.DeleteKey("RateRoutine");
    EXPECT_FALSE(store.HasKey("RateRoutine"));
    EXPECT_EQ(store.GetInt("RateRoutine", -1), -1);
}

// Save is never called here: each change has to reach the file by itself, and the second store
// proves that it did.
TEST(PreferenceStoreTest, FileStoreSavesEveryChangeAsTypedJson) {
    testing::TempFolder folder;
    // This value, 2^63 - 1, has no exact double, so reading it back unchanged shows that numbers
    // are not passed through floating point.
    constexpr int64_t kBig = std::numeric_limits<int64_t>::max();
    constexpr int64_t kSmall = std::numeric_limits<int64_t>::min();
    {
        FilePreferenceStore store(folder.Path());
        EXPECT_EQ(store.FilePath(), folder / "preferences.json");
        store.SetString("FirstPlay", "0");
        store.SetInt("big", kBig);
        store.SetInt("small", kSmall);
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        store.SetString("text", "line\n\"quoted\" \xc3\xa9");
    }
    FilePreferenceStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetString("FirstPlay"), "0");
    EXPECT_EQ(reopened.GetInt("big"), kBig);
    EXPECT_EQ(reopened.GetInt("small"), kSmall);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetString("text"), "line\n\"quoted\" \xc3\xa9");

    // Parses the raw file to see the JSON types themselves: "0" has to stay a string and must not
    // turn into a number.
    const auto document = nlohmann::json::parse(*ReadFile(folder / "preferences.json"));
    EXPECT_TRUE(document.at("FirstPlay").is_string());
    EXPECT_TRUE(document.at("big").is_number_integer());
    // The previous good copy is kept beside it.
    const auto backup = nlohmann::json::parse(*ReadFile(folder / "preferences.json.bak"));
    // The backup is one change behind. The last write added "text", so the backup holds the keys
    // set before it and not that one.
    EXPECT_FALSE(backup.contains("text"));
    EXPECT_EQ(backup.at("FirstPlay"), "0");
}

// JSON text has to be UTF-8, and nlohmann's dump throws by default on bytes such as 0xFF. One such
// value must not keep the others from being saved. What "broken" reads back as is left open; only
// its key has to survive.
TEST(PreferenceStoreTest, BytesThatAreNotUtf8DoNotBreakTheSave) {
    testing::TempFolder folder;
    testing::LogCapture log;
    FilePreferenceStore store(folder.Path());
    store.SetString("broken", std::string("a\xff\xfe", 3));
    store.SetInt("after", 5);
    EXPECT_TRUE(store.Save());
    FilePreferenceStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetInt("after"), 5);
    EXPECT_TRUE(reopened.HasKey("broken"));
}

TEST(PreferenceStoreTest, FailedSaveKeepsValuesInMemoryAndSaysSo) {
    testing::TempFolder folder;
    testing::LogCapture log;
    // With a plain file in place of the folder, every attempt to write beneath it fails.
    ASSERT_TRUE(WriteFileAtomic(folder / "notafolder", "x"));
    FilePreferenceStore store(folder / "notafolder");
    store.SetString("SaveGameData", "doc");
    EXPECT_EQ(store.GetString("SaveGameData"), "doc");
    EXPECT_FALSE(store.Save());
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

// A member the store cannot hold costs only itself and one warning, so "f", "list" and "huge" make
// three. "huge" is 2^64 - 1, above the int64_t range, and is skipped rather than wrapped to a
// negative number.
TEST(PreferenceStoreTest, MembersOfOtherTypesAreSkippedNotTheDocument) {
    testing::TempFolder folder;
    testing::LogCapture log;
    ASSERT_TRUE(WriteFileAtomic(folder / "preferences.json",
                                R"({"a":"x","f":1.5,"list":[1],"n":3,"huge":18446744073709551615})"));
    FilePreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetString("a"), "x");
    EXPECT_EQ(store.GetInt("n"), 3);
    EXPECT_FALSE(store.HasKey("f"));
    EXPECT_FALSE(store.HasKey("list"));
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

// Damaged preference files, each with or without a good previous copy.
TEST(PreferenceStoreTest, DamagedFileRecoversFromBackupOrStartsEmptyKeepingTheFileAside) {
    const std::string fullDocument = R"({"FirstPlay":"0","RateRoutine":2,"SaveGameData":"{\"cash\":10}"})";
    // RateRoutine is 1 here and 2 in the full document, so a restored value shows which of the two
    // it came from.
    const std::string goodBackup = R"({"FirstPlay":"0","RateRoutine":1})";
    struct Case {
        const char* name;
        std::optional<std::string> main;
        std::optional<std::string> backup;
        bool expectRestored;
    };
    // The last two texts are well-formed JSON that the store refuses for depth or size, and they
    // are treated like broken ones. In the last, the letters alone fill the limit and the
    // characters around them push it over. The garbage case passes its length, 9, because the text
    // starts with a zero byte that would otherwise end it.
    const std::vector<Case> cases = {
        {"truncated, good backup", fullDocument.substr(0, fullDocument.size() / 2), goodBackup, true},
        {"garbage, good backup", std::string("\x00\x13garbage", 9), goodBackup, true},
        {"empty, good backup", std::string(), goodBackup, true},
        {"missing, good backup", std::nullopt, goodBackup, true},
        {"truncated, no backup", fullDocument.substr(0, 20), std::nullopt, false},
        {"not an object, no backup", std::string("[1,2]"), std::nullopt, false},
        {"truncated, truncated backup", fullDocument.substr(0, 30), goodBackup.substr(0, 10), false},
        {"nested 90,000 deep, good backup",
         "{\"a\":" + std::string(90'000, '[') + std::string(90'000, ']') + "}", goodBackup, true},
        {"over the size limit, good backup",
         "{\"a\":\"" + std::string(FilePreferenceStore::kMaxFileBytes, 'x') + "\"}", goodBackup, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const fs::path main = folder / "preferences.json";
        const fs::path backup = folder / "preferences.json.bak";
        if (c.main) {
            ASSERT_TRUE(WriteFileAtomic(main, *c.main));
        }
        if (c.backup) {
            ASSERT_TRUE(WriteFileAtomic(backup, *c.backup));
        }
        // Starts only after the files are planted, so the warnings counted come from opening the
        // store.
        testing::LogCapture log;
        {
            FilePreferenceStore store(folder.Path());
            // Opening warns in every case, even where the main file is merely missing but a backup
            // exists.
            EXPECT_GE(log.Count(LogLevel::Warning), 1);
            if (c.expectRestored) {
                EXPECT_EQ(store.GetString("FirstPlay"), "0");
                EXPECT_EQ(store.GetInt("RateRoutine"), 1);
            } else {
                EXPECT_FALSE(store.HasKey("FirstPlay"));
                EXPECT_FALSE(store.HasKey("RateRoutine"));
            }
            // A later change loses none of the recovered values.
            store.SetString("SaveGameData", "{\"cash\":20}");
        }
        // The damaged file is never deleted: it waits beside the store under its own name.
        if (c.main) {
            EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt-1"), *c.main);
        }
        if (c.backup && !c.expectRestored) {
            // A backup that cannot be read either is set aside too, under a name built from its
            // own.
            EXPECT_EQ(ReadFile(folder / "preferences.json.bak.corrupt-1"), *c.backup);
        }
        FilePreferenceStore reopened(folder.Path());
        EXPECT_EQ(reopened.GetString("SaveGameData"), "{\"cash\":20}");
        EXPECT_EQ(reopened.HasKey("FirstPlay"), c.expectRestored);
        EXPECT_EQ(reopened.GetInt("RateRoutine", -1), c.expectRestored ? 1 : -1);
        // A kept backup is a readable document, never the damaged bytes.
        const std::optional<std::string> backupText = ReadFile(backup);
        // After an empty start the change above writes the first good file, so there is nothing to
        // back up. After a recovery the good content remains as the backup.
        EXPECT_EQ(backupText.has_value(), c.expectRestored);
        if (backupText) {
            EXPECT_EQ(nlohmann::json::parse(*backupText, nullptr, false).value("RateRoutine", -1), 1);
        }
    }
}

TEST(PreferenceStoreTest, RepeatedDamageKeepsEveryDamagedCopy) {
    testing::TempFolder folder;
    testing::LogCapture log;
    for (const char* damage : {"{\"a\":", "{\"b\":"}) {
        ASSERT_TRUE(WriteFileAtomic(folder / "preferences.json", damage));
        // Leaves neither round a copy to recover from, so both start empty. Removing a file that
        // does not exist is not an error.
        fs::remove(folder / "preferences.json.bak");
        FilePreferenceStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("a"));
    }
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt-1"), "{\"a\":");
    // The second damaged file takes the next number instead of replacing the first.
    EXPECT_EQ(ReadFile(folder / "preferences.json.corrupt-2"), "{\"b\":");
}

}  // namespace
}  // namespace engine
