/*
 * Checks the operations on cash, gems, skill points, chests, items and card parts that
 * GameBehaviour offers as static calls, which act on the controller started by the fixture. Tests
 * set savegame fields, make a call and compare the new balances with the callbacks, popups,
 * toasts, icon flights and boost reminders recorded by the test doubles. The fixture subscribes to
 * the controller's callback lists and notes which one fired, in order of the calls. Loops reset
 * the fields and records they look at, because both carry over from one case to the next.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/controller/GameControllerTestSupport.h"

namespace deadrock::testing {
namespace {

// Ordered comparisons with NaN are false, so a plain check for amount greater than balance lets
// NaN through, and the subtraction then turns the balance itself into NaN. Amounts therefore need
// a check of their own before the balance is compared.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class WalletTest : public ControllerFixture {
protected:
    // The lists are members of the controller, so subscribing has to follow StartController.
    void SetUp() override {
        ControllerFixture::SetUp();
        StartController();
        for (engine::CallbackList<>* list :
             {&controller->CashChangedEarly, &controller->CashChanged, &controller->SuperCashChangedEarly,
              &controller->SuperCashChanged, &controller->SkillPointsChanged, &controller->InventoryChanged,
              &controller->ChestsChanged}) {
            // The pointer is captured by value because the loop variable changes with each pass
            // and is gone when the callbacks run.
            list->Add([this, list] { raised.push_back(list); });
        }
    }
    // Matches by address, so the list passed in has to be one that SetUp subscribed to; for
    // another list the result is 0 even if it fired.
    int Raised(const engine::CallbackList<>& list) const {
        return static_cast<int>(std::count(raised.begin(), raised.end(), &list));
    }

    // A list that fires twice appears twice, which lets tests compare order as well as number.
    std::vector<const engine::CallbackList<>*> raised;
};

TEST_F(WalletTest, SpendCashPaysOnlyWhatIsCoveredAndRaisesOnlyOnPayment) {
    struct Case {
        double amount;
        int32_t continent;
        bool paid;
        double cashAfter;
        std::string toast;
    };
    const std::string sandToast = "Not Enough Sand Cash <sprite=\"sprites1\" name=\"sand_cash\">";
    const std::vector<Case> cases = {
        {100.0, 1, true, 0.0, ""},   {40.0, 1, true, 60.0, ""},   {100.5, 1, false, 100.0, sandToast},
        {kInf, 1, false, 100.0, ""}, {kNaN, 1, false, 100.0, ""}, {-5.0, 1, false, 100.0, ""},
        {10.0, 7, false, 100.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "amount " << c.amount << " continent " << c.continent);
        Save().secondAreaCoin = 100.0;
        Save().firstAreaCoin = 100.0;
        Save().texasCoinNetworth = 500.0;
        raised.clear();
        toast->shown.clear();

        EXPECT_EQ(GameBehaviour::SpendCash(c.amount, static_cast<Continent>(c.continent)), c.paid);
        EXPECT_DOUBLE_EQ(Save().secondAreaCoin, c.cashAfter);
        EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 100.0) << "another continent's wallet was touched";
        EXPECT_DOUBLE_EQ(Save().texasCoinNetworth, 500.0) << "spending never changes the cash earned";
        // Comparing the whole sequence checks that the early list fires before the plain one and
        // that no other subscribed list fires at all.
        const std::vector<const engine::CallbackList<>*> expected =
            c.paid ? std::vector<const engine::CallbackList<>*>{&controller->CashChangedEarly,
                                                                &controller->CashChanged}
                   : std::vector<const engine::CallbackList<>*>{};
        EXPECT_EQ(raised, expected);
        EXPECT_EQ(toast->shown,
                  c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
    }
}

// The amount goes into the wallet and into the total earned, so 10 + 90 gives 100 in both. For the
// third area that total is kept in ChineseCoinNetworth.
TEST_F(WalletTest, AddCashAddsToWalletAndEarnedTotalAndRefusesBrokenAmounts) {
    Save().thirdAreaCoin = 10.0;
    Save().ChineseCoinNetworth = 10.0;
    GameBehaviour::AddCash(90.0, Continent::Sakura);
    EXPECT_DOUBLE_EQ(Save().thirdAreaCoin, 100.0);
    EXPECT_DOUBLE_EQ(Save().ChineseCoinNetworth, 100.0);
    EXPECT_EQ(Raised(controller->CashChangedEarly), 1);
    EXPECT_EQ(Raised(controller->CashChanged), 1);

    raised.clear();
    // One accepted NaN or infinity would stay for good, since no later finite payment brings the
    // balance back to a finite number.
    for (double bad : {kNaN, kInf, -1.0}) {
        GameBehaviour::AddCash(bad, Continent::Sakura);
    }
    EXPECT_DOUBLE_EQ(Save().thirdAreaCoin, 100.0);
    EXPECT_TRUE(raised.empty());
}

// A price is paid whole or not at all: 30 of 30 leaves 0, while 30.5 takes nothing. The callback
// passed in runs once on payment and not on refusal, so a caller can hand over the goods there.
TEST_F(WalletTest, SpendSuperCashNeverGoesBelowZero) {
    struct Case {
        double amount;
        bool paid;
        double gemsAfter;
    };
    const std::vector<Case> cases = {{30.0, true, 0.0},   {12.5, true, 17.5},  {30.5, false, 30.0},
                                     {-1.0, false, 30.0}, {kNaN, false, 30.0}, {kInf, false, 30.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "amount " << c.amount);
        Save().superDiamond = 30.0;
        raised.clear();
        int callbacks = 0;
        EXPECT_EQ(GameBehaviour::SpendSuperCash(c.amount, [&callbacks] { ++callbacks; }), c.paid);
        EXPECT_DOUBLE_EQ(Save().superDiamond, c.gemsAfter);
        EXPECT_EQ(callbacks, c.paid ? 1 : 0);
        EXPECT_EQ(Raised(controller->SuperCashChanged), c.paid ? 1 : 0);
    }
}

// The balance is checked first, so 101 against 100 opens the dialog about missing gems. PayAtOnce
// then pays within the call, while the other modes used here leave the payment to the confirmation
// dialog.
TEST_F(WalletTest, BuyWithSuperCashPaysAtOnceOrAfterConfirmation) {
    Save().superDiamond = 100.0;
    int paid = 0;
    auto onPaid = [&paid] { ++paid; };

    GameBehaviour::BuyWithSuperCash(101.0, PurchaseMode::PayAtOnce, onPaid);
    EXPECT_EQ(dialogs->notEnoughGems, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_DOUBLE_EQ(Save().superDiamond, 100.0);

    GameBehaviour::BuyWithSuperCash(40.0, PurchaseMode::PayAtOnce, onPaid);
    EXPECT_EQ(paid, 1);
    EXPECT_DOUBLE_EQ(Save().superDiamond, 60.0);
    EXPECT_TRUE(dialogs->confirmModes.empty());

    GameBehaviour::BuyWithSuperCash(50.0, PurchaseMode::RemoveBarrier, onPaid);
    ASSERT_EQ(dialogs->confirmModes, std::vector<PurchaseMode>{PurchaseMode::RemoveBarrier});
    EXPECT_EQ(paid, 1) << "nothing is paid before the player confirms";
    EXPECT_DOUBLE_EQ(Save().superDiamond, 60.0);
    // Running the stored callback plays the part of the player's confirmation, and only now are
    // the gems taken: 60 - 50 = 10.
    dialogs->pendingConfirm();
    EXPECT_EQ(paid, 2);
    EXPECT_DOUBLE_EQ(Save().superDiamond, 10.0);

    // Confirming after the balance fell below the price pays nothing.
    GameBehaviour::BuyWithSuperCash(10.0, PurchaseMode::ShopItem, onPaid);
    // The price of 10 was covered when the dialog opened, so only a second check at the time of
    // payment can refuse it.
    Save().superDiamond = 5.0;
    dialogs->pendingConfirm();
    EXPECT_EQ(paid, 2);
    EXPECT_DOUBLE_EQ(Save().superDiamond, 5.0);
}

// The cap applies to the points earned in total, not to the 7 still unspent: with 48 earned,
// adding 5 grants 2. A total already above the cap, such as 60, grants nothing and is not pulled
// down to 50.
TEST_F(WalletTest, SkillPointsAreCappedAtTheContinentsMaximum) {
    // The cases are worked out for a maximum of 50, so the test stops here if the tables say
    // otherwise.
    ASSERT_EQ(Hub().MaxSkillPoints(Continent::Grass), 50);
    struct Case {
        int32_t earnedBefore;
        int32_t add;
        int32_t added;
        int32_t icons;  // 0: no flight
    };
    // One icon flies for each granted point up to 20, so 30 points show 20 icons.
    const std::vector<Case> cases = {{48, 5, 2, 2}, {0, 30, 30, 20}, {50, 5, 0, 0}, {60, 5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "earned " << c.earnedBefore << " + " << c.add);
        Save().firstAraSkillPoint = 7;
        Save().firstAraSkillPointNetworth = c.earnedBefore;
        popups->shown.clear();
        icons->flights.clear();
        raised.clear();

        GameBehaviour::AddSkillPoints(c.add, Continent::Grass, true);
        EXPECT_EQ(Save().firstAraSkillPoint, 7 + c.added);
        EXPECT_EQ(Save().firstAraSkillPointNetworth, std::max(c.earnedBefore, c.earnedBefore + c.added));
        // The popup appears even when the cap leaves nothing to grant, and then shows 0 points.
        // The callback checked at the end fires in that case too.
        ASSERT_EQ(popups->shown.size(), 1u);
        EXPECT_EQ(popups->shown[0].title, "You Receive");
        EXPECT_EQ(popups->shown[0].row.type, ItemsEntity::kSkillPoints);
        EXPECT_EQ(popups->shown[0].row.skillPoint, c.added);
        if (c.icons > 0) {
            ASSERT_EQ(icons->flights.size(), 1u);
            EXPECT_EQ(icons->flights[0].count, c.icons);
            EXPECT_EQ(icons->flights[0].type, ResourceType::SkillPoint);
        } else {
            EXPECT_TRUE(icons->flights.empty()) << "no burst of icons for points that were not granted";
        }
        EXPECT_EQ(Raised(controller->SkillPointsChanged), 1);
    }
}

// Sand keeps its points in the second area's field. All 3 points can be spent, while a refusal
// leaves them alone and raises nothing.
TEST_F(WalletTest, SpendSkillPointsNeedsEnoughPoints) {
    Save().secondAreaSkillPoint = 3;
    EXPECT_FALSE(GameBehaviour::SpendSkillPoints(4, Continent::Sand));
    EXPECT_EQ(toast->shown,
              std::vector<std::string>{"Not Enough Skill Points <sprite=\"sprites1\" name=\"skillpoint2\">"});
    // Without a check of the sign, spending -2 would raise the balance from 3 to 5.
    EXPECT_FALSE(GameBehaviour::SpendSkillPoints(-2, Continent::Sand));
    EXPECT_EQ(Save().secondAreaSkillPoint, 3);
    EXPECT_TRUE(raised.empty());

    EXPECT_TRUE(GameBehaviour::SpendSkillPoints(3, Continent::Sand));
    EXPECT_EQ(Save().secondAreaSkillPoint, 0);
    EXPECT_EQ(Raised(controller->SkillPointsChanged), 1);
}

// dicChest maps the number of the chest kind to a count, and Rare is 1. The limit of ten concerns
// the icons alone: 15 chests are stored as 15 and fly as 10.
TEST_F(WalletTest, ChestsCountPerKindAndFlyAtMostTenIcons) {
    GameBehaviour::AddChests(ChestType::Rare, 15, true);
    EXPECT_EQ(Save().dicChest[1], 15);
    ASSERT_EQ(icons->flights.size(), 1u);
    EXPECT_EQ(icons->flights[0].count, 10);
    EXPECT_EQ(icons->flights[0].type, ResourceType::RareChest);
    EXPECT_EQ(Raised(controller->ChestsChanged), 1);

    // Kind 9 does not exist and must not gain an entry. The check uses count because reading with
    // square brackets would itself insert one.
    GameBehaviour::AddChests(static_cast<ChestType>(9), 1, false);
    EXPECT_EQ(Save().dicChest.count(9), 0u);

    raised.clear();
    EXPECT_FALSE(GameBehaviour::TakeChest(ChestType::Epic));
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(GameBehaviour::TakeChest(ChestType::Rare));
    EXPECT_EQ(Save().dicChest[1], 14);
    EXPECT_EQ(Raised(controller->ChestsChanged), 1);
}

// The flag decides whether the popup opens and InventoryChanged is raised. The item is stored
// either way, so the count goes from 2 to 3.
TEST_F(WalletTest, ItemsAddedSilentlyRaiseNothing) {
    GameBehaviour::AddItem(4, false, 2);
    EXPECT_EQ(Save().dicInvent[4], 2);
    EXPECT_TRUE(popups->shown.empty());
    EXPECT_EQ(Raised(controller->InventoryChanged), 0);

    GameBehaviour::AddItem(4, true, 1);
    EXPECT_EQ(Save().dicInvent[4], 3);
    ASSERT_EQ(popups->shown.size(), 1u);
    EXPECT_EQ(popups->shown[0].row.id, 4);
    EXPECT_EQ(Raised(controller->InventoryChanged), 1);

    GameBehaviour::AddItem(999, false, 1);  // no such item
    EXPECT_EQ(Save().dicInvent.count(999), 0u);
}

// Items 1 and 2 both boost by a factor of 2 for one hour. The second use comes 60 s after the
// first and adds its hour to the running end, not to the time of use, so the end is two hours
// after the first use and the start stays where it was.
TEST_F(WalletTest, BoostItemsOfOneFactorAddTheirDurations) {
    const int64_t now = clock.NowTicks();
    const int64_t hour = 3600 * engine::kTicksPerSecond;
    Save().dicInvent = {{1, 1}, {2, 1}};

    GameBehaviour::UseItem(1);
    clock.AdvanceSeconds(60);
    GameBehaviour::UseItem(2);
    EXPECT_EQ(Save().dicBoostEnd.at(2.0), now + 2 * hour);
    EXPECT_EQ(Save().dicBoostStart.at(2.0), now);
    EXPECT_TRUE(Save().dicInvent.empty()) << "used-up entries are removed";
    // The reminder takes the remaining time of the boosts as they are now, the second use included.
    EXPECT_EQ(scheduler->boostRemaining,
              (std::vector<int64_t>{hour, 2 * hour - 60 * engine::kTicksPerSecond}));

    // An expired boost of that factor starts afresh instead of extending its past end.
    clock.AdvanceSeconds(3 * 3600);
    // The clock now stands three hours and one minute after the first use, past the end at two
    // hours.
    const int64_t later = clock.NowTicks();
    Save().dicInvent[1] = 1;
    GameBehaviour::UseItem(1);
    EXPECT_EQ(Save().dicBoostEnd.at(2.0), later + hour);
    EXPECT_EQ(Save().dicBoostStart.at(2.0), later);
}

// The item is worth 36,000 seconds of income. An idle rate of 50 is lifted to the minimum of 100
// and pays 3,600,000, while 250 lies above the minimum and pays 250 * 36,000 = 9,000,000.
TEST_F(WalletTest, InstantCashPaysTheIncomeOfItsSecondsAtLeastAHundredPerSecond) {
    struct Case {
        double idleRate;
        double paid;
    };
    for (const Case& c : std::vector<Case>{{50.0, 3'600'000.0}, {250.0, 9'000'000.0}}) {
        SCOPED_TRACE(c.idleRate);
        Save().mines[0].IdleCash = c.idleRate;
        Save().firstAreaCoin = 0.0;
        // Using the item consumes it, so the stock is refilled for each case.
        Save().dicInvent[3] = 1;
        popups->shown.clear();
        GameBehaviour::UseItem(3);
        EXPECT_DOUBLE_EQ(Save().firstAreaCoin, c.paid);
        ASSERT_EQ(popups->shown.size(), 1u);
        EXPECT_EQ(popups->shown[0].title, "You Activate");
        EXPECT_EQ(popups->shown[0].row.type, ItemsEntity::kFixedCash);
        EXPECT_DOUBLE_EQ(popups->shown[0].row.instantCashGainAmount, c.paid);
    }
}

// Together the four items grant 50 gems, 777 cash, 3 skill points and 2 chests of kind 1. The cash
// lands in the first area and the points in the second, so one continent does not serve for all
// items.
TEST_F(WalletTest, UsingAnItemOfAnotherTypeGrantsItsReward) {
    Save().superDiamond = 0.0;
    Save().firstAreaCoin = 0.0;
    Save().secondAreaSkillPoint = 0;
    // The earned total is cleared along with the balance because the cap is measured against it
    // and could otherwise cut the 3 points.
    Save().secondAreaSkillPointNetworth = 0;
    Save().dicChest.clear();
    Save().dicInvent = {{4, 1}, {5, 1}, {6, 1}, {7, 1}};
    for (int32_t id : {4, 5, 6, 7}) {
        GameBehaviour::UseItem(id);
    }
    EXPECT_DOUBLE_EQ(Save().superDiamond, 50.0);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 777.0);
    EXPECT_EQ(Save().secondAreaSkillPoint, 3);
    EXPECT_EQ(Save().dicChest[1], 2);
    EXPECT_TRUE(Save().dicInvent.empty());
    EXPECT_EQ(popups->shown.size(), 4u);
    EXPECT_EQ(Raised(controller->InventoryChanged), 4);

    raised.clear();
    // With the stock used up the call has to stop before the reward, or the gems would rise above
    // 50 again.
    GameBehaviour::UseItem(4);  // none left
    EXPECT_TRUE(raised.empty());
    EXPECT_DOUBLE_EQ(Save().superDiamond, 50.0);
}

// One call can climb several levels, since the price of the next level is taken from the pile as
// long as the pile covers it. Prices depend on the card: 10 parts carry card 1 from level 1 to 3,
// while card 0 needs 5 + 10 = 15 for the same climb.
TEST_F(WalletTest, CollectiblePartsClimbLevelsAndStopAtTheMaximum) {
    struct Case {
        int32_t id;
        int32_t level;
        int32_t parts;
        int32_t add;
        int32_t levelAfter;
        int32_t partsAfter;
    };
    const std::vector<Case> cases = {
        {0, 1, 3, 14, 3, 2},  // 3 + 14 pays 5 and 10, keeps 2 toward the next 20
        {0, 1, 3, 1, 1, 4},   // not enough for a level
        {1, 1, 0, 10, 3, 0},  // the maximum is reached, the rest is dropped
        {1, 3, 0, 5, 3, 0},   // already at the maximum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "card " << c.id << " level " << c.level << " + " << c.add);
        // The entry is replaced whole because cases share cards and would otherwise start from the
        // level the previous one reached.
        Save().dicCollect[c.id] = CollectibleSavegame{c.id, c.level, c.parts};
        GameBehaviour::AddCollectiblePartsTo(c.id, c.add);
        EXPECT_EQ(Save().dicCollect[c.id].Level, c.levelAfter);
        EXPECT_EQ(Save().dicCollect[c.id].Parts, c.partsAfter);
    }
}

// Listeners of the early list read the mine model directly, so the factors have to be recomputed
// before that list fires. In the other order they would still see the factor of level 1 instead of
// 1.2.
TEST_F(WalletTest, CollectiblePartsRaiseOnceAndTheFactorsAreRecomputedFirst) {
    // Card 0 is put in the corridor slot so that its level shows in shaftCollectibleFactor.
    Save().currentCorridorCard = 0;
    Save().dicCollect[0] = CollectibleSavegame{0, 1, 0};
    std::vector<double> seenByScreens;
    controller->CollectiblesChangedEarly.Add([this, &seenByScreens] {
        seenByScreens.push_back(controller->GetMineModel(0)->Factors().shaftCollectibleFactor);
    });
    int late = 0;
    controller->CollectiblesChanged.Add([&late] { ++late; });

    // Two cards in one batch, one of them with 0 parts, still raise each list once and not once
    // per card. The 5 parts are exactly the price of card 0's second level.
    GameBehaviour::AddCollectibleParts({{0, 5}, {1, 0}});
    EXPECT_EQ(Save().dicCollect[0].Level, 2);
    EXPECT_EQ(seenByScreens, std::vector<double>{1.2});
    EXPECT_EQ(late, 1);
}

}  // namespace
}  // namespace deadrock::testing
