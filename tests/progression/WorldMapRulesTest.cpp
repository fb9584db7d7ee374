/*
 * Checks the map's rules as plain functions, with no scene, clock or tables: which view each pin
 * gets, which mine may be bought or claimed, and how zoom and pan are held within their limits.
 * Most tests walk a table of inputs and expected results and print the failing case's inputs. The
 * purchase test instead changes one savegame step by step, so the order of its lines matters.
 */
#include "progression/worldmap/WorldMapRules.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/save/SavegameData.h"

namespace deadrock {
namespace {

using View = WorldMapRules::PinView;

// Writes one letter per pin, so that a whole map state compares as a single string and a failure
// shows every pin at once.
std::string ViewsOf(int32_t mineUnlocked, int32_t continentUnlocked) {
    std::string views;
    for (int32_t pin = 0; pin < WorldMapRules::kPinCount; ++pin) {
        switch (WorldMapRules::PinViewOf(pin, mineUnlocked, continentUnlocked)) {
            case View::Hidden:
                views += '-';
                break;
            case View::Locked:
                views += 'L';
                break;
            case View::Purchasable:
                views += 'P';
                break;
            case View::Owned:
                views += 'O';
                break;
        }
        // A space follows pins 4 and 9, the last of their bands, but not pin 14, which ends the
        // string.
        if (pin % 5 == 4 && pin != WorldMapRules::kPinCount - 1) {
            views += ' ';
        }
    }
    return views;
}

TEST(WorldMapRulesTest, PinViewsByOwnedMinesAndContinents) {
    struct Case {
        int32_t mineUnlocked;
        int32_t continentUnlocked;
        const char* views;
    };
    // mineUnlocked is the highest owned index. With {7, 1}, pins 0 to 7 are owned, 8 is next and
    // for sale, 9 waits its turn, and 10 to 14 stay hidden because their continent is not paid.
    const std::vector<Case> cases{
        {0, 0, "OPLLL ----- -----"},
        {3, 0, "OOOOP ----- -----"},
        // All of Grass owned, Sand still locked: nothing is for sale.
        {4, 0, "OOOOO ----- -----"},
        // Sand paid, its first mine not yet claimed: it is the next mine.
        {4, 1, "OOOOO PLLLL -----"},
        {7, 1, "OOOOO OOOPL -----"},
        {9, 1, "OOOOO OOOOO -----"},
        {9, 2, "OOOOO OOOOO PLLLL"},
        {13, 2, "OOOOO OOOOO OOOOP"},
        // Every mine owned: no pin is purchasable.
        {14, 2, "OOOOO OOOOO OOOOO"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewsOf(c.mineUnlocked, c.continentUnlocked), c.views)
            << "mineUnlocked " << c.mineUnlocked << ", continentUnlocked " << c.continentUnlocked;
    }
}

TEST(WorldMapRulesTest, OnlyTheNextMineAndTheUnusedClaimAreOffered) {
    SavegameData save;
    // In a consistent save the list is one longer than mineUnlocked: five mines, highest index 4.
    save.mines.resize(5);
    save.mineUnlocked = 4;
    save.continentUnlocked = 0;
    EXPECT_FALSE(WorldMapRules::CanClaimFirstTexasMine(save)) << "Sand not paid";
    EXPECT_FALSE(WorldMapRules::CanUnlockMine(5, save));
    // Nothing but the continent changes here, so the two refusals above came from Sand being
    // unpaid.
    save.continentUnlocked = 1;
    EXPECT_TRUE(WorldMapRules::CanClaimFirstTexasMine(save));
    EXPECT_TRUE(WorldMapRules::CanUnlockMine(5, save));
    EXPECT_FALSE(WorldMapRules::CanUnlockMine(6, save)) << "only in order";
    EXPECT_FALSE(WorldMapRules::CanUnlockMine(4, save)) << "owned already";
    save.mines.resize(6);
    save.mineUnlocked = 5;
    EXPECT_FALSE(WorldMapRules::CanClaimFirstTexasMine(save)) << "the claim was used";
    // A save whose mine list disagrees with mineUnlocked sells nothing.
    save.mines.resize(4);
    // By mineUnlocked mine 6 would be next, but a list of four contradicts it, so the sale is
    // refused.
    save.mineUnlocked = 5;
    EXPECT_FALSE(WorldMapRules::CanUnlockMine(6, save));
}

TEST(WorldMapRulesTest, ZoomMovesOneStepHeldWithinTheLimits) {
    struct Case {
        float scale;
        float delta;
        float expected;
    };
    // Only the sign of delta counts: 35 and 0.1 both add 0.08, and 0 changes nothing. A step past
    // a limit is cut: 2.45 + 0.08 = 2.53 is held at 2.5, and 1.05 - 0.08 = 0.97 at 1.
    const std::vector<Case> cases{
        {1.0f, 35.0f, 1.08f}, {1.0f, 0.1f, 1.08f}, {1.5f, -200.0f, 1.42f}, {1.5f, 0.0f, 1.5f},
        {2.45f, 1.0f, 2.5f},  {2.5f, 1.0f, 2.5f},  {1.05f, -1.0f, 1.0f},   {1.0f, -1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(WorldMapRules::ZoomStep(c.scale, c.delta), c.expected, 1e-5f)
            << c.scale << " by " << c.delta;
    }
}

TEST(WorldMapRulesTest, ClampPanKeepsThePictureOverTheViewportAndCentresASmallOne) {
    const engine::Vec2 picture{1080.0f, 2880.0f};
    const engine::Vec2 viewport{1080.0f, 1510.0f};
    struct Case {
        engine::Vec2 position;
        float scale;
        engine::Vec2 expected;
    };
    // The limit on each axis is (picture * scale - viewport) / 2. At scale 1 that is 0 across and
    // 685 down, so x = 300 is pulled to 0. At scale 2 it is 540 and 2125, so the same 300 stays.
    const std::vector<Case> cases{
        {{0.0f, 2000.0f}, 1.0f, {0.0f, 685.0f}},        {{0.0f, -2000.0f}, 1.0f, {0.0f, -685.0f}},
        {{300.0f, 100.0f}, 1.0f, {0.0f, 100.0f}},       {{300.0f, 100.0f}, 2.0f, {300.0f, 100.0f}},
        {{900.0f, -4000.0f}, 2.0f, {540.0f, -2125.0f}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 held = WorldMapRules::ClampPan(c.position, picture, c.scale, viewport);
        EXPECT_FLOAT_EQ(held.x, c.expected.x);
        EXPECT_FLOAT_EQ(held.y, c.expected.y);
    }
    // A picture narrower than the viewport (lower bound above the upper one) is centred, not thrown.
    const engine::Vec2 small = WorldMapRules::ClampPan({250.0f, -90.0f}, {800.0f, 1000.0f}, 1.0f, viewport);
    // Here the limits come out negative, (800 - 1080) / 2 = -140 and (1000 - 1510) / 2 = -255, so
    // an ordinary clamp would have crossed bounds.
    EXPECT_FLOAT_EQ(small.x, 0.0f);
    EXPECT_FLOAT_EQ(small.y, 0.0f);
    // Comparisons with NaN are false, so a NaN could slip through a plain clamp and stick in the
    // map's position.
    const engine::Vec2 nan = WorldMapRules::ClampPan({NAN, 5.0f}, picture, NAN, viewport);
    EXPECT_FALSE(std::isnan(nan.x));
}

}  // namespace
}  // namespace deadrock
