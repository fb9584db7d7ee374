/*
 * Drives a GameBehaviour component on an object of its own and checks what it does to the savegame
 * and which popups, dialogs and toasts it asks for. The tests write the starting state straight
 * into the save, call the component or its static functions, and read the result back from the
 * save and the recording doubles. Reward popups form a chain in which closing one opens the next,
 * so a test moves through a bundle with CloseOldest rather than by ticking frames.
 */
#include <string>
#include <vector>

#include "core/controller/GameControllerTestSupport.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace deadrock::testing {
namespace {

class GameBehaviourTest : public ControllerFixture {
protected:
    // The order matters: the base creates the world, and StartController fills `controller` and
    // `popups`, which the lines after it and the tests dereference.
    void SetUp() override {
        ControllerFixture::SetUp();
        StartController();
        engine::GameObject& object = world->CreateObject("Granter");
        granter = &object.AddComponent<GameBehaviour>();
        controller->InventoryChanged.Add([this] { ++inventoryRaises; });
    }

    // What the popups showed: "gems:<amount>" or "item:<id>".
    std::vector<std::string> Shown() const {
        // Gems are told from items by the type together with id 0; a row of the gem type with
        // another id is listed as an item.
        std::vector<std::string> result;
        for (const auto& shown : popups->shown) {
            result.push_back(shown.row.type == ItemsEntity::kGems && shown.row.id == 0
                                 ? "gems:" + std::to_string(static_cast<int>(shown.row.cashGainAmount))
                                 : "item:" + std::to_string(shown.row.id));
        }
        return result;
    }

    GameBehaviour* granter = nullptr;
    int inventoryRaises = 0;
};

// The save receives the whole bundle at once, while the popups come one by one. Item 7 is granted
// twice but gets a single popup.
TEST_F(GameBehaviourTest, RewardBundleShowsGemsThenEachItemAfterThePreviousClosed) {
    Save().superDiamond = 0.0;
    Save().dicInvent.clear();
    granter->GrantRewards({{5, 1}, {7, 2}}, 20.0);

    EXPECT_DOUBLE_EQ(Save().superDiamond, 20.0);
    EXPECT_EQ(Save().dicInvent[5], 1);
    EXPECT_EQ(Save().dicInvent[7], 2);
    EXPECT_EQ(Shown(), std::vector<std::string>{"gems:20"});
    EXPECT_EQ(inventoryRaises, 0) << "the silent additions raise nothing";

    // Closing runs the stored callback, which asks for the next popup before CloseOldest returns;
    // no frame is needed in between.
    ASSERT_TRUE(popups->CloseOldest());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"gems:20", "item:5"}));
    ASSERT_TRUE(popups->CloseOldest());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"gems:20", "item:5", "item:7"}));
    ASSERT_TRUE(popups->CloseOldest());
    EXPECT_FALSE(popups->CloseOldest()) << "no popup after the last item";
    // One raise for each of the two entries, although three pieces were granted.
    EXPECT_EQ(inventoryRaises, 2);
    EXPECT_EQ(Save().dicInvent[5], 1) << "announcing adds nothing more";
}

// Here the close callback runs inside ShowReward, so each popup is requested while the previous
// call is still on the stack. The index must end at the number of entries, 3, with none skipped or
// repeated.
TEST_F(GameBehaviourTest, PopupsThatCloseAtOnceShowEveryItemExactlyOnce) {
    popups->closeAtOnce = true;
    granter->GrantRewards({{5, 1}, {7, 1}, {4, 3}}, 0.0);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"item:5", "item:7", "item:4"}));
    EXPECT_EQ(granter->RewardPopupIndex(), 3);

    // Without any popup service the chain runs through as well.
    popups->GetGameObject().Destroy();
    Frames(1);
    // Ending at 2 after the earlier 3 shows that the index starts again for every bundle.
    granter->GrantRewards({{5, 1}, {7, 1}}, 5.0);
    EXPECT_EQ(granter->RewardPopupIndex(), 2);
}

// The open popup still holds a callback into the destroyed component. Closing it must succeed, yet
// item 7 may no longer be shown.
TEST_F(GameBehaviourTest, ABundleWhoseComponentIsGoneStopsSafely) {
    granter->GrantRewards({{5, 1}, {7, 1}}, 0.0);
    ASSERT_EQ(Shown(), std::vector<std::string>{"item:5"});
    granter->GetGameObject().Destroy();
    Frames(1);
    EXPECT_TRUE(popups->CloseOldest());
    EXPECT_EQ(Shown(), std::vector<std::string>{"item:5"});
}

TEST_F(GameBehaviourTest, CreatingAComponentMakesTweensLinearByDefault) {
    engine::Tweener& tweens = world->System<engine::Tweener>();
    // A different ease is set first, so the check cannot pass on the tweener's initial value. The
    // tweener belongs to the world, so a new component changes the default for its other users
    // too.
    tweens.SetDefaultEase(engine::Ease::OutBounce);
    world->CreateObject("Label").AddComponent<GameBehaviour>();
    EXPECT_EQ(tweens.DefaultEase(), engine::Ease::Linear);
}

// The threshold is inclusive: 2 * 86,400 = 172,800 seconds gives three icons, one second less
// gives one.
TEST_F(GameBehaviourTest, InstantCashIconsTripleFromTwoDays) {
    const std::string icon = "<sprite=\"sprites1\" name=\"button_coin\">";
    EXPECT_EQ(GameBehaviour::InstantCashIcons(172'799), icon);
    EXPECT_EQ(GameBehaviour::InstantCashIcons(172'800), icon + icon + icon);
    // With five mines to a continent, index 11 lies on the third one (11 / 5 = 2), which has its
    // own cash icon.
    Save().currentMine = 11;
    EXPECT_EQ(GameBehaviour::CurrentCashIcon(), "<sprite=\"sprites1\" name=\"sakura_cash\">");
    EXPECT_EQ(GameBehaviour::CurrentMineralIcon(), "<sprite=\"resource\" name=\"crystal\">");
}

TEST_F(GameBehaviourTest, DailyRewardIsDueOnANewLocalDay) {
    // 2030-03-10 00:30 local time, two hours ahead of UTC.
    clock.SetUtcOffsetSeconds(2 * 3600);
    clock.SetNow(engine::TicksFromUtc(2030, 3, 9, 22, 30));
    struct Case {
        int64_t lastClaim;
        bool due;
    };
    // 21:59 and 22:01 UTC share the UTC date of the clock, so only a comparison of local dates
    // tells these two rows apart.
    const std::vector<Case> cases = {
        {0, true},
        {engine::TicksFromUtc(2030, 3, 9, 21, 59), true},   // yesterday 23:59 local
        {engine::TicksFromUtc(2030, 3, 9, 22, 1), false},   // today 00:01 local
        {engine::TicksFromUtc(2030, 3, 10, 20, 0), false},  // tomorrow local (clock set back a little)
    };
    for (const Case& c : cases) {
        Save().lastDailyReward = c.lastClaim;
        EXPECT_EQ(GameBehaviour::IsDailyRewardDue(), c.due) << c.lastClaim;
        // In these cases the query leaves the stored time alone; only the claim far ahead below is
        // rewritten.
        EXPECT_EQ(Save().lastDailyReward, c.lastClaim) << "kept";
    }
    // Claimed a week ahead of the clock: stamped anew with now, due again on the next local day.
    Save().lastDailyReward = engine::TicksFromUtc(2030, 3, 16, 12, 0);
    EXPECT_FALSE(GameBehaviour::IsDailyRewardDue());
    EXPECT_EQ(Save().lastDailyReward, clock.NowTicks());
    // 22:00 UTC is exactly 00:00 local on 11 March, the first moment of the next local day.
    clock.SetNow(engine::TicksFromUtc(2030, 3, 10, 22, 0));
    EXPECT_TRUE(GameBehaviour::IsDailyRewardDue());
}

// The table has rows 0 to 5 for mine 0. At prestige 4 row 5 is still ahead and the dialog opens;
// at 5 there is no next row and the toast appears instead.
TEST_F(GameBehaviourTest, PrestigeOpensUntilTheLastRowOfTheMine) {
    Save().mines[0].PrestigeCount = 4;
    GameBehaviour::OpenPrestige(0);
    EXPECT_EQ(dialogs->prestige, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
    EXPECT_TRUE(toast->shown.empty());

    Save().mines[0].PrestigeCount = 5;
    GameBehaviour::OpenPrestigeForMine(0, 0);
    EXPECT_EQ(dialogs->prestige.size(), 1u);
    EXPECT_EQ(toast->shown, std::vector<std::string>{"More Prestige Level Coming Soon!"});

    GameBehaviour::OpenPrestige(3);  // not owned
    EXPECT_EQ(dialogs->prestige.size(), 1u);
}

TEST_F(GameBehaviourTest, PrestigeIncomeFactorScalesTheBaseFactor) {
    controller->UnlockNextMine();  // mine 1, whose prestige row 1 has a broken factor of 0
    // Cards at level 0 contribute nothing, which leaves prestige and skill as the only factors:
    // 2.0 * 1.1 = 2.2.
    for (auto& [id, card] : Save().dicCollect) {
        card.Level = 0;
    }
    Save().dicSkill = {{1, 1}};  // +10 % on every mine
    Save().mines[0].PrestigeCount = 1;
    // The prestige count was changed directly in the save, so the model is built anew first; the
    // recomputation then puts the skill's 1.1 into the new model.
    controller->ReplaceMineModel(0);
    controller->RecomputeProductionFactors();
    ASSERT_DOUBLE_EQ(controller->GetMineModel(0)->Factors().BaseFactor(), 2.0 * 1.1);

    struct Case {
        int32_t mine;
        int32_t level;
        double factor;
    };
    // For mine 0 at prestige 1, level 2 gives 2.2 * 3 / 2 = 3.3 and level 0 gives 2.2 * 1 / 2 =
    // 1.1. A missing row, a zero factor and an unknown mine fall back to 1.0, so multiplying by
    // the result changes nothing.
    const std::vector<Case> cases = {
        {0, -1, 2.2},                    // unchanged
        {0, 2, 2.2 * 1.5},               // f(2) / f(1) = 3 / 2
        {0, 0, 1.1},       {0, 9, 1.0},  // no row
        {1, 1, 1.0},                     // a factor of 0
        {7, 1, 1.0},                     // no such mine
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(GameBehaviour::PrestigeIncomeFactor(c.mine, c.level), c.factor)
            << "mine " << c.mine << " level " << c.level;
    }
}

}  // namespace
}  // namespace deadrock::testing
