/*
 * Covers the two map side panels: collecting the waiting cash of a continent against a video, and
 * paying to prestige a mine. The rules are first tested on bare savegame data, then the panels are
 * driven by taps and button calls over a save that each fixture prepares. Time comes from an
 * injected clock and videos end when the test says so, which makes the paid amounts exact.
 * Payments and level changes are read back from the savegame, the state that panels, dialogs and
 * the mine scene share.
 */
#include "ProgressionFixture.h"
#include "core/data/format/BigNumberFormatter.h"
#include "progression/collect/MapCollectSidebar.h"
#include "progression/prestige/DialogPrestige.h"
#include "progression/prestige/MapPrestigeSidebar.h"
#include "progression/prestige/PrestigeRules.h"

namespace deadrock::progressiontest {
namespace {

constexpr int64_t kSecond = engine::kTicksPerSecond;
// Screen points for the taps. They follow the layout of the map and its dialogs, so moving a tab,
// a row or the pay button means changing them as well.
constexpr engine::Vec2 kCollectTab{45.0f, 900.0f};
constexpr engine::Vec2 kPrestigeTab{1035.0f, 900.0f};
constexpr engine::Vec2 kPrestigeRow0{700.0f, 405.0f};
constexpr engine::Vec2 kPrestigePay{540.0f, 1390.0f};

TEST(CollectRulesTest, EmptyingTakesExactlyTheOtherMinesOfTheContinentAndNeverMovesAStampBack) {
    const int64_t now = engine::TicksFromUtc(2030, 3, 10, 12, 0, 0);
    SavegameData save;
    save.mines.resize(6);
    for (size_t i = 0; i < save.mines.size(); ++i) {
        // Five mines make a continent: entries 0 to 4 belong to continent 0 and entry 5 is the
        // first of continent 1.
        save.mines[i].ContinentIndex = static_cast<int32_t>(i) / 5;
        save.mines[i].MineIndex = static_cast<int32_t>(i) % 5;
        // Idle cash is earned per second, so 100 s since the last visit are worth 1000.
        save.mines[i].IdleCash = 10.0;
        save.mines[i].MineLastTimeVisit = now - 100 * kSecond;
    }
    save.currentMine = 0;
    save.mines[2].IdleBonusCashGain = 7.0;
    save.mines[3].MineLastTimeVisit = now + 3600 * kSecond;  // stamped by a clock that ran ahead
    save.mines[4].MineLastTimeVisit = 0;                     // never visited
    const double taken = MapCollectSidebar::EmptyContinentMines(save, 0, now);
    // Mine 1 gives 10 * 100 = 1000 and mine 2 the same plus its bonus of 7. The current mine, the
    // one stamped ahead, the one never visited and the one on the other continent add nothing.
    EXPECT_DOUBLE_EQ(taken, 1000.0 + 1007.0);
    EXPECT_EQ(save.mines[0].MineLastTimeVisit, now - 100 * kSecond) << "the current mine keeps its cash";
    EXPECT_EQ(save.mines[1].MineLastTimeVisit, now);
    EXPECT_DOUBLE_EQ(save.mines[2].IdleBonusCashGain, 0.0);
    EXPECT_EQ(save.mines[3].MineLastTimeVisit, now + 3600 * kSecond) << "never moved back";
    EXPECT_EQ(save.mines[5].MineLastTimeVisit, now - 100 * kSecond) << "another continent";
    // A second collect right after pays nothing, also with the clock set back meanwhile.
    EXPECT_DOUBLE_EQ(MapCollectSidebar::EmptyContinentMines(save, 0, now - 50 * kSecond), 0.0);
    EXPECT_DOUBLE_EQ(MapCollectSidebar::EmptyContinentMines(save, 0, now), 0.0);
}

TEST(PrestigeRulesTest, TheDiscountIsHeldWithinZeroToNinetyPercent) {
    struct Case {
        double discount;
        double price;
    };
    // Above 90 the discount counts as 90, so 150 still leaves 100 to pay, and below 0 it counts as
    // 0. NaN needs its own handling, as comparisons with it are false and a plain clamp would pass
    // it on into the price.
    const std::vector<Case> cases{{0.0, 1000.0},  {25.0, 750.0},   {90.0, 100.0},
                                  {150.0, 100.0}, {-20.0, 1000.0}, {NAN, 1000.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PrestigeRules::Price(1000.0, c.discount), c.price) << c.discount;
    }
}

class CollectTest : public ProgressionFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        // Seven mines fill continent 0 with five and leave two for continent 1.
        OwnMines(save, 7);
        save.continentUnlocked = 1;
        save.currentMine = 0;
        const int64_t now = engine::TicksFromUtc(2030, 3, 10, 12, 0, 0);
        for (MineSavegame& mine : save.mines) {
            mine.IdleCash = 10.0;
            mine.MineLastTimeVisit = now - 100 * kSecond;
        }
        // Starting from zero makes the balance after a collect equal to what was paid out.
        save.firstAreaCoin = 0.0;
        save.secondAreaCoin = 0.0;
    }
    MapCollectSidebar& Panel() { return *Map()->collectPanel.Get(); }
};

TEST_F(CollectTest, ThePanelListsTheMinesAndCollectsAContinentAfterAVideo) {
    OpenMap();
    Tap(kCollectTab.x, kCollectTab.y);
    Frames(20);
    MapCollectSidebar& panel = Panel();
    ASSERT_TRUE(panel.IsOpen());
    ASSERT_EQ(panel.rows.size(), 7u);
    EXPECT_EQ(panel.rows[0]->idleCashLabel->GetText(), "Current Mine");
    EXPECT_FALSE(panel.rows[0]->captionLabel->GetGameObject().ActiveSelf());
    std::string separators;
    for (const auto& row : panel.rows) {
        separators += row->separator->ActiveSelf() ? '|' : '.';
    }
    EXPECT_EQ(separators, "||||.|.") << "none after the fifth mine of a continent and after the last";
    // The current mine is left out, so continent 0 has 4 * 1000 waiting and continent 1 has 2 *
    // 1000.
    EXPECT_DOUBLE_EQ(panel.continentTotals[0], 4000.0);
    EXPECT_DOUBLE_EQ(panel.continentTotals[1], 2000.0);
    EXPECT_TRUE(panel.totalLabels[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.collectButtons[0]->GetLabel(), "Collect x2");

    // The waiting cash grows while the video plays; what is paid is what the mines held at the end.
    panel.collectButtons[0]->OnClick();
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 0.0) << "nothing before the video ends";
    // The amount is worked out when the video ends, not at the click: after 110 s each of the four
    // mines holds 1100, and the sum is doubled to 8800.
    clock.AdvanceSeconds(10.0);
    videos->FinishAll();
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 2.0 * 4 * 1100.0);
    // The current mine's stamp is untouched and by now 110 s old.
    EXPECT_EQ(Save().mines[0].MineLastTimeVisit, clock.NowTicks() - 110 * kSecond);
    Frames(1);
    EXPECT_FALSE(panel.totalLabels[0]->GetGameObject().ActiveSelf()) << "nothing waits any more";
    EXPECT_TRUE(panel.totalLabels[1]->GetGameObject().ActiveSelf());

    panel.boostButtons[1]->OnClick();
    videos->FinishAll();
    // The boost reaches the mines of the second continent, entries 5 and 6 of the save.
    EXPECT_EQ(boosts->adBoosts, (std::vector<int32_t>{5, 6}));
    // A finished video after the map is gone runs nothing.
    panel.boostButtons[0]->OnClick();
    // The video is still pending when the map closes. Its callback must notice that the panel is
    // gone, and the boost list keeps its two entries.
    Map()->Close();
    Frames(2);
    videos->FinishAll();
    EXPECT_EQ(boosts->adBoosts.size(), 2u);
}

class NoVideoCollectTest : public CollectTest {
protected:
    bool WithVideos() const override { return false; }
};

TEST_F(NoVideoCollectTest, WithoutVideosTheButtonsAreGreyAndDoNothing) {
    OpenMap();
    Tap(kCollectTab.x, kCollectTab.y);
    Frames(2);
    GameButton& collect = *Panel().collectButtons[0];
    EXPECT_EQ(collect.GetLabel(), "No video available");
    // Called directly and not through a tap, so the handler has to pay nothing as well, whatever
    // the button looks like.
    collect.OnClick();
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 0.0);
}

class PrestigeTest : public ProgressionFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        OwnMines(save, 2);
        save.currentMine = 0;
        // Levels well above zero, so that the reset by the prestige is visible.
        save.mines[0].ElevatorLevel = 40;
        save.mines[0].CorridorLevel = {30, 20};
        save.firstAreaCoin = 1e30;
        // Zero gems before, so the balance afterwards is exactly the reward.
        save.superDiamond = 0.0;
    }
    bool WithResearch() const override { return true; }
};

TEST_F(PrestigeTest, PrestigingTheCurrentMineWithTheMineSceneBeneath) {
    // Set before the map opens; a discount of 25 % leaves 0.75 of the table's cost.
    research->prestigeDiscount = 25.0;
    OpenMap();
    Tap(kPrestigeTab.x, kPrestigeTab.y);
    Frames(20);
    ASSERT_TRUE(Map()->prestigePanel->IsOpen());
    EXPECT_EQ(Map()->prestigePanel->rows[0]->prestigeCountLabel->GetText(), "");
    Tap(kPrestigeRow0.x, kPrestigeRow0.y);
    Frames(20);
    auto* dialog = dynamic_cast<DialogPrestige*>(registry->Existing(DialogSlot::Prestige));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Visible());
    // Table rows are looked up by mine and prestige count: count 1 is the row being bought, count
    // 0 the present one.
    const MineFactorsEntity::Param* next = DataManager::Instance().FindMineFactors(0, 1);
    const MineFactorsEntity::Param* now = DataManager::Instance().FindMineFactors(0, 0);
    ASSERT_NE(next, nullptr);
    EXPECT_DOUBLE_EQ(dialog->priceLabel->amount, next->cost * 0.75);
    // Passing -1 asks for the factor at the mine's present count. Comparing through the ratio of
    // the two rows keeps the check independent of anything else that goes into the factor.
    const double before = GameBehaviour::PrestigeIncomeFactor(0, -1);
    EXPECT_DOUBLE_EQ(GameBehaviour::PrestigeIncomeFactor(0, 1), before * next->factor / now->factor);

    Tap(kPrestigePay.x, kPrestigePay.y);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_EQ(Save().mines[0].PrestigeCount, 1);
    EXPECT_EQ(Save().mines[0].ElevatorLevel, 0);
    EXPECT_DOUBLE_EQ(Save().superDiamond, next->reward);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 1e30 - next->cost * 0.75);
    // The scene below runs on until the travel's load replaces it.
    Frames(120);
    // Either scene is accepted, since the test does not fix the frame on which the load takes
    // over. What matters is that the map is closed and the levels stay at zero.
    EXPECT_TRUE(Loaded("Mine") || Loaded("LoadMine"));
    EXPECT_FALSE(Loaded("WorldMap"));
    EXPECT_EQ(Save().mines[0].PrestigeCount, 1);
    EXPECT_EQ(Save().mines[0].ElevatorLevel, 0) << "the old scene wrote nothing back";
}

TEST_F(PrestigeTest, TheLastLevelOffersNoPrestigeAndTooLittleCashKeepsTheDialog) {
    const int32_t rows = DataManager::Instance().MineFactorsCount(0);
    // Counts start at 0, so rows - 1 is the last row of the table and there is none to move up to.
    Save().mines[0].PrestigeCount = rows - 1;
    OpenMap();
    GameBehaviour::OpenPrestigeForMine(0, 0);
    EXPECT_EQ(CountLogged("More Prestige Level Coming Soon!"), 1u);
    // Looks for a dialog without creating one; null shows that the refusal came before any dialog
    // was made.
    EXPECT_EQ(registry->Existing(DialogSlot::Prestige), nullptr);

    Save().mines[1].PrestigeCount = 0;
    // One coin is below the price, so Prestige returns false and must leave both the dialog and
    // the count as they were.
    Save().firstAreaCoin = 1.0;
    GameBehaviour::OpenPrestigeForMine(0, 1);
    auto* dialog = dynamic_cast<DialogPrestige*>(registry->Existing(DialogSlot::Prestige));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->Prestige());
    EXPECT_TRUE(dialog->Visible());
    EXPECT_EQ(Save().mines[1].PrestigeCount, 0);
}

}  // namespace
}  // namespace deadrock::progressiontest
