// The production chain, one area at a time: the miners' trip into the shaft's stock, the cabin's trip into
// the top storage, the transporters' claims and the delivered cash.

#include <gtest/gtest.h>

#include "economy/CorridorMinerStats.h"
#include "economy/CorridorModel.h"
#include "economy/ElevatorModel.h"
#include "economy/WarehouseModel.h"
#include "economy/WarehouseTransporter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "mine/MineSceneFixture.h"
#include "mine/hooks/IManagerSeat.h"
#include "mine/scene/MineCameraScroller.h"
#include "mine/shafts/NewShaftSign.h"
#include "ui/widgets/GameButton.h"

namespace deadrock::minetest {
namespace {

// One open shaft and every area at level 1, so the whole chain is there but nothing moves until a
// test starts it. Cash begins at 0, which lets the tests read the saved cash as exactly what was
// delivered.
class CycleFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        save.mines[0].CorridorLevel = {1, 0};
        save.mines[0].ElevatorLevel = 1;
        save.mines[0].GroundLevel = 1;
        save.firstAreaCoin = 0.0;
    }
    // These helpers follow the handles without a null check, so they may be used only once the
    // mine has been entered.
    CorridorWorker& Miner(size_t i = 0) { return *Shaft(1).miners.at(i).Get(); }
    ElevatorCabin& Cabin() { return *Elevator().cabin.Get(); }
    CurrencyLabel& Storage() { return *Elevator().storageLabel.Get(); }
    GroundWorker& Transporter(size_t i = 0) { return *Warehouse().transporters.at(i).Get(); }
};

TEST_F(CycleFixture, MinerTripTakesItsTimesAndAddsOneLoad) {
    EnterMine(10);
    CorridorWorker& miner = Miner();
    const double walk = miner.WalkTime();
    const double dig = miner.DigTime();
    const double load = miner.Load();
    ASSERT_GT(load, 0.0);
    TapObject(miner.GetGameObject(), 0.9f);
    EXPECT_TRUE(Shaft(1).minersBusy);
    Frames(1);
    EXPECT_EQ(miner.state, MinerState::WalkingToRock);
    // The extra 0.05 s puts the check just past the change of state. It carries over into the
    // later waits, which do not add it again.
    Seconds(walk + 0.05);
    EXPECT_EQ(miner.state, MinerState::Digging);
    // A tap while the shaft is busy only clicks.
    const size_t clicks = CountEffects("Audios/Effect/click");
    TapObject(miner.GetGameObject(), 0.9f);
    EXPECT_EQ(CountEffects("Audios/Effect/click"), clicks + 1);
    EXPECT_EQ(miner.state, MinerState::Digging);
    Seconds(dig);
    EXPECT_EQ(miner.state, MinerState::WalkingBack);
    // After the walk back, unloading takes 0.7 s. Together with the 0.05 s from above, this wait
    // stops about 0.65 s into it, so the stock must still be empty. The next 0.2 s carry the trip
    // past the end.
    Seconds(walk + 0.7 - 0.1);
    EXPECT_EQ(Shaft(1).stockLabel.Get()->amount, 0.0);
    Seconds(0.2);
    EXPECT_EQ(miner.state, MinerState::Idle);
    EXPECT_DOUBLE_EQ(Shaft(1).stockLabel.Get()->amount, load);
    EXPECT_FALSE(Shaft(1).minersBusy);
    // Without a manager the miner waits for the next tap.
    Seconds(walk * 2 + dig + 1.0);
    EXPECT_DOUBLE_EQ(Shaft(1).stockLabel.Get()->amount, load);
}

TEST_F(CycleFixture, CabinTakesWhatFitsAndUnloadsIntoTheStorage) {
    EnterMine(10);
    ElevatorModel& model = Model().Elevator();
    const double capacity = model.LoadStat().Value();
    CurrencyLabel& stock = *Shaft(1).stockLabel.Get();
    // Half a load more than the cabin can hold, so the test sees both a full cabin and a rest of
    // 0.5 loads left in the shaft.
    stock.AddAmount(capacity * 1.5);
    TapObject(Cabin().GetGameObject(), 1.0f);
    EXPECT_TRUE(Cabin().isWorking);
    // A tap during the trip changes nothing.
    TapObject(Cabin().GetGameObject(), 1.0f);
    const double loadTime = capacity / model.LoadingSpeedStat().Value();
    // The way down to the first shaft takes one time per shaft, then comes the loading, which
    // lasts capacity over loading speed. The 0.1 s puts the check behind both.
    Seconds(model.TimePerShaft() + loadTime + 0.1);
    EXPECT_DOUBLE_EQ(Cabin().Load(), capacity);
    EXPECT_DOUBLE_EQ(stock.amount, capacity * 0.5);
    // Full after the first shaft: back in one time per shaft, then the unload.
    Seconds(model.TimePerShaft() + loadTime + 0.1);
    EXPECT_FALSE(Cabin().isWorking);
    EXPECT_DOUBLE_EQ(Storage().amount, capacity);
    // `pendingDelta` is the part of the storage that no transporter has claimed yet. Nobody has
    // been here, so it equals the whole amount.
    EXPECT_DOUBLE_EQ(Storage().pendingDelta, capacity);
    EXPECT_EQ(Cabin().Load(), 0.0);
    EXPECT_NEAR(Cabin().GetTransform().LocalPosition().y, Cabin().topY, 1e-4f);
}

TEST_F(CycleFixture, AStopWithoutAShaftEndsTheTrip) {
    EnterMine(10);
    Cabin().StartTrip();
    // With one open shaft there is nothing at stop 40. ArriveAtShaft() must send the cabin home
    // empty and not look for a shaft to load from.
    Model().Elevator().CurrentStop = 40;
    Cabin().ArriveAtShaft();
    // TravelTime() is asked after ArriveAtShaft(), so the wait fits the way home from the stop the
    // cabin has by then.
    Seconds(Model().Elevator().TravelTime() + 0.2);
    EXPECT_FALSE(Cabin().isWorking);
    EXPECT_EQ(Cabin().Load(), 0.0);
}

TEST_F(CycleFixture, TransportersClaimDistinctSharesAndDeliverTimesTheMultiplier) {
    EnterMine(10);
    Warehouse().SpawnWorker();
    Frames(2);
    const WarehouseTransporter& stats = Model().Warehouse().Transporter(0);
    const double capacity = stats.LoadCapacity().Value();
    Storage().AddAmount(capacity * 1.5);
    boosts->multiplier = 2.0;
    const int64_t before = Mine().MineLastTimeVisit;
    // The test clock is moved by hand so that the stamp written on delivery can be later than
    // `before`.
    clock.AdvanceSeconds(10.0);
    // Both claim at the storage: the first takes a full load, the second what is left.
    Transporter(0).Load();
    Transporter(1).Load();
    EXPECT_DOUBLE_EQ(Transporter(0).carried, capacity);
    EXPECT_DOUBLE_EQ(Transporter(1).carried, capacity * 0.5);
    // The claims use up the unclaimed part at once, before any cash has left the storage. This is
    // what keeps two transporters from carrying the same money.
    EXPECT_NEAR(Storage().pendingDelta, 0.0, 1e-9);
    // Two walks and twice the time a full load takes, with 2 s to spare.
    Seconds(stats.WalkTime().Value() * 2 + 2.0 * capacity / stats.LoadingSpeed().Value() + 2.0);
    EXPECT_NEAR(Storage().amount, 0.0, 1e-9);
    // One and a half loads at a multiplier of 2 make three loads of cash. The boost is applied on
    // delivery, not to what is carried.
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, capacity * 1.5 * 2.0);
    EXPECT_GT(Mine().MineLastTimeVisit, before);
    // A claim on an empty storage is 0: nothing is carried, nothing is negative.
    Storage().pendingDelta = -1e-12;
    Transporter(0).Load();
    EXPECT_EQ(Transporter(0).carried, 0.0);
}

TEST_F(CycleFixture, DeliveredCashFloatsWithTheBoostOnASecondLine) {
    EnterMine(10);
    boosts->multiplier = 2.0;
    GroundWorker& transporter = Transporter();
    // The load is put straight into the transporter's label, so Deliver() can be tested without a
    // trip.
    transporter.carriedLabel.Get()->AddAmount(1000.0);
    transporter.Deliver();
    Frames(1);
    engine::GameObject* floating = Warehouse().GetGameObject().FindChild("DeliveredCash");
    ASSERT_NE(floating, nullptr);
    // The flag is needed because the checks inside the loop do not run at all if no label has the
    // name.
    bool found = false;
    for (CurrencyLabel* label : world->FindObjectsOfType<CurrencyLabel>()) {
        if (label->GetGameObject().Name() == "Delivered") {
            found = true;
            // The floating label keeps the 1000 carried and names the boost on its second line,
            // while the save receives the 2000.
            EXPECT_DOUBLE_EQ(label->amount, 1000.0);
            EXPECT_NE(label->GetText().find("\n            <color=\"yellow\">x 2 "), std::string::npos);
        }
    }
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(Save().firstAreaCoin, 2000.0);
    // The floating text removes itself. If it did not, the objects would pile up under the
    // warehouse with every delivery.
    Seconds(3.2);
    EXPECT_EQ(Warehouse().GetGameObject().FindChild("DeliveredCash"), nullptr);
}

// Adds nothing to the save, so the test starts the way a new player does, with no area opened in
// advance.
class NewPlayerFixture : public MineSceneFixture {};

// The first road of a new player: shaft 1, a miner's trip, the cabin, a transporter, cash.
TEST_F(NewPlayerFixture, FromTheFirstShaftToCash) {
    EnterMine();
    // Exactly the price, so the purchase leaves no cash over and whatever is there at the end was
    // delivered by the transporter.
    Save().firstAreaCoin = Shaft(1).cashSign.Get()->GetPrice();
    TapObject(Shaft(1).cashSign.Get()->GetGameObject(), 0.0f);
    Seconds(0.6);
    ASSERT_TRUE(Shaft(1).IsOpen());
    // The areas appear one after another. The elevator stays hidden until the first miner's load
    // is in the stock, and the warehouse is checked once the cabin has filled the storage.
    EXPECT_FALSE(Elevator().GetGameObject().ActiveSelf());
    Frames(2);
    CorridorWorker& miner = *Shaft(1).miners.front().Get();
    TapObject(miner.GetGameObject(), 0.9f);
    Seconds(miner.WalkTime() * 2 + miner.DigTime() + 1.0);
    EXPECT_GT(Shaft(1).stockLabel.Get()->amount, 0.0);
    ASSERT_TRUE(Elevator().GetGameObject().ActiveSelf());
    EXPECT_EQ(Mine().ElevatorLevel, 1);
    Frames(2);
    TapObject(Elevator().cabin.Get()->GetGameObject(), 1.0f);
    Seconds(8.0);
    EXPECT_GT(Elevator().storageLabel.Get()->amount, 0.0);
    ASSERT_TRUE(Warehouse().GetGameObject().ActiveSelf());
    EXPECT_EQ(Mine().GroundLevel, 1);
    Frames(2);
    // Read before the transporter sets out, since its claim empties the storage. Without a boost,
    // the cash delivered can't be more than this.
    const double stored = Elevator().storageLabel.Get()->amount;
    TapObject(Warehouse().transporters.front().Get()->GetGameObject(), 0.9f);
    Seconds(20.0);
    EXPECT_GT(Save().firstAreaCoin, 0.0);
    EXPECT_LE(Save().firstAreaCoin, stored + 1e-9);
    EXPECT_GT(Mine().MineLastTimeVisit, 0);
    const std::vector<int32_t> completed = tutorial->completed;
    // Only the presence of the steps is checked, so other steps may be completed as well and the
    // order is free.
    for (const int32_t step : {0, 1, 2, 3}) {
        EXPECT_NE(std::find(completed.begin(), completed.end(), step), completed.end()) << "step " << step;
    }
}

}  // namespace
}  // namespace deadrock::minetest

namespace deadrock::minetest {
namespace {

// A seat with a manager in it, standing in for the manager characters.
struct SeatedDouble : engine::Component, IManagerSeat {
    // This answer is what keeps an area going: with the seat taken, the workers set out again
    // without a tap. The other two overrides are empty because there is no character to show or
    // restore.
    bool IsVacant() const override { return false; }
    void ShowSeat() override {}
    void RestoreFromSave(const ManagerSavegame&) override {}
};

class ManagedFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        save.mines[0].CorridorLevel = {1, 0};
        save.mines[0].ElevatorLevel = 1;
        save.mines[0].GroundLevel = 1;
    }
};

TEST_F(ManagedFixture, ASeatedManagerKeepsEachAreaGoingWithoutTaps) {
    EnterMine(10);
    CorridorController& shaft = Shaft(1);
    // The managers are put in after the mine has been entered, so the three areas are started once
    // each by the calls below, and whatever follows comes from the managers.
    shaft.manager = engine::Handle<engine::Component>(&shaft.GetGameObject().AddComponent<SeatedDouble>());
    Elevator().manager =
        engine::Handle<engine::Component>(&Elevator().GetGameObject().AddComponent<SeatedDouble>());
    Warehouse().manager =
        engine::Handle<engine::Component>(&Warehouse().GetGameObject().AddComponent<SeatedDouble>());
    CorridorWorker& miner = *shaft.miners.front().Get();
    // The same trip as for a tapped miner: two walks, the digging and 0.7 s to unload.
    const double trip = miner.WalkTime() * 2 + miner.DigTime() + 0.7;
    shaft.StartMiners();
    Seconds(trip * 3 + 0.5);
    // Three deliveries from one start, none lost: what the stock holds plus what the cabin took.
    Elevator().cabin.Get()->Call();
    Warehouse().StartWorkers();
    Seconds(30.0);
    // One trip brings a single load, so more than two loads in cash means that the miner, started
    // only once, kept going and that the cabin and the transporter passed the loads on.
    EXPECT_GT(Save().firstAreaCoin, 10.0 + miner.Load() * 2.0);
}

TEST_F(ManagedFixture, TheOpenShaftCountFallsBackToTheSaveOnceTheColumnIsGone) {
    EnterMine(10);
    MineModel& model = Model();
    EXPECT_EQ(model.Elevator().OpenShaftCount(), 1);
    // The empty builder creates no objects, so after the load there is no controller and no shaft
    // column to ask.
    world->Scenes().RegisterScene("Empty", [](engine::Scene&) {});
    world->Scenes().LoadScene("Empty");
    Frames(2);
    EXPECT_EQ(MineController::Instance(), nullptr);
    // The model outlives the scene and can still be asked for the count. It has to answer from its
    // own data and not reach into a column that has been destroyed.
    EXPECT_EQ(controller->GetMineModel(0)->Elevator().OpenShaftCount(),
              controller->GetMineModel(0)->ShaftCount());
}

}  // namespace
}  // namespace deadrock::minetest

namespace deadrock::minetest {
namespace {

class LookFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        save.mines[0].CorridorLevel = {1, 0};
        save.mines[0].ElevatorLevel = 1;
        save.mines[0].GroundLevel = 1;
    }
};

TEST_F(LookFixture, WorkerSkinsFollowTheEquippedCards) {
    EnterMine(10);
    CorridorWorker& miner = *Shaft(1).miners.front().Get();
    struct Case {
        int32_t card;
        const char* skin;
        const char* dig;
    };
    // Card 17 is the eighth skin (an epic: the drill); any negative id, a damaged save included, the first.
    const Case cases[] = {{17, "epic1", "drill"},   {23, "common4", "smash"}, {5, "rare2", "dig"},
                          {-1, "common1", "smash"}, {-7, "common1", "smash"}, {9, "legendary", "drill"}};
    // One miner goes through all the cases, so each card has to replace both the skin and the
    // animation of the last one. After card 17 has set "drill", card 23 must bring back "smash".
    for (const Case& c : cases) {
        Save().currentCorridorCard = c.card;
        Shaft(1).ApplyWorkerSkins();
        EXPECT_EQ(miner.GetSkeleton()->SkinName(), c.skin) << c.card;
        EXPECT_EQ(miner.digAnimation, c.dig) << c.card;
    }
    Save().currentWarehouseCard = 27;
    Warehouse().ApplyWorkerSkins();
    EXPECT_EQ(Warehouse().transporters.front().Get()->walkAnimation, "walk_epic");
    // The cabin follows the same rule for negative ids as the miners: it falls back to the first
    // skin.
    Save().currentElevatorCard = -3;
    Elevator().ApplySkin();
    EXPECT_EQ(Elevator().cabin.Get()->GetSkeleton()->SkinName(), "common1");
}

TEST_F(LookFixture, TransportersSpreadAroundTheirPlace) {
    EnterMine(10);
    Warehouse().SpawnWorker();
    Warehouse().SpawnWorker();
    // One transporter is there from the start and two were added.
    ASSERT_EQ(Warehouse().transporters.size(), 3u);
    // Places alternate to the right and left of the middle. The start delays grow by 0.7 s, to 0,
    // 0.7 and 1.4 s, so workers called together do not walk as one.
    const float offsets[] = {0.0f, 0.2f, -0.2f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(Warehouse().transporters[i].Get()->offsetX, offsets[i], 1e-5f);
        EXPECT_NEAR(Warehouse().transporters[i].Get()->startDelay, 0.7f * static_cast<float>(i), 1e-5f);
    }
}

TEST_F(LookFixture, CabinFillPictureFollowsItsLoad) {
    EnterMine(10);
    ElevatorCabin& cabin = *Elevator().cabin.Get();
    const double capacity = Model().Elevator().LoadStat().Value();
    engine::GameObject& fill = cabin.loadSprite.Get()->GetGameObject();
    struct Case {
        double share;
        bool shown;
    };
    // A share of 0.00005 is more than nothing and still shows no fill, so a rest left by rounding
    // stays invisible. The closing 0.0 comes after a shown case and proves that the picture is
    // hidden again.
    const Case cases[] = {{0.00005, false}, {0.2, true}, {1.0 / 3.0, true}, {0.9, true}, {0.0, false}};
    for (const Case& c : cases) {
        cabin.loadLabel.Get()->SetAmount(capacity * c.share);
        cabin.ShowLoad();
        EXPECT_EQ(fill.ActiveSelf(), c.shown) << c.share;
    }
}

class ScrollButtonsFixture : public MineSceneFixture {
protected:
    void PrepareSave(SavegameData& save) override {
        // Twelve open shafts are well past the 4 that unlock the scroll buttons, and they make the
        // mine deep enough for the view to have somewhere to go.
        save.mines[0].CorridorLevel.assign(12, 9);
        save.mines[0].CorridorLevel.push_back(0);
    }
};

TEST_F(ScrollButtonsFixture, ScrollButtonsShowByTheCameraHeight) {
    EnterMine(10);
    MineController& hud = Controller();
    ASSERT_TRUE(hud.scrollButtonsGroup.Get()->ActiveSelf());
    engine::Transform& camera = Camera().GetTransform();
    // This is the top limit of the view, so only the button for going down has a use here.
    camera.SetPosition({0.0f, -0.44f, 0.0f});
    // The buttons follow the camera in the frame step, so a frame has to pass before they are
    // checked.
    Frames(1);
    EXPECT_FALSE(hud.scrollTopButton.Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(hud.scrollBottomButton.Get()->GetGameObject().ActiveSelf());
    hud.ScrollViewToLastShaft();
    Seconds(0.6);
    // The target lies 6 units below the last shaft's view height, but not below the scroller's
    // lower limit. As y falls with depth, the larger of the two values is the one that keeps the
    // limit.
    EXPECT_NEAR(camera.Position().y, std::max(hud.ShaftViewY(12) - 6.0f, hud.CameraScroller()->minY), 1e-3f);
    EXPECT_TRUE(hud.scrollTopButton.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud.scrollBottomButton.Get()->GetGameObject().ActiveSelf());
    hud.ScrollViewToTop();
    Seconds(0.6);
    EXPECT_NEAR(camera.Position().y, -0.44f, 1e-3f);
}

}  // namespace
}  // namespace deadrock::minetest
