// The controller: HUD unlocks by progress, the offline-income offer, the shaft-bought steps, a rebuilt
// model, the hooks that log and skip.

#include <gtest/gtest.h>

#include "mine/MineSceneFixture.h"
#include "mine/scene/MineCameraScroller.h"
#include "ui/widgets/GameButton.h"
#include "ui/widgets/RotatingGlowButton.h"

namespace deadrock::minetest {
namespace {

// A handle whose object is gone counts as not shown, so a button that was never built and one that
// is switched off read the same.
template <class T>
bool Shown(const engine::Handle<T>& handle) {
    return handle.Get() != nullptr && handle.Get()->GetGameObject().ActiveSelf();
}

// A handle to a game object is asked directly. The compiler prefers this plain overload to the
// template for such a handle.
bool Shown(const engine::Handle<engine::GameObject>& handle) {
    return handle.Get() != nullptr && handle.Get()->ActiveSelf();
}

// One state of progress and what the HUD must show for it: `open` is the number of open shafts,
// `owned` says whether a second mine is in the save.
struct HudCase {
    int32_t open;
    bool owned;
    bool settings, overviewShop, worldMap, scrollAndBoost, workshop;
};

class HudFixture : public MineSceneFixture, public ::testing::WithParamInterface<HudCase> {
protected:
    void PrepareSave(SavegameData& save) override {
        const HudCase& c = GetParam();
        // Open shafts get level 3, and a single 0 follows for the next one, still closed. With
        // `open` 2 the list is {3, 3, 0}, and the column must count 2.
        save.mines[0].CorridorLevel.assign(static_cast<size_t>(c.open), 3);
        save.mines[0].CorridorLevel.push_back(0);
        if (c.owned) {
            MineSavegame second;
            second.MineIndex = 1;
            save.mines.push_back(second);
            save.mineUnlocked = 1;
        }
    }
};

TEST_P(HudFixture, ButtonsUnlockWithTheOpenShafts) {
    const HudCase& c = GetParam();
    // The count is taken before the mine is entered, because entering is what may hand out the
    // chest. A missing key counts as 0, as at() would throw on it.
    const int32_t chests = Save().dicChest.count(0) ? Save().dicChest.at(0) : 0;
    EnterMine(20);
    MineController& hud = Controller();
    ASSERT_EQ(Column().CountOpenShafts(), c.open);
    EXPECT_EQ(Shown(hud.settingsButton), c.settings);
    EXPECT_EQ(Shown(hud.overviewButton), c.overviewShop);
    EXPECT_EQ(Shown(hud.shopButton), c.overviewShop);
    EXPECT_EQ(Shown(hud.worldMapButton), c.worldMap);
    EXPECT_EQ(Shown(hud.scrollButtonsGroup), c.scrollAndBoost);
    EXPECT_EQ(Shown(hud.adBoostButton), c.scrollAndBoost);
    EXPECT_EQ(Save().isHaveWorkshop, c.workshop);
    const int32_t after = Save().dicChest.count(0) ? Save().dicChest.at(0) : 0;
    // The workshop comes with exactly one chest of kind 0. Comparing the difference keeps the
    // check independent of what the save held before.
    EXPECT_EQ(after - chests, c.workshop ? 1 : 0);
    EXPECT_EQ(Save().isHaveExpedition, c.owned);
    EXPECT_EQ(Shown(hud.prestigeBadgeHolder), c.owned);
}

// The cases step over the thresholds: settings at 1 open shaft, overview and shop at 2, world map
// at 3, scroll buttons and ad boost at 4, workshop at 10. The case with 9 guards the edge below
// the workshop. The last one has no open shaft at all, and owning a second mine still unlocks
// everything.
INSTANTIATE_TEST_SUITE_P(Progress, HudFixture,
                         ::testing::Values(HudCase{0, false, false, false, false, false, false},
                                           HudCase{1, false, true, false, false, false, false},
                                           HudCase{2, false, true, true, false, false, false},
                                           HudCase{3, false, true, true, true, false, false},
                                           HudCase{4, false, true, true, true, true, false},
                                           HudCase{9, false, true, true, true, true, false},
                                           HudCase{10, false, true, true, true, true, true},
                                           HudCase{0, true, true, true, true, true, true}));

// ---- Offline income ----

struct OfflineCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    double away;  // seconds since the last visit; negative: a visit in the future
    // When false, the visit is left at 0, which the rule reads as never visited, whatever `away`
    // says.
    bool stamped;
    double income;
    bool offered;
    // The whole seconds the offer must pay for, which may be fewer than the time away.
    int64_t seconds;
};

class OfflineFixture : public MineSceneFixture, public ::testing::WithParamInterface<OfflineCase> {
protected:
    void PrepareSave(SavegameData& save) override {
        const OfflineCase& c = GetParam();
        MineSavegame& mine = save.mines[0];
        mine.CorridorLevel = {3, 0};
        mine.IdleCash = c.income;
        // The bonus comes on top of an offer but does not cause one: the case without income has
        // these 7 too and is still refused.
        mine.IdleBonusCashGain = 7.0;
        // This has to be the time on the fixture's clock when the offer is checked. A clock only
        // 0.1 s ahead would turn 59.9 s into a full minute, and with it into an offer.
        const int64_t now = engine::TicksFromUtc(2030, 3, 10, 12, 0, 0);
        mine.MineLastTimeVisit =
            c.stamped ? now - static_cast<int64_t>(c.away * static_cast<double>(engine::kTicksPerSecond)) : 0;
        visit = mine.MineLastTimeVisit;
    }
    int64_t visit = 0;
};

TEST_P(OfflineFixture, OfferFollowsTheTimeAway) {
    const OfflineCase& c = GetParam();
    // The controller refreshes the idle rate from the model on entry; the rule reads the saved rate.
    world->Scenes().LoadScene("Mine");
    Mine().IdleCash = c.income;
    EXPECT_EQ(Controller().IsOfflineIncomeDue(), c.offered);
    Controller().ShowOfflineIncome();
    auto* dialog = dynamic_cast<IdleCashProbe*>(registry->Existing(DialogSlot::IdleCash));
    if (!c.offered) {
        // Without an offer the dialog may never have been created, or it may exist and have been
        // given nothing. Both are right.
        EXPECT_TRUE(dialog == nullptr || dialog->offers.empty());
        // A refusal must leave the stamp alone. Otherwise a look after 59.9 s would start the
        // minute again.
        EXPECT_EQ(Mine().MineLastTimeVisit, visit);
        return;
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->offers.size(), 1u);
    EXPECT_EQ(dialog->offers[0].seconds, c.seconds);
    EXPECT_DOUBLE_EQ(dialog->offers[0].cash, static_cast<double>(c.seconds) * c.income);
    EXPECT_DOUBLE_EQ(dialog->offers[0].bonus, 7.0);
    EXPECT_EQ(boosts->accruals, 1);
    // The offer stamps the visit and keeps the amount pending until it is paid: an app killed now
    // offers the same amount again at the next entry, and the time away is not offered twice.
    const double offered = static_cast<double>(c.seconds) * c.income + 7.0;
    // With 60 s at 2 per second and the bonus of 7, the pending amount is 127. The stamp moves to
    // now and the bonus goes to 0, so the pending field is the only place that still holds this
    // money.
    EXPECT_EQ(Mine().MineLastTimeVisit, clock.NowTicks());
    EXPECT_EQ(Mine().IdleBonusCashGain, 0.0);
    EXPECT_DOUBLE_EQ(Mine().PendingIdleCash, offered);
    // No time has passed since the stamp, so it is the pending amount alone that makes the income
    // due.
    EXPECT_TRUE(Controller().IsOfflineIncomeDue());
    Controller().ShowOfflineIncome();
    ASSERT_EQ(dialog->offers.size(), 2u);
    // Only the sum is compared, since the pending amount no longer tells cash and bonus apart. The
    // check after it makes sure that offering again does not add to what is pending.
    EXPECT_DOUBLE_EQ(dialog->offers[1].cash + dialog->offers[1].bonus, offered);
    EXPECT_DOUBLE_EQ(Mine().PendingIdleCash, offered);
    // Runs the dialog's payment callback, the step that finally clears the pending amount.
    dialog->paid();
    EXPECT_EQ(Mine().PendingIdleCash, 0.0);
    EXPECT_FALSE(Controller().IsOfflineIncomeDue());
}

// The edges of the rule: 59.9 s is too short and 60 s is enough. Forty days are paid as 2,592,000
// s, which is 30 days of 86,400 s. A visit in the future, no income and no visit at all give no
// offer.
INSTANTIATE_TEST_SUITE_P(Away, OfflineFixture,
                         ::testing::Values(OfflineCase{"justUnderAMinute", 59.9, true, 2.0, false, 0},
                                           OfflineCase{"aMinute", 60.0, true, 2.0, true, 60},
                                           OfflineCase{"fortyDays", 40.0 * 86400.0, true, 2.0, true,
                                                       2'592'000},
                                           OfflineCase{"futureVisit", -3600.0, true, 2.0, false, 0},
                                           OfflineCase{"noIncome", 3600.0, true, 0.0, false, 0},
                                           OfflineCase{"neverVisited", 3600.0, false, 2.0, false, 0}),
                         [](const ::testing::TestParamInfo<OfflineCase>& info) { return info.param.name; });

// ---- Shaft bought, hooks, reload ----

class ControllerFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override { save.mines[0].CorridorLevel = {12, 0}; }
};

TEST_F(ControllerFixture, SecondShaftOfTheFirstMineGrantsTheHourBoostOnce) {
    EnterMine(10);
    Save().firstAreaCoin = 1e20;
    // `auto` makes a copy here. A reference would show the inventory after the purchase, and the
    // comparison below would prove nothing.
    const auto items = Save().dicInvent;
    Shaft(2).UnlockWithCash();
    Seconds(0.6);
    ASSERT_TRUE(Shaft(2).IsOpen());
    EXPECT_EQ(analytics.events, std::vector<std::string>{"buy_new_shaft_tier_02"});
    const ItemsEntity::Param* boost = DataManager::Instance().FindBoostItem(2, 3600);
    ASSERT_NE(boost, nullptr);
    const int32_t had = items.count(boost->id) ? items.at(boost->id) : 0;
    // Compared with the earlier count, because the save may already hold this item.
    EXPECT_EQ(Save().dicInvent.at(boost->id), had + 1);
    EXPECT_EQ(Save().currentShaft, 2);
    EXPECT_NE(std::find(tutorial->shown.begin(), tutorial->shown.end(), 9), tutorial->shown.end());
}

TEST_F(ControllerFixture, HooksLogOneLineAndDoNothingElse) {
    EnterMine(10);
    // Entering the mine may log lines of its own, so the count starts from here.
    logged.clear();
    Controller().OpenGemShop();
    Controller().OpenWorldMap();
    Controller().OpenExpeditions();
    Controller().OpenDailyReward();
    Controller().OpenAdBoostDialog();
    EXPECT_EQ(CountLogged("not built yet"), 5u);
    EXPECT_EQ(CountLogged("world map"), 1u);
    EXPECT_FALSE(Save().IsCompleteTutorial);
    EXPECT_EQ(registry->CountOpenDialogs(), 0);
}

TEST_F(ControllerFixture, ARebuiltModelReloadsTheScene) {
    EnterMine(10);
    // A handle turns null when its object is destroyed, which lets the test ask about the old
    // controller after the reload. A plain reference would dangle.
    engine::Handle<MineController> before(&Controller());
    controller->CreateMineModels();
    Frames(3);
    EXPECT_EQ(before.Get(), nullptr);
    ASSERT_NE(MineController::Instance(), nullptr);
    EXPECT_EQ(CountLogged("loads anew"), 1u);
    // A new controller is not enough: it has to show the rebuilt model and not the one the old
    // scene held.
    EXPECT_EQ(Controller().Model(), controller->GetMineModel(0));
    Frames(10);
    EXPECT_EQ(Column().CountOpenShafts(), 1);
    EXPECT_EQ(Shaft(1).Model()->Level, 12);
}

TEST_F(ControllerFixture, ThePreviousScenesControllerReadsAsGone) {
    EnterMine(10);
    engine::Handle<MineController> first(&Controller());
    world->Scenes().LoadScene("Mine");
    Frames(3);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_NE(MineController::Instance(), nullptr);
    // The game-wide controller must point at the new scene's controller, not at the one that has
    // just gone.
    EXPECT_EQ(controller->MineController(), static_cast<IMineSceneController*>(MineController::Instance()));
    // The persistent change lists keep their subscribers across the reload.
    int runs = 0;
    // The subscription is tied to the game-wide controller, which outlives the scene. After the
    // reload one raise must run it once: 0 would mean the list was emptied, 2 that it was filled
    // twice.
    controller->CashChangedEarly.Add([&runs] { ++runs; }, *controller);
    world->Scenes().LoadScene("Mine");
    Frames(3);
    controller->RaiseCashChanged();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace deadrock::minetest
