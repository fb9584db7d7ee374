// The desktop store page opens the configured address, and never in a headless run or without one.
#include "engine/platform/StorePageDesktop.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Log.h"

namespace engine {
namespace {

// Open logs one line in each case but calls the opener just when an address is set and the run is
// windowed. The headless case logs the same line as the windowed one, so the log alone does not
// show that a page was opened.
TEST(StorePageDesktopTest, OpensOnlyAConfiguredAddressInAWindowedRun) {
    struct Case {
        const char* what;
        std::string address;
        bool headless;
        std::vector<std::string> opened;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"windowed",
         "https://example.org/deadrock",
         false,
         {"https://example.org/deadrock"},
         "store page: https://example.org/deadrock"},
        {"headless", "https://example.org/deadrock", true, {}, "store page: https://example.org/deadrock"},
        {"no address", "", false, {}, "store page: none configured"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> opened;
        std::vector<std::string> log;
        // The sink writes to a local vector, so the previous sink has to be put back before that
        // vector goes out of scope.
        LogSink previous = SetLogSink([&log](LogLevel, std::string_view line) { log.emplace_back(line); });
        // Stands in for the system's opener: it notes the address and reports success, so no
        // browser is started.
        StorePageDesktop page(c.address, c.headless, [&opened](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        page.Open();
        SetLogSink(previous);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(log, (std::vector<std::string>{c.logged}));
    }
}

TEST(StorePageDesktopTest, ThePhoneLinkNamesTheApplication) {
    EXPECT_EQ(StorePage::MarketAddress("com.example.game"), "market://details?id=com.example.game");
}

}  // namespace
}  // namespace engine
