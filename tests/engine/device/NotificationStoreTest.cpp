// The desktop notification record file as it may be found: damaged entries are skipped, one at a time.
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/device/NotificationServiceDesktop.h"
#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"

namespace engine {
namespace {

// Eleven entries go in, two are good and nine each break one rule. Loading must keep both good
// ones, the last of which stands after all the bad ones, so a bad entry may not stop the reading.
TEST(NotificationStoreTest, EveryFieldIsCheckedAndABadEntrySkipped) {
    testing::TempFolder folder;
    testing::LogCapture log;
    // The largest id is refused, since adding one to it for the next id would overflow. The fireAt
    // value two lines further on, 18446744073709551615, likewise does not fit a signed 64-bit
    // number.
    const std::string max = std::to_string(std::numeric_limits<int64_t>::max());
    const std::string entries[] = {
        R"({"id": 3, "fireAt": 100, "title": "T", "message": "M", "color": [1, 2, 3, 4], "icon": "i"})",  // good
        R"({"fireAt": 100, "title": "no id"})",
        R"({"id": 4, "title": "no time"})",
        R"({"id": 5, "fireAt": 100, "title": 5})",
        R"({"id": )" + max + R"(, "fireAt": 100})",
        R"({"id": 6, "fireAt": 18446744073709551615})",
        R"({"id": 7, "fireAt": 100, "color": [1, 2, 300, 4]})",
        R"({"id": 8, "fireAt": 100, "color": "red"})",
        R"({"id": 9.5, "fireAt": 100})",
        R"("not an entry")",
        R"({"id": 10, "fireAt": 200})",  // good: the text fields may be missing
    };
    std::string list;
    // Joins the entries with commas by hand, because several of them could not be built from typed
    // values.
    for (const std::string& entry : entries) {
        list += (list.empty() ? "" : ",") + entry;
    }
    // The recorded nextId of 2 is deliberately lower than the ids in the list. The new id of 11 at
    // the end must come from the highest good id, 10, and neither from this field nor from a
    // skipped entry.
    ASSERT_TRUE(
        WriteFileAtomic(folder / "notifications.json", R"({"nextId": 2, "pending": [)" + list + "]}"));

    NotificationServiceDesktop service(folder.Path());
    ASSERT_EQ(service.Pending().size(), 2u);
    EXPECT_EQ(service.Pending()[0].id, 3);
    EXPECT_EQ(service.Pending()[0].title, "T");
    EXPECT_EQ(service.Pending()[0].color.b, 3);
    EXPECT_EQ(service.Pending()[1].id, 10);
    EXPECT_EQ(service.Pending()[1].title, "");
    // One warning for each skipped entry.
    EXPECT_EQ(log.Count(LogLevel::Warning), 9);
    // Ids go on after the highest recorded one.
    EXPECT_EQ(service.Schedule(1.0, "t", "m", NotificationColor{}, ""), 11);
}

TEST(NotificationStoreTest, DeepOrHugeOrWrongFilesStartEmpty) {
    // The first file nests arrays 100,000 deep, which could exhaust the stack of a parser that
    // recurses without a limit. The second is padded by 2 << 20, or 2,097,152, characters. The
    // other two are valid JSON of the wrong shape.
    const std::string files[] = {
        "{\"pending\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
        "{\"pending\": [], \"pad\": \"" + std::string(2 << 20, 'x') + "\"}",
        R"({"nextId": "seven", "pending": {"id": 1}})",
        R"([1, 2])",
    };
    for (const std::string& file : files) {
        testing::TempFolder folder;
        testing::LogCapture log;
        ASSERT_TRUE(WriteFileAtomic(folder / "notifications.json", file));
        NotificationServiceDesktop service(folder.Path());
        EXPECT_TRUE(service.Pending().empty());
        // Numbering starts afresh at 1, so nothing was taken from the file, and the service still
        // works after it.
        EXPECT_EQ(service.Schedule(1.0, "t", "m", NotificationColor{}, ""), 1);
    }
}

}  // namespace
}  // namespace engine
