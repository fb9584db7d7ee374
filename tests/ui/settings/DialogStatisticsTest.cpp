// The statistics dialog: the counted figures of a mine, every text for a small savegame, the continent
// blocks following the unlocks while it is open, and the dialog's picture.
#include "ui/settings/DialogStatistics.h"

#include <gtest/gtest.h>

#include "core/data/assets/SpriteTags.h"
#include "support/GoldenPicture.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/settings/SettingsTestSupport.h"

namespace deadrock::settingstest {
namespace {

// Builds a mine with no managers; a case that needs some adds them with Hire. Shaft levels are
// given in shaft order, so the position in the list decides which tier of the corridor table
// applies.
MineSavegame Mine(int32_t continent, int32_t index, double idleCash, int32_t elevator, int32_t ground,
                  std::vector<int32_t> shafts) {
    MineSavegame mine;
    mine.ContinentIndex = continent;
    mine.MineIndex = index;
    mine.IdleCash = idleCash;
    mine.ElevatorLevel = elevator;
    mine.GroundLevel = ground;
    mine.CorridorLevel = std::move(shafts);
    return mine;
}

// Each new manager takes the current size of the map as id and key, so a fresh map gets 0, 1, 2
// and a second call on it carries on from there. The ids stay unique only while nothing is erased
// from the map, since emplace drops a duplicate key silently.
void Hire(std::map<int32_t, ManagerSavegame>& managers, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        ManagerSavegame manager;
        manager.OrderId = static_cast<int32_t>(managers.size());
        managers.emplace(manager.OrderId, manager);
    }
}

// Two mines of the first continent: the first with shafts at 5, 3 and 0 and three managers (one seated),
// the second small, without managers and without a warehouse level yet.
class StatisticsTest : public SettingsFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        save.continentUnlocked = 0;
        save.coinNetworth = 5600;
        save.texasCoinNetworth = 0;
        save.ChineseCoinNetworth = 2.5e6;
        MineSavegame first = Mine(0, 0, 1234, 4, 3, {5, 3, 0});
        Hire(first.CorridorManagerDictionary, 2);
        Hire(first.ElevatorManagerDictionary, 1);
        // Seating must not change the count: two shaft managers and one elevator manager still
        // make 3.
        first.SetCorridorManager(1, 0);
        // The list copies the mine, so its managers have to be in place before this line.
        save.mines = {first, Mine(0, 1, 66, 1, 0, {1})};
    }

    void SetUp() override {
        // The base set-up has to come first, because it loads the scene that sets the registry; it
        // also calls PrepareSave on the way.
        SettingsFixture::SetUp();
        dialog = dynamic_cast<DialogStatistics*>(registry->GetDialogStatistics());
        ASSERT_NE(dialog, nullptr);
    }

    // True only if the text and all its parents are active, so it also needs the dialog to be
    // open. An empty handle counts as not shown.
    static bool Shown(const engine::Handle<engine::Text>& text) {
        return text && text->GetGameObject().ActiveInHierarchy();
    }
    // Looks at the parent's own flag alone, which tells a block that was switched off from one
    // that is hidden because something above it is.
    static bool BlockShown(const engine::Handle<engine::Text>& text) {
        return text && text->GetGameObject().Parent()->ActiveSelf();
    }

    DialogStatistics* dialog = nullptr;
};

TEST_F(StatisticsTest, MineFiguresCountOpenShaftsTheirWorkersAndEveryHiredManager) {
    struct Case {
        const char* name;
        MineSavegame mine;
        int32_t managers;  // hired for shafts, elevator and warehouse, spread over the three
        DialogStatistics::MineFigures expected;
    };
    // Worked through for "only the third shaft open": levels are 0 + 1 + 2 = 3, and workers are 1
    // operator + 1000 transporters + 302 miners (3 x 100 + 2) = 1303. The operator counts even at
    // elevator level 0, which is why a fresh mine has 1 worker.
    const Case cases[] = {
        // Shafts 5 and 3 open, the third not yet: 4 + 3 + 5 + 3 levels; the operator, 3000 transporters,
        // 105 and 203 miners.
        {"shafts 5, 3, 0", Mine(0, 0, 0, 4, 3, {5, 3, 0}), 3, {15, 3309, 3, 2}},
        {"fresh mine", Mine(0, 0, 0, 0, 0, {}), 0, {0, 1, 0, 0}},
        {"only the third shaft open", Mine(0, 0, 0, 0, 1, {0, 0, 2}), 6, {3, 1303, 6, 1}},
        // A damaged negative level counts as not opened; a level the table lacks counts its levels only.
        {"negative level", Mine(0, 0, 0, 0, 0, {-3, 4}), 0, {4, 205, 0, 1}},
        {"level past the table", Mine(0, 0, 0, 0, 0, {7}), 0, {7, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MineSavegame mine = c.mine;
        // The shafts take the remainder of the division, so the three maps always add up to the
        // case's number.
        Hire(mine.CorridorManagerDictionary, c.managers / 3 + c.managers % 3);
        Hire(mine.ElevatorManagerDictionary, c.managers / 3);
        Hire(mine.GroundManagerDictionary, c.managers / 3);
        const DialogStatistics::MineFigures got = DialogStatistics::CountMine(mine, DataManager::Instance());
        EXPECT_EQ(got.levels, c.expected.levels);
        EXPECT_EQ(got.workers, c.expected.workers);
        EXPECT_EQ(got.managers, c.expected.managers);
        EXPECT_EQ(got.openShafts, c.expected.openShafts);
    }
}

TEST_F(StatisticsTest, ShowsEveryFigureOfTheSavegame) {
    dialog->Show();
    Frames(2);
    EXPECT_EQ(dialog->GetFrame()->titleText->GetText(), "Statistics");

    const std::string& cash = SpriteTags::CashTag();
    // The income adds up both mines, 1234 + 66 = 1300, while the cash is the stored 5600.
    EXPECT_EQ(dialog->continent0Text->GetText(), cash + " 5.6K\n" + cash + " 1.3K/s");
    // Hidden blocks are written too.
    EXPECT_EQ(dialog->continent1Text->GetText(),
              SpriteTags::SandCashTag() + " 0\n" + SpriteTags::SandCashTag() + " 0/s");
    EXPECT_EQ(dialog->continent2Text->GetText(),
              SpriteTags::SakuraCashTag() + " 2.5M\n" + SpriteTags::SakuraCashTag() + " 0/s");
    EXPECT_FALSE(Shown(dialog->continent1Header));
    EXPECT_FALSE(BlockShown(dialog->continent1Text));
    EXPECT_FALSE(Shown(dialog->continent2Header));
    EXPECT_FALSE(BlockShown(dialog->continent2Text));

    // Stops the test before the indexing below if there are too few rows; the rows beyond the two
    // mines must exist but stay hidden.
    ASSERT_GE(dialog->mineNameTexts.size(), 15u);
    EXPECT_EQ(dialog->mineNameTexts[0]->GetText(), "East Europe Mine " + SpriteTags::MineralTag(0, 0));
    EXPECT_EQ(dialog->mineNameTexts[1]->GetText(), "West Europe Mine " + SpriteTags::MineralTag(0, 1));
    const std::string& times = SpriteTags::MultiplierTag();
    // Below income and multiplier come levels, workers, managers and open shafts. The second mine
    // has 1 + 0 + 1 = 2 levels and 1 + 101 = 102 workers, as warehouse level 0 brings no
    // transporters.
    EXPECT_EQ(dialog->mineValueTexts[0]->GetText(), cash + " 1.23K/s\n" + times + "2.5x\n15\n3309\n3\n2");
    EXPECT_EQ(dialog->mineValueTexts[1]->GetText(), cash + " 66/s\n" + times + "4x\n2\n102\n0\n1");
    for (size_t i = 0; i < dialog->mineNameTexts.size(); ++i) {
        SCOPED_TRACE(i);
        const bool used = i < 2;
        EXPECT_EQ(Shown(dialog->mineNameTexts[i]), used);
        EXPECT_EQ(Shown(dialog->mineCaptionTexts[i]), used);
        EXPECT_EQ(Shown(dialog->mineValueTexts[i]), used);
    }
    // Sums over both mines: 15 + 2, 3309 + 102, 3 + 0 and 2 + 1.
    EXPECT_EQ(dialog->totalsText->GetText(), "17\n3411\n3\n3");
}

TEST_F(StatisticsTest, FollowsUnlocksAndStoredIncomeWhileOpen) {
    dialog->Show();
    Frames(2);
    SavegameData& save = DataManager::Instance().savegame;
    save.continentUnlocked = 1;
    // 1234 + 9000 = 10234, shown as 10.2K.
    save.mines[1].IdleCash = 9000;
    Frames(1);
    EXPECT_TRUE(Shown(dialog->continent1Header));
    EXPECT_TRUE(BlockShown(dialog->continent1Text));
    EXPECT_FALSE(Shown(dialog->continent2Header));
    // The continent's income is the sum of the stored rates of its mines.
    EXPECT_EQ(dialog->continent0Text->GetText(),
              SpriteTags::CashTag() + " 5.6K\n" + SpriteTags::CashTag() + " 10.2K/s");

    save.continentUnlocked = 2;
    // With the second mine gone its row must hide and the totals fall back to the first mine's
    // figures.
    save.mines.pop_back();
    Frames(1);
    EXPECT_TRUE(BlockShown(dialog->continent2Text));
    EXPECT_FALSE(Shown(dialog->mineNameTexts[1]));
    EXPECT_EQ(dialog->totalsText->GetText(), "15\n3309\n3\n2");

    // Closed, it computes nothing.
    dialog->Close();
    // Counted again, this level would give 16 levels and 4309 workers, so the unchanged text below
    // proves that nothing was updated.
    save.mines[0].GroundLevel = 4;
    Frames(1);
    EXPECT_EQ(dialog->totalsText->GetText(), "15\n3309\n3\n2");
}

class StatisticsPicture : public SettingsPictureFixture {
protected:
    // Two continents are unlocked, so the third block stays out of the picture. The mines count 28
    // and 9 levels, 5612 and 2105 workers, 4 and 0 managers, 3 and 1 open shafts; changing any
    // figure here changes the golden picture.
    void PrepareSave(SavegameData& save) override {
        save.continentUnlocked = 1;
        save.coinNetworth = 4.2e9;
        save.texasCoinNetworth = 15300;
        MineSavegame first = Mine(0, 0, 2.75e6, 12, 5, {5, 4, 2, 0});
        Hire(first.CorridorManagerDictionary, 3);
        Hire(first.GroundManagerDictionary, 1);
        save.mines = {first, Mine(0, 1, 840, 3, 2, {4})};
    }
};

TEST_F(StatisticsPicture, StatisticsDialogDrawsAsTheGoldenPicture) {
    DialogBase* dialog = registry->GetDialogStatistics();
    ASSERT_NE(dialog, nullptr);
    dialog->Show();
    // 36 ticks of 1/60 s take the picture 0.6 s after Show.
    Frames(36);
    engine::PixelImage frame;
    const std::filesystem::path actual = DrawAndSave("ui_statistics_actual.png", frame);
    const SDL_Color corner = frame.At(20, 20);
    // 0xb3 is 179, and 70% of it is 125.3, so a green value from 120 to 131 passes.
    EXPECT_NEAR(corner.g, 0xb3 * 0.7, 6);
    testsupport::ExpectMatchesGolden(frame, actual, "ui_statistics_1080x1920.png");
}

}  // namespace
}  // namespace deadrock::settingstest
