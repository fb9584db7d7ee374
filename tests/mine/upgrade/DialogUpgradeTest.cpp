// The upgrade dialog over a real mine: amounts and their summed cost, buying, short of cash, the maximum
// level, a shaft that is gone, the highlight rule and the milestone fill.

#include "mine/upgrade/DialogUpgrade.h"

#include <gtest/gtest.h>

#include "../MineSceneFixture.h"
#include "economy/CorridorModel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mine/upgrade/UpgradeStatRow.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::minetest {
namespace {

// The arguments are the level, the last milestone and the next one; the fill is the share of the
// way between them. Level 20 between 10 and 30 gives 10 / 20 = 0.5. Level 40 would give 1.5 and is
// cut to 1, level 5 would be negative and is raised to 0. A next milestone of -1 means a full bar
// whatever the level.
TEST(DialogUpgradeFillTest, MilestoneFillStaysInZeroToOne) {
    EXPECT_FLOAT_EQ(DialogUpgrade::MilestoneFill(10, 10, 25), 0.0f);
    EXPECT_FLOAT_EQ(DialogUpgrade::MilestoneFill(20, 10, 30), 0.5f);
    EXPECT_FLOAT_EQ(DialogUpgrade::MilestoneFill(40, 10, 30), 1.0f);
    EXPECT_FLOAT_EQ(DialogUpgrade::MilestoneFill(5, 10, 30), 0.0f);
    EXPECT_FLOAT_EQ(DialogUpgrade::MilestoneFill(5, 10, -1), 1.0f);  // no milestone above
}

class UpgradeFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        save.mines[0].CorridorLevel = {10, 0};
        save.mines[0].ElevatorLevel = 5;
        save.mines[0].GroundLevel = 5;
        // Enough cash that the ten levels bought below are limited by the chosen amount and not by
        // the price.
        save.firstAreaCoin = 1e12;
        save.mineUnlocked = 1;
    }
    DialogUpgrade& Open() {
        Shaft(1).OpenUpgradeDialog();
        auto* dialog = dynamic_cast<DialogUpgrade*>(registry->GetShaftUpgradeDialog());
        EXPECT_NE(dialog, nullptr);
        Frames(2);
        return *dialog;
    }
};

TEST_F(UpgradeFixture, TenLevelsChargeTheirSumAndPayTheirGems) {
    EnterMine(10);
    DialogUpgrade& dialog = Open();
    EXPECT_EQ(dialog.shaftNumber, 1);
    // The argument is the index of the button, not a number of levels: 1 is x10, 2 is x50 and 3 is
    // the maximum.
    dialog.SelectAmount(1);
    ASSERT_EQ(dialog.UpgradeAmount(), 10);
    // Cost, reward and balances are read before buying, since all of them depend on the level or
    // the balance that the purchase changes.
    const double cost = dialog.UpgradeCost();
    const double sum = Model().GetCorridor(1)->UpgradeCostStat().ValueAfterLevels(10);
    EXPECT_DOUBLE_EQ(cost, sum);
    const double reward = Model().GetCorridor(1)->RewardForLevels(10, 10);
    const double cash = Save().firstAreaCoin;
    const double gems = Save().superDiamond;
    dialog.BuyUpgrade();
    EXPECT_EQ(Mine().CorridorLevel[0], 20);
    // At 1e12 cash the tolerance is about one coin, which covers the rounding of a subtraction at
    // that size.
    EXPECT_NEAR(Save().firstAreaCoin, cash - cost, cash * 1e-12);
    EXPECT_DOUBLE_EQ(Save().superDiamond, gems + reward);
    EXPECT_EQ(CountEffects(DialogUpgrade::kLevelUpSound), 1u);
    EXPECT_EQ(dialog.rows.size(), 5u);
    // The highlight stays where the choice put it, 83 units per button.
    EXPECT_FLOAT_EQ(dialog.amountHighlight.Get()->GetTransform().LocalPosition().x,
                    dialog.selectorOrigin.x + 83.0f);
}

TEST_F(UpgradeFixture, ShortOfCashBuysNothingAndMaxShowsOneLevel) {
    EnterMine(10);
    Save().firstAreaCoin = 0.0;
    DialogUpgrade& dialog = Open();
    dialog.SelectAmount(3);
    // With no cash the maximum amount would be zero levels. The dialog shows one instead, so that
    // a price can be seen, and the purchase itself has to refuse.
    EXPECT_EQ(dialog.UpgradeAmount(), 1);
    dialog.BuyUpgrade();
    EXPECT_EQ(Mine().CorridorLevel[0], 10);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 0.0);
}

TEST_F(UpgradeFixture, AtTheMaximumNothingIsSoldAndTheLookSaysMax) {
    EnterMine(10);
    CorridorModel& model = *Model().GetCorridor(1);
    Shaft(1).SetLevel(model.MaxLevel() - 10);
    // So much cash that the level limit is the one thing that can hold a purchase back.
    Save().firstAreaCoin = 1e300;
    DialogUpgrade& dialog = Open();
    dialog.SelectAmount(2);
    EXPECT_EQ(dialog.UpgradeAmount(), 10);  // x50 with ten levels left
    // Takes the ten remaining levels and lands exactly on the maximum, which sets up the second
    // purchase that must charge nothing.
    dialog.BuyUpgrade();
    EXPECT_TRUE(dialog.IsAtMaxLevel());
    const double cash = Save().firstAreaCoin;
    dialog.BuyUpgrade();
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, cash);
    // The texts and buttons are checked after a further frame, when the dialog has caught up with
    // the new level.
    Frames(1);
    EXPECT_EQ(dialog.levelUpText.Get()->GetText(), "Level up x0");
    EXPECT_FALSE(dialog.purchaseGroup.Get()->ActiveSelf());
    EXPECT_FALSE(dialog.upgradeButton.Get()->interactable);
}

TEST_F(UpgradeFixture, AShaftThatIsGoneIsNeverCharged) {
    EnterMine(10);
    DialogUpgrade& dialog = Open();
    // The dialog keeps a shaft number and looks the model up by it, so a number without a shaft
    // stands for one that vanished while the dialog was open.
    dialog.shaftNumber = 9;  // no such shaft
    const double cash = Save().firstAreaCoin;
    EXPECT_TRUE(dialog.IsAreaMissing());
    // Refreshing and a frame must also get through without a model, not just the purchase.
    dialog.RefreshAll();
    Frames(1);
    dialog.BuyUpgrade();
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, cash);
}

}  // namespace
}  // namespace deadrock::minetest
