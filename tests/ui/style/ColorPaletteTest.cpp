/*
 * Checks the palette's colours byte by byte after their conversion to SDL colours. A single table
 * covers the plain lists, the accessors that check their index and the parser, and HasBytes
 * compares each row. Whatever is out of range or cannot be parsed has to come out as opaque white.
 */
#include "ui/style/ColorPalette.h"

#include <gtest/gtest.h>

#include "engine/render/SdlColor.h"

namespace deadrock {
namespace {

::testing::AssertionResult HasBytes(const engine::Color& color, int r, int g, int b, int a) {
    const SDL_Color c = color.ToSdl();
    if (c.r == r && c.g == g && c.b == b && c.a == a) {
        return ::testing::AssertionSuccess();
    }
    // The casts make the bytes print as numbers; an 8-bit channel would otherwise be streamed as a
    // character.
    return ::testing::AssertionFailure()
           << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

TEST(ColorPaletteTest, ColoursMatchTheirHtmlStrings) {
    struct Case {
        const char* what;
        engine::Color color;
        int r, g, b, a;
    };
    // Ranks count from 1 and rarities from 0: rank 3 is entry 2 of its list, while rarity 1 is
    // entry 1. Hence rank 0 and rarity -1 are the first values below the range, and 4 is the first
    // above it for both.
    const Case cases[] = {
        {"junior", ColorPalette::ManagerRankColors()[0], 255, 153, 43, 255},
        {"senior", ColorPalette::ManagerRankColors()[1], 255, 80, 68, 255},
        {"executive", ColorPalette::ManagerRankColors()[2], 33, 200, 255, 255},
        {"disabled", ColorPalette::DisabledTint(), 165, 165, 165, 226},
        {"common", ColorPalette::RarityColors()[0], 200, 200, 213, 255},
        {"rare", ColorPalette::RarityColors()[1], 77, 162, 227, 255},
        {"epic", ColorPalette::RarityColors()[2], 203, 78, 255, 255},
        {"legendary", ColorPalette::RarityColors()[3], 241, 151, 24, 255},
        {"rank 3 checked", ColorPalette::ManagerRankColor(3), 33, 200, 255, 255},
        {"rarity 1 checked", ColorPalette::RarityColor(1), 77, 162, 227, 255},
        {"rank 0", ColorPalette::ManagerRankColor(0), 255, 255, 255, 255},
        {"rank 4", ColorPalette::ManagerRankColor(4), 255, 255, 255, 255},
        {"rarity -1", ColorPalette::RarityColor(-1), 255, 255, 255, 255},
        {"rarity 4", ColorPalette::RarityColor(4), 255, 255, 255, 255},
        {"unparsable", ColorPalette::ParseOrWhite("#12"), 255, 255, 255, 255},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(HasBytes(c.color, c.r, c.g, c.b, c.a)) << c.what;
    }
}

}  // namespace
}  // namespace deadrock
