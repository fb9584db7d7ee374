// The managers dialog over a three-shaft mine: hiring seats and starts work, shafts list only the free
// managers, the filter tabs, selling, the card's figures and the seat/card skill agreement.

#include "mine/managers/DialogManager.h"

#include <gtest/gtest.h>

#include "../MineSceneFixture.h"
#include "economy/CorridorModel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mine/managers/CorridorManagerCharacter.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/managers/DialogManagerSell.h"
#include "mine/managers/ManagerDialogs.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::minetest {
namespace {

// Checks the figures printed for a manager's effect, then works the managers dialog in a running
// mine and compares what the save, the shaft's seat and the dialog's cards say afterwards. A
// manager is known by its order number, counted from 0 in order of hiring, which keys both the
// saved rows and the cards. Shafts are counted from 1, and a separate map in the save leads from
// the shaft to the order number seated there. The mine has to be entered before the dialog is
// opened, and each test starts with no managers hired.
TEST(DialogManagerItemTest, EffectFiguresRoundAndTakeTheResearchBonus) {
    struct Case {
        int32_t kind;
        double multi;
        double bonus;
        std::string text;
    };
    // For a cost the bonus shrinks what is left to pay: 0.5 x 0.9 = 0.45, shown as -55%. For a
    // speed it raises the factor: 2.0 x 1.1 = 2.2. In floating point (1 - 0.8) x 100 falls just
    // short of 20, so cutting off the decimals would print 19.
    const Case cases[] = {
        {10, 0.8, 0.0, "-20% Upgrade Cost"},        // group 1, (1 - 0.8) x 100 is not 19
        {8, 2.0, 10.0, "2.2x Mining Speed Boost"},  // group 3 with +10 %
        {9, 3.0, 0.0, "3x Walking Speed Boost"},    // group 4
        {13, 5.0, 0.0, "5x Loading Speed Boost"},   // group 2
        {16, 0.5, 10.0, "-55% Upgrade Cost"},       // 1 - 0.5 x 0.9
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogManagerItem::EffectText(c.kind, c.multi, c.bonus), c.text);
    }
    // Factors below 1 become a saving in percent, so 0.7 gives 30, while 3.0 is passed on as it
    // is.
    EXPECT_DOUBLE_EQ(DialogManagerSell::SellEffectValue(0.8), 20.0);
    EXPECT_DOUBLE_EQ(DialogManagerSell::SellEffectValue(0.7), 30.0);
    EXPECT_DOUBLE_EQ(DialogManagerSell::SellEffectValue(3.0), 3.0);
}

class ManagersDialogFixture : public MineSceneFixture {
protected:
    // Three shafts are open and a fourth is still unbought. The cash has to last for ten hires in
    // a row in the filter test.
    void PrepareSave(SavegameData& save) override {
        save.mines[0].CorridorLevel = {10, 5, 5, 0};
        save.mines[0].ElevatorLevel = 5;
        save.mines[0].GroundLevel = 5;
        save.firstAreaCoin = 1e9;
        save.mineUnlocked = 1;  // no hire tutorial
    }
    // Opens the dialog for a shaft counted from 1 and lets one frame pass before it is used.
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // a reference cannot do.
    DialogManager& Open(int shaft) {
        EXPECT_TRUE(ManagerDialogs::ShowShaftManagers(shaft));
        auto* dialog = dynamic_cast<DialogManager*>(registry->GetShaftManagerDialog());
        EXPECT_NE(dialog, nullptr);
        Frames(1);
        return *dialog;
    }
    CorridorManagerCharacter& Seat(int n) {
        return *dynamic_cast<CorridorManagerCharacter*>(Shaft(n).manager.Get());
    }
    // Counts cards by their own active flag, so a card can be in the map and still not count. A
    // seated manager's card would count too if active, unlike in ListedCount.
    int ShownCards(DialogManager& dialog) {
        int shown = 0;
        for (const auto& [order, card] : dialog.cards) {
            shown += card.Get() != nullptr && card.Get()->GetGameObject().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ManagersDialogFixture, AHireIsPaidSeatedAndStartsWorkUntapped) {
    EnterMine(10);
    DialogManager& dialog = Open(1);
    ASSERT_TRUE(Seat(1).IsVacant());
    const double cash = Save().firstAreaCoin;
    dialog.OnHirePressed();
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, cash - 50.0);
    // Holds the next order number to give out, so it is 1 once manager 0 exists.
    EXPECT_EQ(Mine().CorridorManagerOrder, 1);
    ASSERT_EQ(Mine().CorridorManagerDictionary.count(0), 1u);
    EXPECT_EQ(Mine().CorridorManagerDictionary.at(0).ManagerId, 21);
    EXPECT_EQ(Mine().CorridorManagerDictionary.at(0).Name, "Mine Shaft Manager #1");
    // The key is the shaft number and the value the order number: shaft 1 has manager 0.
    EXPECT_EQ(Mine().CorridorCurrentManager.at(1), 0);
    EXPECT_FALSE(Seat(1).IsVacant());
    EXPECT_TRUE(Shaft(1).minersBusy);
    EXPECT_EQ(CountEffects(DialogManager::kHireSound), 1u);
    EXPECT_EQ(dialog.assignedCard.Get(), dialog.cards.at(0).Get());
    EXPECT_EQ(Seat(1).dialogCard.Get(), dialog.cards.at(0).Get());
    // The price follows the number of hires: 50 for the first, 200 for the second.
    EXPECT_DOUBLE_EQ(dialog.HirePrice(dialog.HireCount()), 200.0);

    // The assigned card activates the seat's skill; card and seat agree and only the seat writes.
    dialog.ActivateSeatSkill(0);
    EXPECT_EQ(Seat(1).skillState, ManagerSkillState::Active);
    Frames(1);
    EXPECT_EQ(dialog.cards.at(0).Get()->skillState, ManagerSkillState::Active);
    // Jumps past both the active time and the 600 second cooldown without running a frame in
    // between.
    clock.AdvanceSeconds(631.0);
    Frames(2);  // one step a frame: into cooldown, then ready
    EXPECT_EQ(Seat(1).skillState, ManagerSkillState::Ready);
    EXPECT_EQ(dialog.cards.at(0).Get()->skillState, ManagerSkillState::Ready);
    // HireTime holds the start of the skill rather than the moment of hiring, and 0 means that no
    // skill is running.
    EXPECT_EQ(Mine().CorridorManagerDictionary.at(0).HireTime, 0);
}

TEST_F(ManagersDialogFixture, OtherShaftsManagersAreNeverOfferedFromTheFirstShowOn) {
    EnterMine(10);
    DialogManager& first = Open(1);
    first.OnHirePressed();  // seated in shaft 1
    first.OnHirePressed();  // listed, free
    first.Close();
    DialogManager& third = Open(3);
    EXPECT_EQ(third.shaftNumber, 3);
    // Shaft 1's manager is not offered; the second hire is free and listed.
    EXPECT_EQ(ShownCards(third), 1);
    // The card of a manager seated elsewhere is kept in the map and only switched off.
    EXPECT_FALSE(third.cards.at(0).Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(third.ListedCount(), 1);

    // Taking shaft 1's manager off lists it everywhere.
    third.Close();
    DialogManager& again = Open(1);
    // The toggle frees the seat because manager 0 sits in this very shaft.
    again.ToggleAssignment(0);
    EXPECT_TRUE(Seat(1).IsVacant());
    EXPECT_FALSE(Model().GetCorridor(1)->HasManager);
    again.Close();
    DialogManager& other = Open(3);
    EXPECT_EQ(ShownCards(other), 2);
}

TEST_F(ManagersDialogFixture, NineListedManagersBringTheFilterTabsAndTheListShrinks) {
    EnterMine(10);
    DialogManager& dialog = Open(2);
    for (int i = 0; i < 9; ++i) {
        dialog.OnHirePressed();
    }
    // One sits in shaft 2, so eight are listed.
    EXPECT_EQ(dialog.ListedCount(), 8);
    EXPECT_FALSE(dialog.filterBar.Get()->ActiveSelf());
    // Taken before the tabs appear, as the reference for the 120 the list loses to them.
    const float full = dialog.listHeight;
    dialog.OnHirePressed();
    EXPECT_EQ(dialog.ListedCount(), 9);
    EXPECT_TRUE(dialog.filterBar.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(dialog.scrollView.Get()->sizeDelta.y, full - 120.0f);
    // The newest hire (id 28, kind 10) chose the filter.
    EXPECT_EQ(dialog.filterKind, 10);
    // Order 0 is left out because it sits in shaft 2; the other cards must be visible exactly when
    // their effect matches the filter.
    for (const auto& [order, card] : dialog.cards) {
        const bool assigned = order == 0;
        if (!assigned) {
            EXPECT_EQ(card.Get()->GetGameObject().ActiveSelf(), card.Get()->managerRow->effect == 10)
                << order;
        }
    }
}

TEST_F(ManagersDialogFixture, ASaleKeepsThePriceAndClearsTheSeat) {
    EnterMine(10);
    DialogManager& dialog = Open(1);
    dialog.OnHirePressed();
    dialog.OnHirePressed();
    // Noted before the sale: the price must stay the same with one manager fewer, so selling does
    // not make the next hire cheaper.
    const double next = dialog.HirePrice(dialog.HireCount());
    const double cash = Save().firstAreaCoin;
    dialog.OpenSellDialog(1);
    auto* sell = dynamic_cast<DialogManagerSell*>(registry->GetDialogManagerSell());
    ASSERT_NE(sell, nullptr);
    EXPECT_DOUBLE_EQ(sell->value, 200.0);
    // The second manager was hired for 200 and brings back 100, half its price.
    sell->Sell(sell->value * DialogManagerSell::kSellShare);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, cash + 100.0);
    EXPECT_EQ(Mine().CorridorManagerDictionary.count(1), 0u);
    EXPECT_EQ(dialog.cards.count(1), 0u);
    EXPECT_DOUBLE_EQ(dialog.HirePrice(dialog.HireCount()), next);

    // Selling the seated one (reached by its callback) leaves its seat vacant.
    dialog.RemoveManager(0);
    EXPECT_TRUE(Seat(1).IsVacant());
    // The 1 here is a shaft number, whereas the counts after the sale above look up order number
    // 1.
    EXPECT_EQ(Mine().CorridorCurrentManager.count(1), 0u);
}

TEST_F(ManagersDialogFixture, ShortOfCashHiresNothing) {
    EnterMine(10);
    // Below the first price of 50, so the hire must be refused without using up an order number.
    Save().firstAreaCoin = 10.0;
    DialogManager& dialog = Open(1);
    dialog.OnHirePressed();
    EXPECT_TRUE(Mine().CorridorManagerDictionary.empty());
    EXPECT_EQ(Mine().CorridorManagerOrder, 0);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 10.0);
}

TEST_F(ManagersDialogFixture, UnassigningMidSkillKeepsTheCooldownForTheNextSeating) {
    EnterMine(10);
    DialogManager& dialog = Open(1);
    dialog.OnHirePressed();
    dialog.ActivateSeatSkill(0);
    Frames(1);
    clock.AdvanceSeconds(5.0);
    dialog.ToggleAssignment(0);
    // Compares addresses: the shaft must point at the shared no-effect object as soon as the
    // manager is taken off, with no frame needed.
    EXPECT_EQ(&Model().GetCorridor(1)->Effect(), &Model().GetCorridor(1)->NoEffect());
    dialog.ToggleAssignment(0);
    EXPECT_EQ(Seat(1).skillState, ManagerSkillState::Cooldown);
    // The skill had run for only 5 seconds, yet the full 600 second cooldown is due: taking the
    // manager off ends the active time early, and seating again does not bring it back.
    EXPECT_NEAR(Seat(1).ReadSkill().remaining, 600.0, 1.0);
}

}  // namespace
}  // namespace deadrock::minetest
