// Manager seats in the mine scene: restoring saved managers, the skill clock on the injected clock, the
// area effects and vacating.

#include <gtest/gtest.h>

#include "../MineSceneFixture.h"
#include "core/data/format/BigNumberFormatter.h"
#include "economy/CorridorModel.h"
#include "economy/ElevatorModel.h"
#include "economy/WarehouseModel.h"
#include "engine/ui/Text.h"
#include "mine/managers/CorridorManagerCharacter.h"
#include "mine/managers/DialogManagerItem.h"
#include "mine/managers/ElevatorManagerCharacter.h"
#include "mine/managers/ManagerSkillClock.h"
#include "mine/managers/WarehouseManagerCharacter.h"
#include "ui/widgets/WorldButton.h"

namespace deadrock::minetest {
namespace {

TEST(ManagerSkillClockTest, ReadsTheStateFromTheStartAndTheDurations) {
    const int64_t start = engine::TicksFromUtc(2030, 1, 1);
    // Only the offset passes through a double; the start is added as an integer and keeps its
    // exact ticks.
    const auto at = [start](double seconds) {
        return start + static_cast<int64_t>(seconds * static_cast<double>(engine::kTicksPerSecond));
    };
    struct Case {
        int64_t start;
        double after;
        ManagerSkillState state;
        double remaining;
    };
    // With 30 s active and 600 s cooldown the phases end at 30 s and 630 s, both limits inclusive.
    // The remaining time counts to the end of the current phase, so 30.5 s after the start it is
    // 630 - 30.5 = 599.5. A start of 0 means no skill was started and reads as ready whatever the
    // time.
    const Case cases[] = {
        {0, 5.0, ManagerSkillState::Ready, 0.0},
        {start, 0.0, ManagerSkillState::Active, 30.0},
        {start, 30.0, ManagerSkillState::Active, 0.0},  // the last moment is still active
        {start, 30.5, ManagerSkillState::Cooldown, 599.5},
        {start, 630.0, ManagerSkillState::Cooldown, 0.0},
        {start, 631.0, ManagerSkillState::Ready, 0.0},
        {start, -100.0, ManagerSkillState::Active, 30.0},  // a clock set back reads elapsed 0
    };
    for (const Case& c : cases) {
        const auto reading = ManagerSkillClock::Read(c.start, at(c.after), 30.0, 600.0);
        EXPECT_EQ(reading.state, c.state) << c.after;
        EXPECT_DOUBLE_EQ(reading.remaining, c.remaining) << c.after;
        EXPECT_GE(reading.elapsed, 0.0);
    }
    // Takes the earlier of start and now: a start of 50 s seen at 10 s becomes 10 s, while a start
    // in the past is left alone.
    EXPECT_EQ(ManagerSkillClock::SaneStart(at(50), at(10)), at(10));
    EXPECT_EQ(ManagerSkillClock::SaneStart(at(5), at(10)), at(5));
    // Percentages become factors: 20 % off is 1 - 0.2 = 0.8 and a 10 % bonus is 1.1. A reduction
    // stops at 0, so 150 % cannot turn a duration negative.
    EXPECT_DOUBLE_EQ(ManagerSkillClock::ReductionFactor(20.0), 0.8);
    EXPECT_DOUBLE_EQ(ManagerSkillClock::ReductionFactor(150.0), 0.0);
    EXPECT_DOUBLE_EQ(ManagerSkillClock::BonusFactor(10.0), 1.1);
}

// A research laboratory whose manager totals the test sets.
struct ResearchDouble : engine::Component, IResearchEffects {
    // Both totals are percentages and apply to whichever area is asked for, as the argument is
    // ignored.
    double duration = 0.0;
    double cooldown = 0.0;
    void ApplyEffectScales() override {}
    double ManagerDurationBonus(int32_t) const override { return duration; }
    double ManagerCooldownReduction(int32_t) const override { return cooldown; }
};

// HireTime is where the start of the skill is kept, in ticks; 0 stands for a skill that is not
// running.
ManagerSavegame Record(int32_t order, int32_t id, int64_t start) {
    ManagerSavegame record;
    record.OrderId = order;
    record.ManagerId = id;
    record.Name = "Manager #" + std::to_string(order + 1);
    record.HireTime = start;
    return record;
}

// Shaft 1 at level 10 with a seated junior (id 21: 30 s active, 600 s cooldown) whose skill started
// `skillAgo` seconds before the scene opens (none when negative); elevator and warehouse managers too.
class SeatFixture : public MineSceneFixture {
protected:
    // Read by PrepareSave, so a derived fixture has to set it before calling the base version.
    double skillAgo = -1.0;
    void PrepareSave(SavegameData& save) override {
        MineSavegame& mine = save.mines[0];
        // Levels are indexed from 0, so the first entry is shaft 1, whereas the seats below are
        // keyed by the shaft number itself.
        mine.CorridorLevel = {10, 0};
        mine.ElevatorLevel = 5;
        mine.GroundLevel = 5;
        // Must equal the instant at which the injected clock starts: the restore tests work out
        // the saved start from clock.NowTicks() and compare it tick for tick.
        const int64_t now = engine::TicksFromUtc(2030, 3, 10, 12, 0, 0);
        // There are 1e7 ticks in a second, so a skillAgo of 10 puts the start 100000000 ticks
        // back.
        const int64_t start = skillAgo < 0.0 ? 0 : now - static_cast<int64_t>(skillAgo * 1e7);
        mine.CorridorManagerDictionary[0] = Record(0, 21, start);
        mine.CorridorCurrentManager[1] = 0;
        mine.CorridorManagerOrder = 1;
        // Order ids are counted per area, which is why all three areas can hold an order 0. The
        // manager id has to fit the area: 21 for the shaft, 30 for the elevator, 0 for the
        // warehouse.
        mine.ElevatorManagerDictionary[0] = Record(0, 30, 0);
        mine.ElevatorCurrentManager = 0;
        mine.GroundManagerDictionary[0] = Record(0, 0, 0);
        mine.GroundCurrentManager = 0;
    }
    CorridorManagerCharacter& ShaftSeat(int n) {
        return *dynamic_cast<CorridorManagerCharacter*>(Shaft(n).manager.Get());
    }
    ElevatorManagerCharacter& ElevatorSeat() {
        return *dynamic_cast<ElevatorManagerCharacter*>(Elevator().manager.Get());
    }
    WarehouseManagerCharacter& WarehouseSeat() {
        return *dynamic_cast<WarehouseManagerCharacter*>(Warehouse().manager.Get());
    }
    // A reference into the savegame record, so the tests see what the seat writes back and not a
    // copy held by the scene.
    int64_t& Start() { return Mine().CorridorManagerDictionary[0].HireTime; }
    bool ButtonShown(ManagerCharacter& seat) { return seat.skillButton.Get()->GetGameObject().ActiveSelf(); }
    bool CountdownShown(ManagerCharacter& seat) {
        return seat.countdownLabel.Get()->GetGameObject().ActiveSelf();
    }
};

TEST_F(SeatFixture, SavedManagersAreSeatedAndTheirAreasWorkUntapped) {
    EnterMine(10);
    CorridorManagerCharacter& shaft = ShaftSeat(1);
    EXPECT_FALSE(shaft.IsVacant());
    // Area numbers are 1 for the shaft, 2 for the warehouse and 3 for the elevator.
    EXPECT_EQ(shaft.AreaKind(), 1);
    EXPECT_EQ(ElevatorSeat().AreaKind(), 3);
    EXPECT_EQ(WarehouseSeat().AreaKind(), 2);
    EXPECT_FALSE(ElevatorSeat().IsVacant());
    EXPECT_FALSE(WarehouseSeat().IsVacant());
    EXPECT_TRUE(Model().GetCorridor(1)->HasManager);
    EXPECT_TRUE(Model().Elevator().HasManager);
    EXPECT_TRUE(Model().Warehouse().HasManager);
    // No tap has been sent, so it is the seated manager that set the miners to work.
    EXPECT_TRUE(Shaft(1).minersBusy);
    EXPECT_EQ(shaft.skillState, ManagerSkillState::Ready);
    EXPECT_TRUE(ButtonShown(shaft));
    EXPECT_FALSE(CountdownShown(shaft));
    EXPECT_FALSE(shaft.vacantMark.Get()->ActiveSelf());
    EXPECT_TRUE(shaft.occupiedMark.Get()->ActiveSelf());
}

TEST_F(SeatFixture, SkillRunsActiveThenCoolsDownThenIsReadyOnTheInjectedClock) {
    EnterMine(10);
    CorridorManagerCharacter& seat = ShaftSeat(1);
    const int64_t before = clock.NowTicks();
    // Activation stamps the current clock time into the record, and every later reading is derived
    // from that stamp.
    ASSERT_TRUE(seat.ActivateSkill());
    EXPECT_EQ(Start(), before);
    EXPECT_EQ(seat.skillState, ManagerSkillState::Active);
    EXPECT_FALSE(ButtonShown(seat));
    EXPECT_TRUE(CountdownShown(seat));
    // The model returns its one NoEffect object while no skill is in force, so comparing addresses
    // shows whether an effect is applied without knowing its values.
    EXPECT_NE(&Model().GetCorridor(1)->Effect(), &Model().GetCorridor(1)->NoEffect());
    EXPECT_FALSE(seat.ActivateSkill());  // not ready

    // Frames do not move the injected clock. The test depends on that to stand exactly on the 30 s
    // limit after a frame has run.
    clock.AdvanceSeconds(30.0);
    Frames(1);
    EXPECT_EQ(seat.skillState, ManagerSkillState::Active);  // elapsed == active is still active
    clock.AdvanceSeconds(0.5);
    Frames(1);
    EXPECT_EQ(seat.skillState, ManagerSkillState::Cooldown);
    EXPECT_EQ(&Model().GetCorridor(1)->Effect(), &Model().GetCorridor(1)->NoEffect());
    EXPECT_EQ(Start(), before);  // the start stays through the cooldown
    Frames(1);
    // Of the 630 s in total 30.5 have passed, which leaves 599.5; the label shows whole seconds,
    // rounded down.
    EXPECT_EQ(seat.countdownLabel.Get()->GetText(), BigNumberFormatter::FormatDuration(599));

    // Brings the total to 630.5 s, just past the inclusive end of the cooldown. The frame that
    // finds the skill ready also puts the stored start back to 0.
    clock.AdvanceSeconds(600.0);
    Frames(1);
    EXPECT_EQ(seat.skillState, ManagerSkillState::Ready);
    EXPECT_EQ(Start(), 0);
    EXPECT_TRUE(ButtonShown(seat));
}

class ResearchSeatFixture : public SeatFixture {
protected:
    void AddServices(engine::GameObject& root) override {
        // The component belongs to the scene object it is added to; the fixture merely keeps a
        // pointer for changing the totals.
        research = &root.CreateChild("Research").AddComponent<ResearchDouble>();
    }
    ResearchDouble* research = nullptr;
};

TEST_F(ResearchSeatFixture, ResearchRaisedMidSkillLengthensItAtOnce) {
    EnterMine(10);
    CorridorManagerCharacter& seat = ShaftSeat(1);
    ASSERT_TRUE(seat.ActivateSkill());
    clock.AdvanceSeconds(40.0);
    // At 40 s the plain 30 s would be over, but durations are worked out from the research at each
    // reading and not frozen at activation. 30 * 1.5 = 45, so the skill still has 5 s to run.
    research->duration = 50.0;  // 30 s -> 45 s
    Frames(1);
    EXPECT_EQ(seat.skillState, ManagerSkillState::Active);
    EXPECT_DOUBLE_EQ(seat.ActiveDuration(), 45.0);
    research->cooldown = 250.0;  // reductions over 100 % give no negative cooldown
    EXPECT_DOUBLE_EQ(seat.CooldownDuration(), 0.0);
}

TEST_F(SeatFixture, AClockSetBackDoesNotStretchTheSkill) {
    EnterMine(10);
    CorridorManagerCharacter& seat = ShaftSeat(1);
    ASSERT_TRUE(seat.ActivateSkill());
    // One frame has to pull the stored start back to the new time. If it stayed an hour ahead,
    // elapsed would read 0 until the clock caught up and the skill would last about 3630 s.
    clock.AdvanceSeconds(-3600.0);
    Frames(1);
    EXPECT_EQ(Start(), clock.NowTicks());  // counts from now, not an hour ahead
    // Counted from the corrected start, 31 s is past the 30 s of activity.
    clock.AdvanceSeconds(31.0);
    Frames(1);
    EXPECT_EQ(seat.skillState, ManagerSkillState::Cooldown);
}

TEST_F(SeatFixture, UnassigningMidSkillRemovesTheEffectAndTheIncomeDrops) {
    EnterMine(10);
    CorridorManagerCharacter& seat = ShaftSeat(1);
    ASSERT_TRUE(seat.ActivateSkill());
    ASSERT_NE(&Model().GetCorridor(1)->Effect(), &Model().GetCorridor(1)->NoEffect());
    // Vacating must undo everything the seat gave its area, the running effect as well as the
    // HasManager flag. An effect left behind would go on without a manager.
    seat.SetVacant(true);
    EXPECT_TRUE(seat.IsVacant());
    EXPECT_EQ(&Model().GetCorridor(1)->Effect(), &Model().GetCorridor(1)->NoEffect());
    EXPECT_FALSE(Model().GetCorridor(1)->HasManager);
    EXPECT_FALSE(ButtonShown(seat));
    EXPECT_FALSE(CountdownShown(seat));
    EXPECT_TRUE(seat.vacantMark.Get()->ActiveSelf());
    EXPECT_FALSE(seat.ActivateSkill());  // a vacant seat cannot be switched on
}

struct RestoreCase {
    // Seconds between the start of the skill and the opening of the scene.
    double ago;
    ManagerSkillState state;
    bool startKept;  // after the first frame
};

class SeatRestoreTest : public SeatFixture, public ::testing::WithParamInterface<RestoreCase> {
protected:
    void PrepareSave(SavegameData& save) override {
        // Has to come before the base call, which turns the age into the stored start.
        skillAgo = GetParam().ago;
        SeatFixture::PrepareSave(save);
    }
};

TEST_P(SeatRestoreTest, TheSavedStartGivesTheStateAndCountsFromTheFirstStart) {
    const RestoreCase& c = GetParam();
    // Taken before the mine is entered, because the first frame may already reset the stored
    // start.
    const int64_t saved = clock.NowTicks() - static_cast<int64_t>(c.ago * 1e7);
    EnterMine(1);
    EXPECT_EQ(ShaftSeat(1).skillState, c.state);
    EXPECT_EQ(Start(), c.startKept ? saved : 0);
    // For the 100 s case this is 630 - 100 = 530 s. Counting from the moment of entry instead
    // would give a full phase again.
    if (c.state == ManagerSkillState::Cooldown) {
        // The remaining cooldown is what it would be had the scene never been left.
        EXPECT_NEAR(ShaftSeat(1).ReadSkill().remaining, 630.0 - c.ago, 1e-6);
    }
}

// The ages fall inside the active phase, on its inclusive limit, in the cooldown and beyond its
// end at 630 s. The last one makes the first frame clear the start.
INSTANTIATE_TEST_SUITE_P(Ago, SeatRestoreTest,
                         ::testing::Values(RestoreCase{10.0, ManagerSkillState::Active, true},
                                           RestoreCase{30.0, ManagerSkillState::Active, true},
                                           RestoreCase{100.0, ManagerSkillState::Cooldown, true},
                                           RestoreCase{5000.0, ManagerSkillState::Ready, false}));

class UnknownManagerFixture : public SeatFixture {
protected:
    DialogManagerItem* GetWorldCard() {
        return world->InstantiateTemplate<DialogManagerItem>(DialogManagerItem::kTemplatePath);
    }
    void PrepareSave(SavegameData& save) override {
        SeatFixture::PrepareSave(save);
        // Changed after the base has filled the save, so the id is the one thing wrong with an
        // otherwise normal record.
        save.mines[0].CorridorManagerDictionary[0].ManagerId = 9999;
    }
};

TEST_F(UnknownManagerFixture, ARecordWithoutATableRowLeavesTheSeatVacantAndLogs) {
    EnterMine(5);
    // An unknown id must not half-seat a manager: the seat stays vacant and the model sees no
    // manager, while the record itself remains in the savegame.
    EXPECT_TRUE(ShaftSeat(1).IsVacant());
    EXPECT_FALSE(Model().GetCorridor(1)->HasManager);
    // Exactly one message is expected, so the seat may not report the same id again on later
    // frames.
    EXPECT_EQ(CountLogged("manager id 9999 not seated"), 1u);
    DialogManagerItem* card = GetWorldCard();
    ASSERT_NE(card, nullptr);
    // The card gets the same record and has to fall back to its empty look, since there is no
    // table row to take a rarity from.
    card->BindManager(&Mine().CorridorManagerDictionary.at(0), AreaKind::MineShaft, false);
    EXPECT_TRUE(card->isEmpty);
    EXPECT_EQ(card->rarityLabel.Get()->GetText(), DialogManagerItem::kEmptyText);
}

}  // namespace
}  // namespace deadrock::minetest
