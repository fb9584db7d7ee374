/*
 * Checks the conversion of calendar dates to ticks, the bounds of local days under fixed and
 * changing UTC offsets, and the swapping of the shared current clock. Instants are UTC ticks
 * counted from 1 January of year 1, ten million to the second, while offsets are in seconds.
 * FakeClock supplies a chosen instant and offset, SwitchingClock changes its offset at one
 * instant, and SystemClock is read under a zone that ScopedTimeZone sets and later restores. The
 * installed clock and the TZ variable outlive a single statement, so a test that changes them has
 * to put them back.
 */
#include "engine/time/Clock.h"

#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int64_t kHour = 3600;

// The dates sit where calendar arithmetic tends to slip: 1900 has no 29 February although 2000
// does, and 2038-01-19 03:14:08 is one second past what a signed 32-bit count can hold. The 1601
// row can be checked by hand: four 400-year cycles of 146,097 days make 584,388 days, times 86,400
// seconds, times ten million ticks.
TEST(ClockTest, TicksFromUtcMatchesKnownDates) {
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t expected;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1601, 1, 1, 0, 0, 0, 504'911'232'000'000'000},
        {1970, 1, 1, 0, 0, 0, kUnixEpochTicks},
        {1900, 3, 1, 0, 0, 0, kUnixEpochTicks - 2'203'891'200 * kTicksPerSecond},
        {2000, 3, 1, 12, 30, 15, kUnixEpochTicks + 951'913'815 * kTicksPerSecond},
        {2024, 2, 29, 23, 59, 59, kUnixEpochTicks + 1'709'251'199 * kTicksPerSecond},
        {2038, 1, 19, 3, 14, 8, kUnixEpochTicks + 2'147'483'648 * kTicksPerSecond},
        // Out-of-range months and days roll over.
        {2023, 13, 1, 0, 0, 0, TicksFromUtc(2024, 1, 1)},
        {2024, 3, 0, 0, 0, 0, TicksFromUtc(2024, 2, 29)},
        {2024, 0, 1, 0, 0, 0, TicksFromUtc(2023, 12, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(TicksFromUtc(c.year, c.month, c.day, c.hour, c.minute, c.second), c.expected);
    }
}

// The date is that of the UTC instant shifted by the offset. With 5 h 30 min, 23:30 on 31 December
// becomes 05:00 on 1 January; with -5 h, 03:00 on 1 January falls back to 22:00 on 31 December.
// The two +9 h rows lie one second apart on either side of local midnight.
TEST(ClockTest, LocalDateFollowsTheOffset) {
    struct Case {
        int64_t utc;
        int64_t offsetSeconds;
        LocalDate expected;
    };
    const Case cases[] = {
        {TicksFromUtc(2024, 2, 29, 12), 0, {2024, 2, 29}},
        {TicksFromUtc(1900, 2, 28, 23, 59, 59), 0, {1900, 2, 28}},
        {TicksFromUtc(2024, 3, 10, 15), 9 * kHour, {2024, 3, 11}},
        {TicksFromUtc(2024, 3, 10, 14, 59, 59), 9 * kHour, {2024, 3, 10}},
        {TicksFromUtc(2024, 1, 1, 3), -5 * kHour, {2023, 12, 31}},
        {TicksFromUtc(2023, 12, 31, 23, 30), 5 * kHour + 1800, {2024, 1, 1}},
        {0, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const FakeClock clock(c.utc, c.offsetSeconds);
        EXPECT_EQ(clock.LocalDateAt(c.utc), c.expected) << c.utc << " offset " << c.offsetSeconds;
        EXPECT_EQ(clock.Today(), c.expected);
    }
}

TEST(ClockTest, LocalMidnightWithNonZeroOffsets) {
    struct Case {
        int64_t utc;
        int64_t offsetSeconds;
        // Both bounds are UTC instants, not local readings: at +9 h, local midnight of 11 March is
        // 15:00 UTC on 10 March.
        int64_t midnight;
        int64_t next;
    };
    const Case cases[] = {
        // Tokyo-like: local 2024-03-11 05:00.
        {TicksFromUtc(2024, 3, 10, 20), 9 * kHour, TicksFromUtc(2024, 3, 10, 15),
         TicksFromUtc(2024, 3, 11, 15)},
        // Exactly at local midnight: this day starts now, the next one a day later.
        {TicksFromUtc(2024, 3, 10, 15), 9 * kHour, TicksFromUtc(2024, 3, 10, 15),
         TicksFromUtc(2024, 3, 11, 15)},
        // West of Greenwich: local 2023-12-31 22:00.
        {TicksFromUtc(2024, 1, 1, 3), -5 * kHour, TicksFromUtc(2023, 12, 31, 5), TicksFromUtc(2024, 1, 1, 5)},
        {TicksFromUtc(2024, 6, 1, 0, 0, 1), 0, TicksFromUtc(2024, 6, 1), TicksFromUtc(2024, 6, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        const FakeClock clock(c.utc, c.offsetSeconds);
        EXPECT_EQ(clock.LocalMidnightAt(c.utc), c.midnight);
        EXPECT_EQ(clock.NextLocalMidnight(), c.next);
    }
}

// A clock whose offset changes at one instant, as on a daylight-saving day.
class SwitchingClock : public Clock {
public:
    SwitchingClock(int64_t now, int64_t switchAt, int64_t before, int64_t after)
        : now_(now), switchAt_(switchAt), before_(before), after_(after) {}
    int64_t NowTicks() const override { return now_; }
    // The switch instant itself already has the new offset; the tick before it still has the old
    // one.
    int64_t UtcOffsetSeconds(int64_t utc) const override { return utc < switchAt_ ? before_ : after_; }

private:
    int64_t now_, switchAt_, before_, after_;
};

TEST(ClockTest, LocalMidnightUsesTheOffsetInForceAtMidnight) {
    // Clocks go forward at 02:00 local (+1 h -> +2 h): midnight was still at +1 h.
    const int64_t change = TicksFromUtc(2024, 3, 31, 1);
    const SwitchingClock spring(TicksFromUtc(2024, 3, 31, 15), change, kHour, 2 * kHour);
    // Now is 17:00 local at +2 h. Taking 17 hours off would give 22:00 UTC, which was 23:00 local
    // at +1 h and so still the day before; midnight was at 23:00 UTC.
    EXPECT_EQ(spring.LocalMidnightAt(spring.NowTicks()), TicksFromUtc(2024, 3, 30, 23));
    // One tick before midnight belongs to the previous day, whose start is 24 hours earlier.
    EXPECT_EQ(spring.LocalMidnightAt(TicksFromUtc(2024, 3, 30, 23) - 1), TicksFromUtc(2024, 3, 29, 23));
    // The next midnight is already at +2 h.
    EXPECT_EQ(spring.NextLocalMidnight(), TicksFromUtc(2024, 3, 31, 22));

    // Clocks jump from 00:00 straight to 01:00: that day starts at the change.
    const int64_t skip = TicksFromUtc(2024, 9, 8, 3);
    const SwitchingClock skipped(TicksFromUtc(2024, 9, 8, 18), skip, -3 * kHour, -2 * kHour);
    // At -2 h midnight would be 02:00 UTC, but then -3 h was still in force and the local time was
    // 23:00 of the day before. No instant reads 00:00 on the 8th, so the day's first instant,
    // 03:00 UTC, is expected.
    EXPECT_EQ(skipped.LocalMidnightAt(skipped.NowTicks()), skip);
    EXPECT_EQ(skipped.LocalDateAt(skip), (LocalDate{2024, 9, 8}));
    EXPECT_EQ(skipped.LocalDateAt(skip - 1), (LocalDate{2024, 9, 7}));
}

// Sets the process time zone for one test; POSIX zone rules need no zone database.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // The text is copied because the pointer from getenv may no longer hold the old value
            // once setenv has run.
            previous_ = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        // An unset TZ and an empty one are different states, so a variable that was absent is
        // removed again instead of being set to an empty string.
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(ClockTest, SystemClockReadsRealTimeAndTheLocalZone) {
    // The clock is created before the zone changes, so the offsets below come out right only if
    // the zone is looked up at the time of the call.
    const SystemClock clock;
    const int64_t unixNow = static_cast<int64_t>(std::time(nullptr));
    // The two clocks are read at slightly different moments and whole seconds drop the fraction,
    // hence the two-second tolerance.
    EXPECT_NEAR(static_cast<double>((clock.NowTicks() - kUnixEpochTicks) / kTicksPerSecond),
                static_cast<double>(unixNow), 2.0);

    // US Eastern rules: daylight time from the second Sunday of March.
    ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
    EXPECT_EQ(clock.UtcOffsetSeconds(TicksFromUtc(2024, 1, 15, 12)), -5 * kHour);
    EXPECT_EQ(clock.UtcOffsetSeconds(TicksFromUtc(2024, 7, 15, 12)), -4 * kHour);
    // On the change day (02:00 EST -> 03:00 EDT) the day began at 00:00 EST.
    EXPECT_EQ(clock.LocalMidnightAt(TicksFromUtc(2024, 3, 10, 20)), TicksFromUtc(2024, 3, 10, 5));
    // After the change local midnight lies at 04:00 UTC, so 03:59:59 UTC is still 10 March.
    EXPECT_EQ(clock.LocalDateAt(TicksFromUtc(2024, 3, 11, 3, 59, 59)), (LocalDate{2024, 3, 10}));
    EXPECT_EQ(clock.LocalDateAt(TicksFromUtc(2024, 3, 11, 4)), (LocalDate{2024, 3, 11}));
}

TEST(ClockTest, CurrentIsTheInstalledClockUntilReset) {
    FakeClock fake(TicksFromUtc(2030, 5, 5));
    // The clock is installed by address and lives on the stack, so it has to be uninstalled before
    // the test returns.
    Clock::Install(&fake);
    EXPECT_EQ(Clock::Current().NowTicks(), TicksFromUtc(2030, 5, 5));
    fake.AdvanceSeconds(1.5);
    EXPECT_EQ(Clock::Current().NowTicks(), TicksFromUtc(2030, 5, 5) + 15'000'000);
    Clock::Install(nullptr);
    // Without the fake, the time read is earlier than the instant the fake was set to.
    EXPECT_LT(Clock::Current().NowTicks(), TicksFromUtc(2030, 5, 5));
    EXPECT_GT(Clock::Current().NowTicks(), TicksFromUtc(2024, 1, 1));
}

TEST(ClockTest, ElapsedSecondsAreNeverNegative) {
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    const int64_t now = TicksFromUtc(2024, 5, 1);
    struct Case {
        int64_t stamp;
        int64_t now;
        double expected;
    };
    const Case cases[] = {
        {now - 10 * kTicksPerSecond, now, 10.0},
        {now - 107 * kTicksPerSecond / 10, now, 10.7},
        {now, now, 0.0},
        {now + kTicksPerSecond, now, 0.0},  // the clock was set back
        {kMax, now, 0.0},
        {kMin, kMax, 18446744073709551615.0 / kTicksPerSecond},  // a damaged stamp must not overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        EXPECT_DOUBLE_EQ(ElapsedSecondsSince(c.stamp, c.now), c.expected);
    }
}

}  // namespace
}  // namespace engine
