/*
 * Drives the world map the way a player does: a savegame is prepared, the map is opened over it,
 * and taps, scripted touches or direct controller calls follow. Results are read from the save,
 * the pin views, the log and the recorded analytics events. The save is the shared state, so a
 * test that needs another start calls Own before OpenMap. Effects that take time, such as closing
 * the map or popping in a button, need Frames to run before they can be checked.
 */
#include <fstream>
#include <sstream>

#include "ProgressionFixture.h"
#include "core/data/format/BigNumberFormatter.h"
#include "progression/worldmap/MapMineButton.h"
#include "progression/worldmap/WorldMapMinePin.h"
#include "progression/worldmap/WorldMapRules.h"

namespace deadrock::progressiontest {
namespace {

// Screen points at 1080 x 1920 with the Grass band centred (the map's y held at 685).
constexpr engine::Vec2 kGrassPin2{760.0f, 1370.0f};  // band (760, 650)
// With Grass centred, screen y is band y + 720: 650 gives 1370 and 480 gives 1200. The names count
// from one while Pin() counts from zero, so kGrassPin2 hits Pin(1).
constexpr engine::Vec2 kGrassPin3{300.0f, 1200.0f};  // band (300, 480)
// Bands are 960 high and Sand lies one band up, so here screen y is band y - 240: 780 gives 540,
// and 800 gives 560 for the claim.
constexpr engine::Vec2 kSandUnlock{540.0f, 540.0f};  // band (540, 780) of Sand, above
constexpr engine::Vec2 kSandClaim{250.0f, 560.0f};   // pin 5, band (250, 800) of Sand

class WorldMapTest : public ProgressionFixture {
protected:
    void PrepareSave(SavegameData& save) override { Own(save, 1, 0, 0, 1e30); }
    // owned is a count, but current and continents are indices: 5, 4, 0 means mines 0 to 4 owned,
    // standing in the last one, with only Grass open.
    static void Own(SavegameData& save, int32_t owned, int32_t current, int32_t continents,
                    double grassCash) {
        OwnMines(save, owned);
        save.currentMine = current;
        save.continentUnlocked = continents;
        save.firstAreaCoin = grassCash;
        save.secondAreaCoin = 10.0;
    }
    // Replaces the save a test starts from, with the models rebuilt.
    void Own(int32_t owned, int32_t current, int32_t continents, double grassCash) {
        // The save is filled first, so that the models and then the factors are rebuilt with the
        // new mines in place.
        Own(Save(), owned, current, continents, grassCash);
        controller->CreateMineModels();
        controller->RecomputeProductionFactors();
    }
};

TEST_F(WorldMapTest, TappingTheNextPinBuysItOnceAndTravelsThere) {
    OpenMap();
    const double price = *WorldMapRules::MinePrice(1);
    Tap(kGrassPin2.x, kGrassPin2.y);
    EXPECT_EQ(Save().mines.size(), 2u);
    // mineUnlocked is the index of the highest owned mine, so two mines in the list go with 1.
    EXPECT_EQ(Save().mineUnlocked, 1);
    EXPECT_EQ(Save().currentMine, 1);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 1e30 - price);
    EXPECT_TRUE(Map()->IsTravelling());
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0], "user_unlock_new_mine_West Europe Zone");
    // The next pin is for sale now, but the travel has begun: no second mine.
    Tap(kGrassPin3.x, kGrassPin3.y);
    EXPECT_EQ(Save().mines.size(), 2u);
    Frames(3);
    EXPECT_FALSE(Loaded("WorldMap"));
}

TEST_F(WorldMapTest, NotEnoughCashKeepsTheMineForSale) {
    // Cash of 5 is below the price of mine 1. The refusal must leave the mine list and the pin as
    // they were and log its reason once.
    Own(1, 0, 0, 5.0);
    OpenMap();
    Tap(kGrassPin2.x, kGrassPin2.y);
    EXPECT_EQ(Save().mines.size(), 1u);
    EXPECT_FALSE(Map()->IsTravelling());
    EXPECT_EQ(Map()->Pin(1)->View(), WorldMapRules::PinView::Purchasable);
    EXPECT_EQ(CountLogged("Not Enough Cash"), 1u);
}

TEST_F(WorldMapTest, SandIsPaidOnceAndItsFirstMineClaimedOnce) {
    // Sand needs all five Grass mines, so the save owns exactly those, with enough cash for
    // kSandPrice.
    Own(5, 4, 0, 5e36);
    OpenMap();
    WorldMapController& map = *Map();
    EXPECT_FALSE(map.claimTexasMineButton->GetGameObject().ActiveSelf());
    Tap(kSandUnlock.x, kSandUnlock.y);
    Tap(kSandUnlock.x, kSandUnlock.y);
    // Calling the method directly skips the tap's hit test, so a repeat has to be refused by the
    // unlock itself and not by a hidden button.
    map.UnlockTexasContinent();
    EXPECT_EQ(Save().continentUnlocked, 1);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 5e36 - WorldMapRules::kSandPrice) << "charged once";
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(),
                         "user_unlock_new_continent_texas_continent"),
              1);
    // The clouds part, then the claim button pops in over pin 5, which is the next mine meanwhile.
    EXPECT_EQ(map.Pin(5)->View(), WorldMapRules::PinView::Purchasable);
    // 80 frames at 60 fps are about 1.3 s, enough for the clouds and the button's pop to end at
    // full scale.
    Frames(80);
    EXPECT_TRUE(map.claimTexasMineButton->GetGameObject().ActiveSelf());
    EXPECT_NEAR(map.claimTexasMineButton->GetGameObject().GetTransform().LocalScale().x, 1.0f, 1e-4f);
    Tap(kSandClaim.x, kSandClaim.y);
    EXPECT_EQ(Save().mines.size(), 6u);
    EXPECT_EQ(Save().mines[5].ContinentIndex, 1);
    EXPECT_EQ(Save().currentMine, 5);
    EXPECT_EQ(analytics.events.back(), "user_unlock_new_mine_East Asia Zone");
    // The sixth mine exists by now, so both direct calls must find the claim used up.
    map.ClaimFirstTexasMine();
    map.ClaimFirstTexasMine();
    EXPECT_EQ(Save().mines.size(), 6u) << "the claim gives one mine";
}

TEST_F(WorldMapTest, SandRefusedBeforeAllGrassMinesAreOwned) {
    // One Grass mine short, but with ample cash, so only the ownership rule can cause the refusal.
    Own(4, 0, 0, 5e36);
    OpenMap();
    Tap(kSandUnlock.x, kSandUnlock.y);
    EXPECT_EQ(Save().continentUnlocked, 0);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 5e36);
    EXPECT_EQ(CountLogged("Unlock All Mines In Europe Continent First!"), 1u);
}

TEST_F(WorldMapTest, TheClaimStaysOfferedOnALaterVisit) {
    // Continent 1 is paid while only five mines are owned: the state of a player who left before
    // claiming. The button must come from the save, as no unlock happens in this visit.
    Own(5, 0, 1, 1e30);
    OpenMap();
    EXPECT_TRUE(Map()->claimTexasMineButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Map()->continentLocks[1]->ActiveSelf());
    EXPECT_TRUE(Map()->continentLocks[2]->ActiveSelf());
}

TEST_F(WorldMapTest, TheMapOpensOnTheCurrentBandAndPinchZoomsOnAFixedStep) {
    OpenMap();
    WorldMapController& map = *Map();
    // 685 is the pan limit at scale 1: half of the 2880 high picture less the 1510 high viewport.
    // It shows the lowest band, Grass.
    EXPECT_FLOAT_EQ(map.MapPosition().y, 685.0f);
    // Two fingers spreading: one step of 0.08 per 20 ms, whatever the spread.
    map.touches = {{{400.0f, 900.0f}, {-30.0f, 0.0f}}, {{700.0f, 900.0f}, {30.0f, 0.0f}}};
    Frames(6);  // 0.1 s: five steps
    EXPECT_NEAR(map.MapScale(), 1.4f, 1e-4f);
    EXPECT_FALSE(map.ScrollEnabled());
    // From 1.4 the limit of 2.5 is 14 steps away, and two seconds allow about 100, so the scale
    // must stop there.
    Frames(120);
    EXPECT_FLOAT_EQ(map.MapScale(), 2.5f);
    // The fingers change sides and now close in: 360 apart before the move, 300 after. The
    // direction has to come from the distance, whichever finger is listed first.
    map.touches = {{{700.0f, 900.0f}, {-30.0f, 0.0f}}, {{400.0f, 900.0f}, {30.0f, 0.0f}}};
    Frames(120);
    EXPECT_FLOAT_EQ(map.MapScale(), 1.0f);
    EXPECT_FLOAT_EQ(map.MapPosition().y, 685.0f) << "re-clamped after every step";
    // Only exactly two fingers pinch; with one or three, scrolling must be enabled again.
    for (const size_t fingers : {size_t{1}, size_t{3}}) {
        map.touches.assign(fingers, {{500.0f, 900.0f}, {5.0f, 5.0f}});
        Frames(2);
        EXPECT_TRUE(map.ScrollEnabled()) << fingers << " fingers";
    }
    // A wheel notch is one step.
    map.touches.clear();
    engine::PointerEventData wheel;
    map.OnScroll(wheel, {0.0f, 1.0f});
    // Three frames last 50 ms, longer than two pinch intervals, yet the scale may rise by a single
    // 0.08: a notch does not keep zooming.
    Frames(3);
    EXPECT_NEAR(map.MapScale(), 1.08f, 1e-4f);
}

TEST_F(WorldMapTest, TheSakuraBandOpensAtTheTopAndOwnedPinsShowTheirWaitingCash) {
    // Mine 10 is the first of the third band, so the map opens at the opposite pan limit, -685.
    Own(11, 10, 2, 1e30);
    Save().mines[3].IdleCash = 5.0;
    // A visit 100 s ago at 5 cash per second leaves 500 waiting, the digits looked for in the
    // label.
    Save().mines[3].MineLastTimeVisit = clock.NowTicks() - 100 * engine::kTicksPerSecond;
    OpenMap();
    EXPECT_FLOAT_EQ(Map()->MapPosition().y, -685.0f);
    EXPECT_EQ(Map()->Pin(11)->View(), WorldMapRules::PinView::Purchasable);
    const std::string& waiting = Map()->Pin(3)->mineButton->titleLabel->GetText();
    EXPECT_NE(waiting.find("500"), std::string::npos) << waiting;
    const std::string& currentTitle = Map()->Pin(10)->mineButton->titleLabel->GetText();
    EXPECT_EQ(std::count(currentTitle.begin(), currentTitle.end(), '\n'), 1) << currentTitle;
}

TEST_F(WorldMapTest, CashLabelsFollowTheWalletAndTheirSubscriptionEndsWithTheMap) {
    OpenMap();
    // Counted while the map is open, so its own subscription is included and the count must drop
    // once the map has closed.
    const size_t before = controller->CashChanged.Count();
    GameBehaviour::AddCash(1e30, Continent::Grass);
    EXPECT_EQ(Map()->cashLabels[0]->GetText(), BigNumberFormatter::FormatNumber(2e30));
    Map()->SelectMine(0);
    Map()->TravelToSelected();  // the current mine: only closes the map
    Frames(3);
    EXPECT_FALSE(Loaded("WorldMap"));
    EXPECT_TRUE(Loaded("Mine"));
    // Raises the event once more with the map gone; a subscription left behind would be called
    // here.
    GameBehaviour::AddCash(1.0, Continent::Grass);
    EXPECT_LT(controller->CashChanged.Count(), before);
}

class MissingRowTest : public WorldMapTest {
protected:
    // The table loses the row of buying mine 1 (number 1, prestige 0).
    void PrepareTables(const std::filesystem::path& data) override {
        std::ifstream in(data / "Mine.csv");
        std::stringstream kept;
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 can match only at the start of the line, so this drops rows
            // that begin with "0,1," and keeps one such as "0,11,".
            if (line.rfind("0,1,", 0) != 0) {
                kept << line << "\n";
            }
        }
        // The same path is written next. Reading had to finish first, because opening it for
        // output empties the file.
        in.close();
        std::ofstream(data / "Mine.csv") << kept.str();
    }
};

TEST_F(MissingRowTest, AMineWithoutItsRowIsNotForSale) {
    OpenMap();
    // Mine 1 would be the next one for sale. Without a row it has no price, so it falls back to
    // Locked and the tap changes neither mines nor cash.
    EXPECT_EQ(Map()->Pin(1)->View(), WorldMapRules::PinView::Locked);
    Tap(kGrassPin2.x, kGrassPin2.y);
    EXPECT_EQ(Save().mines.size(), 1u);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 1e30);
    EXPECT_GE(CountLogged("no mine-factor row for mine 1"), 1u);
}

}  // namespace
}  // namespace deadrock::progressiontest
