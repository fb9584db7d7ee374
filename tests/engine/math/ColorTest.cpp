/*
 * Feeds tables of strings to Color::Parse and Color::ParseHex and compares the optional colour
 * that comes back with the expected one. The hex table goes through both parsers with the same
 * expectation for each. The name table goes to Color::Parse with its own expectation and to
 * Color::ParseHex with nullopt, which pins down where the two differ.
 */
#include "engine/math/Color.h"

#include <optional>
#include <string_view>

#include <gtest/gtest.h>

namespace engine {
namespace {

// An expected value of nullopt means the parser must refuse the text.
struct Case {
    std::string_view text;
    std::optional<Color> expected;
};

// The parser comes in as a function pointer, so one table can drive either one. The ASSERT guards
// the dereferences below it, and it leaves this helper alone on failure, so the caller's loop
// still goes on to the next case.
void ExpectParses(std::optional<Color> (*parse)(std::string_view), const Case& c) {
    SCOPED_TRACE(::testing::Message() << '"' << c.text << '"');
    const std::optional<Color> parsed = parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (parsed) {
        EXPECT_EQ(*parsed, *c.expected);
    }
}

// What both parsers read the same way: the hex forms, with or without '#', and everything malformed.
const Case kHexCases[] = {
    {"#FF992B", Color::FromBytes(0xff, 0x99, 0x2b)},
    {"#A5A5A5E2", Color::FromBytes(0xa5, 0xa5, 0xa5, 0xe2)},
    {"#00000000", Color::FromBytes(0, 0, 0, 0)},
    {"ff992b", Color::FromBytes(0xff, 0x99, 0x2b)},
    {"a5A5a5E2", Color::FromBytes(0xa5, 0xa5, 0xa5, 0xe2)},
    {"", std::nullopt},
    {"#", std::nullopt},
    {"#FFF", std::nullopt},  // the short forms are the interface's business, not the engine's
    {"#12345", std::nullopt},
    {"#1234567", std::nullopt},
    {"#123456789", std::nullopt},
    {"##FF0000", std::nullopt},
    {"#GG0000", std::nullopt},
    {"#12345Z", std::nullopt},  // a bad low digit of the last byte
    {"#12 456", std::nullopt},
    {" #123456", std::nullopt},
    {"#-12345", std::nullopt},
};

TEST(ColorTest, HexFormsParseAndMalformedOnesAreRefused) {
    for (const Case& c : kHexCases) {
        ExpectParses(&Color::Parse, c);
        ExpectParses(&Color::ParseHex, c);
    }
}

TEST(ColorTest, ColourNamesParseOnlyInTheGeneralParser) {
    const Case cases[] = {
        {"red", Color::FromBytes(255, 0, 0)},
        {"RED", Color::FromBytes(255, 0, 0)},
        {"Yellow", Color::FromBytes(255, 255, 0)},
        {"orange", Color::FromBytes(255, 128, 0)},
        {"grey", Color::FromBytes(128, 128, 128)},
        {"gray", Color::FromBytes(128, 128, 128)},
        {"white", Color::White()},
        {"black", Color::Black()},
        {"#red", std::nullopt},  // a '#' promises hex
        {"reddish", std::nullopt},
        {"re", std::nullopt},
        {"navy", std::nullopt},
        {" red", std::nullopt},
    };
    for (const Case& c : cases) {
        ExpectParses(&Color::Parse, c);
        // The same text must be refused here even when it names a colour: "red" gives 255, 0, 0
        // above and nullopt on this line.
        ExpectParses(&Color::ParseHex, {c.text, std::nullopt});
    }
}

}  // namespace
}  // namespace engine
