// The savegame side of the boosts: adding video boosts, the frame step and the booking of boosted idle
// cash over timelines of a return to the mine.
#include "rewards/boosts/BoostLedger.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/data/save/SavegameData.h"
#include "engine/io/Log.h"
#include "engine/time/Clock.h"

namespace deadrock {
namespace {

constexpr int64_t kS = engine::kTicksPerSecond;
constexpr int64_t kH = 3600 * kS;
constexpr int64_t kDay = 24 * kH;
const int64_t kNow = engine::TicksFromUtc(2030, 3, 10, 12, 0, 0);

class BoostLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sink_ = engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        save.mines.resize(3);
        for (size_t i = 0; i < save.mines.size(); ++i) {
            save.mines[i].MineIndex = static_cast<int32_t>(i);
            save.mines[i].IdleCash = 1.0;
        }
        save.currentMine = 0;
    }
    void TearDown() override { engine::SetLogSink(sink_); }

    MineSavegame& Mine() { return save.mines[0]; }

    SavegameData save;
    engine::LogSink sink_;
};

TEST_F(BoostLedgerTest, AddAdBoostFromNowOrTheRunningEndNeverBeyondTheCap) {
    struct Case {
        const char* name;
        int64_t end;  // stored end before the call, relative to now (nullopt = none)
        bool hasEnd;
        int64_t start;  // stored start before the call
        BoostLedger::Research research;
        int64_t wantEnd;
        int64_t wantStart;  // relative to now, or absolute when a kept start
        bool startKept;
    };
    const Case cases[] = {
        {"no boost: now + 14399 s", 0, false, 0, {}, 14'399 * kS, 0, false},
        {"running: extended, start kept", kH, true, kNow - kH, {}, kH + 14'399 * kS, kNow - kH, true},
        {"end left in the past: a full boost from now", -kH, true, kNow - 5 * kH, {}, 14'399 * kS, 0, false},
        {"capped at now + 115199 s", 110'000 * kS, true, kNow - kH, {}, 115'199 * kS, kNow - kH, true},
        {"research durations truncated to whole seconds",
         0,
         false,
         0,
         {10.0, 0.0, 0.0},
         15'839 * kS,
         0,
         false},
        {"a longer cap with research", 120'000 * kS, true, kNow, {0.0, 10.0, 0.0}, 126'719 * kS, kNow, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mine().MineBoostx2EndTime = c.hasEnd ? kNow + c.end : 0;
        Mine().MineBoostx2StartTime = c.start;
        BoostLedger::AddAdBoost(save, 0, kNow, c.research);
        EXPECT_EQ(Mine().MineBoostx2EndTime - kNow, c.wantEnd);
        EXPECT_EQ(Mine().MineBoostx2StartTime, c.startKept ? c.wantStart : kNow);
    }
}

TEST_F(BoostLedgerTest, AddAdBoostRepeatedStopsAtTheCapAndIgnoresUnknownMines) {
    for (int i = 0; i < 12; ++i) {
        BoostLedger::AddAdBoost(save, 1, kNow, {});
    }
    EXPECT_EQ(save.mines[1].MineBoostx2EndTime, kNow + 115'199 * kS);
    const std::vector<MineSavegame> before = save.mines;
    BoostLedger::AddAdBoost(save, -1, kNow, {});
    BoostLedger::AddAdBoost(save, 3, kNow, {});
    EXPECT_EQ(save.mines, before);
}

TEST_F(BoostLedgerTest, FrameStepAddsItemFactorsAndRemovesEndedBoosts) {
    save.dicBoostStart = {{2.0, kNow - kH}, {3.0, kNow - kH}, {5.0, kNow - 2 * kH}};
    save.dicBoostEnd = {{2.0, kNow + kH}, {3.0, kNow + 3 * kH}, {5.0, kNow}};
    Mine().MineBoostx2EndTime = kNow + 2 * kH;
    BoostLedger::FrameState state;
    BoostLedger::StepFrame(save, kNow, state);
    EXPECT_DOUBLE_EQ(state.shopBoostFactor, 5.0);
    EXPECT_EQ(state.shopBoostShortestRemainingTicks, kH);
    EXPECT_EQ(state.shopBoostRemaining, (std::map<double, int64_t>{{2.0, kH}, {3.0, 3 * kH}}));
    EXPECT_FALSE(save.dicBoostEnd.contains(5.0));
    EXPECT_FALSE(save.dicBoostStart.contains(5.0));
    EXPECT_TRUE(state.adBoostActive);
    EXPECT_EQ(state.adBoostRemainingTicks, 2 * kH);

    BoostLedger::StepFrame(save, kNow + 4 * kH, state);
    EXPECT_DOUBLE_EQ(state.shopBoostFactor, 1.0);
    EXPECT_EQ(state.shopBoostShortestRemainingTicks, 0);
    EXPECT_TRUE(save.dicBoostEnd.empty());
    EXPECT_TRUE(save.dicBoostStart.empty());
    EXPECT_FALSE(state.adBoostActive);
    EXPECT_EQ(state.adBoostRemainingTicks, 0) << "an ended boost reads as none, not as negative time";
    EXPECT_EQ(Mine().MineBoostx2EndTime, 0);
}

TEST_F(BoostLedgerTest, AnEndedVideoBoostClearsItsStartWithItsEnd) {
    BoostLedger::AddAdBoost(save, 0, kNow, {});
    BoostLedger::FrameState state;
    BoostLedger::StepFrame(save, kNow + 14'399 * kS, state);
    EXPECT_EQ(Mine().MineBoostx2EndTime, 0);
    EXPECT_EQ(Mine().MineBoostx2StartTime, 0);
}

// A return to the mine: last visit, boosts as (factor, start, end) relative to now, the video boost's
// start and end, and the bonus the booking must give at 1 cash/s of idle income.
struct Item {
    double factor;
    std::optional<int64_t> start;  // none: no start recorded
    int64_t end;
};
struct Timeline {
    const char* name;
    int64_t lastVisit;
    std::vector<Item> items;
    int64_t videoStart;  // 0 = not recorded
    int64_t videoEnd;    // 0 = none
    bool perFrame;
    bool permanent;
    double bonus;
};

TEST_F(BoostLedgerTest, BookingOverTimelines) {
    const int64_t L = -10 * kH;  // the usual last visit: ten hours ago
    const Timeline cases[] = {
        {"nothing boosted", L, {}, 0, 0, false, false, 0.0},
        {"59 s away books nothing", -59 * kS, {{2.0, -kH, kH}}, 0, kH, false, false, 0.0},
        {"video boost for 2 h of the absence", L, {}, 0, L + 2 * kH, false, false, 7200.0},
        {"video boost still running: up to now", L, {}, 0, kH, false, false, 36000.0},
        {"visit after the video boost ended: nothing", L, {}, 0, L - kH, false, false, 0.0},
        {"item x2 for 3 h: once the idle rate", L, {{2.0, L - kH, L + 3 * kH}}, 0, 0, false, false, 10800.0},
        {"item without a start counts from the visit",
         L,
         {{2.0, std::nullopt, L + kH}},
         0,
         0,
         false,
         false,
         3600.0},
        {"x3 then x2: the lower one only after the higher",
         L,
         {{3.0, L, L + 4 * kH}, {2.0, L, L + 6 * kH}},
         0,
         0,
         false,
         false,
         4 * 3600.0 * 2 + 2 * 3600.0},
        {"item inside a video boost earns 2f - 1",
         L,
         {{2.0, L, L + 2 * kH}},
         0,
         L + 2 * kH,
         false,
         false,
         7200.0 * 3},
        {"permanent double income doubles the item share only",
         L,
         {{2.0, L, L + 2 * kH}},
         0,
         L + 4 * kH,
         false,
         true,
         7200.0 * 3 * 2 + 7200.0},
        // The walk's previous end never moves back: a short x2 inside a long x3 must not reopen the
        // window the x3 already covered for the video-only share.
        {"short lower boost inside a longer higher one",
         L,
         {{3.0, L, L + 6 * kH}, {2.0, L, L + 2 * kH}},
         0,
         L + 8 * kH,
         false,
         false,
         6 * 3600.0 * 5 + 2 * 3600.0},
        // A video boost bought long after the last visit counts from its purchase only.
        {"video bought after the visit", -3 * kDay, {}, -kH, 3 * kH, false, false, 3600.0},
        {"video start before the visit: from the visit", L, {}, L - kH, L + kH, false, false, 3600.0},
        {"per frame: a running item is not booked", L, {{2.0, L, kH}}, 0, 0, true, false, 0.0},
        {"per frame: an ended item is booked once", L, {{2.0, L, 0}}, 0, 0, true, false, 36000.0},
        {"per frame: a running video is not booked", L, {}, 0, kH, true, false, 0.0},
        {"per frame: a video ended long ago is booked", L, {}, 0, -kH, true, false, 9 * 3600.0},
        // Ended within half a second before the frame: booked before the frame step clears it.
        {"per frame: a video ended 0.2 s ago is booked", L, {}, 0, -2 * kS / 10, true, false, 36000.0 - 0.2},
    };
    for (const Timeline& c : cases) {
        SCOPED_TRACE(c.name);
        save.dicBoostStart.clear();
        save.dicBoostEnd.clear();
        for (const Item& item : c.items) {
            if (item.start) {
                save.dicBoostStart[item.factor] = kNow + *item.start;
            }
            save.dicBoostEnd[item.factor] = kNow + item.end;
        }
        Mine().MineLastTimeVisit = kNow + c.lastVisit;
        Mine().MineBoostx2StartTime = c.videoStart != 0 ? kNow + c.videoStart : 0;
        Mine().MineBoostx2EndTime = c.videoEnd != 0 ? kNow + c.videoEnd : 0;
        Mine().IdleBonusCashGain = 0.0;
        BoostLedger::AccrueBoostedIdleCash(save, kNow, c.perFrame, c.permanent ? 2.0 : 1.0);
        EXPECT_NEAR(Mine().IdleBonusCashGain, c.bonus, 1e-6);
    }
}

TEST_F(BoostLedgerTest, PerFrameBooksAnEndingBoostExactlyOnce) {
    // Away on the world map for two hours: the mine's visit stays old while a boost ends.
    struct Case {
        const char* name;
        bool video;  // else an x2 item boost
        double bonus;
    };
    const Case cases[] = {
        {"video boost ending 0.1 s into the run", true, 7200.1},
        {"item boost ending 0.1 s into the run", false, 7200.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mine().MineLastTimeVisit = kNow - 2 * kH;
        Mine().IdleBonusCashGain = 0.0;
        Mine().MineBoostx2EndTime = c.video ? kNow + kS / 10 : 0;
        save.dicBoostStart.clear();
        save.dicBoostEnd.clear();
        if (!c.video) {
            save.dicBoostStart[2.0] = kNow - 3 * kH;
            save.dicBoostEnd[2.0] = kNow + kS / 10;
        }
        BoostLedger::FrameState state;
        for (int frame = 0; frame < 120; ++frame) {
            const int64_t now = kNow + frame * kS / 60;
            BoostLedger::AccrueBoostedIdleCash(save, now, true, 1.0);
            BoostLedger::StepFrame(save, now, state);
        }
        EXPECT_NEAR(Mine().IdleBonusCashGain, c.bonus, 0.02);
        EXPECT_EQ(Mine().MineBoostx2EndTime, 0);
        EXPECT_TRUE(save.dicBoostEnd.empty());
    }
}

}  // namespace
}  // namespace deadrock
