/*
 * Checks the game's text tables as data: placeholders fill as expected, every gathered text
 * survives a pass through fmt, a pattern that can't be filled comes back as it is, and entries
 * keep the positions by which code looks them up. AllTexts flattens the tables into one list for
 * the pattern test, while the other tests name single entries. The tests share no state and can
 * run in any order.
 */
#include "ui/style/GameTexts.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/data/assets/SpriteTags.h"

namespace deadrock {
namespace {

// Works for anything with begin and end whose elements convert to std::string: the flat tables,
// one row of the region table, or a temporary vector.
template <typename Table>
void Append(std::vector<std::string>& out, const Table& table) {
    out.insert(out.end(), table.begin(), table.end());
}

// The list is put together by hand, so a table added to GameTexts is covered by the pattern test
// only once it is appended here too.
std::vector<std::string> AllTexts() {
    std::vector<std::string> texts;
    Append(texts, GameTexts::AreaNames());
    Append(texts, GameTexts::ManagerRankNames());
    Append(texts, GameTexts::ManagerTitles());
    Append(texts, GameTexts::ManagerEffectFormats());
    Append(texts, GameTexts::StatNames());
    Append(texts, GameTexts::NotificationTitles());
    Append(texts, GameTexts::NotificationMessages());
    Append(texts, GameTexts::LoadingTips());
    // Region names are nested one level deeper than the other tables, so each row is appended by
    // itself.
    for (const auto& row : GameTexts::RegionNames()) {
        Append(texts, row);
    }
    Append(texts, GameTexts::CurrencyNames());
    Append(texts, GameTexts::RarityNames());
    Append(texts, GameTexts::ContinentThemeNames());
    // These accessors each give a single text, so they are wrapped in a vector to go through the
    // same helper.
    Append(texts,
           std::vector<std::string>{GameTexts::UnlockShaftPrompt(), GameTexts::ConfirmBuyWithGems(),
                                    GameTexts::RemoveBarrierPrompt(), GameTexts::BuyIncomeBoostFormat(),
                                    GameTexts::BuyInstantCashFormat(), GameTexts::BuyFormat()});
    return texts;
}

// Every pattern gets the same two arguments, 7 and 25. fmt ignores arguments a pattern doesn't
// use, so a pattern with one placeholder simply drops the 25.
TEST(GameTextsTest, PatternsFillTheirPlaceholdersWithFmt) {
    const std::string& gem = SpriteTags::SuperCashTag();
    struct Case {
        std::string pattern;
        std::string expected;
    };
    const Case cases[] = {
        {GameTexts::UnlockShaftPrompt(), "You want to spend " + gem + "7 to unlock this mine shaft?"},
        {GameTexts::ConfirmBuyWithGems(), "Are you sure you want to buy 7 with " + gem + "25?"},
        {GameTexts::RemoveBarrierPrompt(), "Remove this barrier instantly with " + gem + "7?"},
        {GameTexts::BuyIncomeBoostFormat(),
         "Buy " + SpriteTags::MultiplierTag() + "7x Income Boost for " + gem + "25."},
        {GameTexts::BuyInstantCashFormat(), "Buy Instant Cash with " + gem + "7."},
        {GameTexts::BuyFormat(), "Buy 7"},
        {GameTexts::ManagerEffectFormats()[0], "7x Loading Expansion"},
        {GameTexts::ManagerEffectFormats()[1], "-7% Upgrade Cost"},
        {GameTexts::ManagerEffectFormats()[4], "7x Walking Speed Boost"},
        {GameTexts::NotificationMessages()[2], "Receive your rewards today: 7!"},
    };
    for (const Case& c : cases) {
        // fmt gets strings here and GameTexts::Format gets ints, and both must give the same text.
        // A pattern with a number-only specifier such as {0:d} would throw on the string "7".
        EXPECT_EQ(fmt::format(fmt::runtime(c.pattern), "7", "25"), c.expected);
        EXPECT_EQ(GameTexts::Format(c.pattern, 7, 25), c.expected);
    }
}

TEST(GameTextsTest, EveryTextIsASafeFormatPattern) {
    // Loading tips and names are shown through the same formatting; a stray brace would throw or be eaten.
    for (const std::string& text : AllTexts()) {
        ASSERT_FALSE(text.empty());
        std::string formatted;
        EXPECT_NO_THROW(formatted = fmt::format(fmt::runtime(text), "7", "25")) << text;
        // A text without an opening brace has no placeholder and must come out unchanged. A
        // doubled }} would show up here, as fmt turns it into a single }, while a lone } throws
        // and fails the check above.
        if (text.find('{') == std::string::npos) {
            EXPECT_EQ(formatted, text);
        }
    }
}

// The first pattern needs two arguments and gets one; the second ends in an unclosed brace. Format
// must give back the whole pattern in both cases: even the {0} stays, although an argument was
// there for it.
TEST(GameTextsTest, AMismatchedPatternIsShownUnfilledInsteadOfThrowing) {
    EXPECT_EQ(GameTexts::Format(GameTexts::ConfirmBuyWithGems(), "x"), GameTexts::ConfirmBuyWithGems());
    EXPECT_EQ(GameTexts::Format("{0} and {", 1), "{0} and {");
}

TEST(GameTextsTest, IndexedTablesKeepTheirPositions) {
    // Both loading-speed stats exist: the warehouse's is the eleventh of twelve.
    EXPECT_EQ(GameTexts::StatNames()[1], "Loading Speed");
    EXPECT_EQ(GameTexts::StatNames()[10], "Loading Speed");
    // The enum value is the index itself, so reordering either the enum or the table fails here.
    EXPECT_EQ(GameTexts::StatNames()[static_cast<int>(UpgradeStatKind::WorkerCapacity)], "Worker Capacity");
    EXPECT_EQ(GameTexts::StatNames()[static_cast<int>(UpgradeStatKind::WalkingSpeed)], "Walking Speed");

    struct Case {
        std::string actual;
        const char* expected;
    };
    // Positions outside a table give an empty text: column 4 is the last of a region row and 5 is
    // outside, rarity 3 is the last and 4 is outside, and negative indexes are caught too. Manager
    // titles are indexed by the AreaKind value less one.
    const Case cases[] = {
        {GameTexts::RegionName(0, 0), "East Europe"},
        {GameTexts::RegionName(1, 4), "Southeast Asia"},
        {GameTexts::RegionName(2, 4), "Antarctica"},
        {GameTexts::RegionName(3, 0), ""},
        {GameTexts::RegionName(-1, 0), ""},
        {GameTexts::RegionName(0, 5), ""},
        {GameTexts::At(GameTexts::RarityNames(), 3), "Legendary"},
        {GameTexts::At(GameTexts::RarityNames(), 4), ""},
        {GameTexts::At(GameTexts::CurrencyNames(), -1), ""},
        {GameTexts::ManagerTitles()[static_cast<int>(AreaKind::Elevator) - 1], "Elevator Manager"},
        {GameTexts::NotificationTitles()[4], "Mine Boots Has Been Expired"},
        {GameTexts::LoadingTips()[9], "You can receive Treasure Case after watching an ad!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

}  // namespace
}  // namespace deadrock
