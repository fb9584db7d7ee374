// The desktop stand-ins: the notification record is written at a flush and when the service ends, and
// the picture downloader refuses every address on a later poll.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/ImageDownloaderDesktop.h"
#include "engine/device/NotificationServiceDesktop.h"
#include "engine/io/FileIo.h"
#include "engine/io/IoTestSupport.h"

namespace engine {
namespace {

// Two services in turn share one folder, so the second can only know what the first one wrote. The
// inner scope ends the first before the second loads.
TEST(NotificationServiceDesktopTest, TheRecordIsWrittenAtAFlushAndAtTheEnd) {
    testing::TempFolder folder;
    const auto file = folder / "notifications.json";
    {
        NotificationServiceDesktop service(folder.Path());
        const int64_t old = service.Schedule(60.0, "Old", "m", NotificationColor{}, "Hoe");
        service.Cancel(old);
        service.Schedule(90.0, "New", "m", NotificationColor{}, "Hoe");
        EXPECT_FALSE(ReadFile(file).has_value()) << "nothing written before the flush";
        service.Flush();
        // Searching with the quotes included matches a whole JSON string, not a part of some other
        // word. The cancelled entry must be absent, which shows that the flush writes the current
        // list and not a history.
        const std::optional<std::string> text = ReadFile(file);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->find("\"Old\""), std::string::npos);
        EXPECT_NE(text->find("\"New\""), std::string::npos);
        // No flush follows, so this change reaches the file only through the service's destructor.
        service.CancelAll();
    }
    NotificationServiceDesktop again(folder.Path());
    EXPECT_TRUE(again.Pending().empty()) << "the cancel-all reached the file as the service ended";
    // The first run used ids 1 and 2. Although nothing is pending any more, the next id was saved
    // with the record, so the new one is 3 and cannot be mistaken for an older notification.
    EXPECT_EQ(again.Schedule(1.0, "t", "m", NotificationColor{}, ""), 3) << "ids stay unique across runs";
}

TEST(ImageDownloaderDesktopTest, EveryAddressIsRefusedOnALaterPoll) {
    ImageDownloaderDesktop downloader;
    std::vector<bool> answers;
    downloader.Download("https://pictures.example/a.png", [&answers](std::optional<std::string> picture) {
        answers.push_back(picture.has_value());
    });
    // The callback must not run inside Download, as a caller may not be ready for an answer yet.
    EXPECT_TRUE(answers.empty());
    downloader.Poll();
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // A second poll must not answer the same request again.
    downloader.Poll();
    EXPECT_EQ(answers.size(), 1u);
}

// Besides the scheme, the check wants something after it and turns down spaces and control
// characters such as a newline.
TEST(ImageDownloaderAddressTest, OnlySecureWebAddresses) {
    struct Case {
        const char* address;
        bool allowed;
    };
    const Case cases[] = {
        {"https://pictures.example/a.png", true},
        {"http://pictures.example/a.png", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"https://pictures.example/a b.png", false},
        {"https://pictures.example/\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageDownloader::IsAllowedAddress(c.address), c.allowed) << c.address;
    }
    // The path is made of plain letters, so length is the only reason to refuse. The 10 characters
    // in front put the address 10 over the limit.
    EXPECT_FALSE(ImageDownloader::IsAllowedAddress("https://x/" +
                                                   std::string(ImageDownloader::kMaxAddressLength, 'a')));
}

}  // namespace
}  // namespace engine
