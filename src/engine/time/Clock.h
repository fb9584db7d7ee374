#pragma once

#include <cstdint>

namespace engine {

// Points in time are 64-bit counts of 100-ns ticks since 0001-01-01 00:00 UTC.
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
// Ticks from 0001-01-01 to the Unix epoch 1970-01-01.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

struct LocalDate {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const LocalDate&) const = default;
};

// The wall clock, injectable. Durations are differences of UTC ticks, so a daylight-saving change moves
// no timer; calendar questions ("is it a new day?") go through the local-date helpers.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowTicks() const = 0;
    // Offset of local time from UTC at the given UTC point, in seconds.
    virtual int64_t UtcOffsetSeconds(int64_t utcTicks) const = 0;

    LocalDate LocalDateAt(int64_t utcTicks) const;
    LocalDate Today() const { return LocalDateAt(NowTicks()); }
    // The UTC point of the local midnight that starts the local day containing utcTicks.
    int64_t LocalMidnightAt(int64_t utcTicks) const;
    // The next local midnight after now.
    int64_t NextLocalMidnight() const;

    // The process-wide clock (the system clock unless a test installed another).
    static Clock& Current();
    // Installs a clock (not owned; nullptr restores the system clock).
    static void Install(Clock* clock);
};

class SystemClock : public Clock {
public:
    int64_t NowTicks() const override;
    int64_t UtcOffsetSeconds(int64_t utcTicks) const override;
};

// A clock that moves only when told to.
class FakeClock : public Clock {
public:
    explicit FakeClock(int64_t nowTicks = kUnixEpochTicks, int64_t utcOffsetSeconds = 0)
        : now_(nowTicks), offset_(utcOffsetSeconds) {}
    int64_t NowTicks() const override { return now_; }
    int64_t UtcOffsetSeconds(int64_t) const override { return offset_; }
    void SetNow(int64_t ticks) { now_ = ticks; }
    void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * kTicksPerSecond); }
    void SetUtcOffsetSeconds(int64_t offset) { offset_ = offset; }

private:
    int64_t now_;
    int64_t offset_;
};

// Ticks for a civil date and time in UTC.
int64_t TicksFromUtc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// Seconds elapsed from an earlier stamp to now; never negative (a clock set back reads as 0).
double ElapsedSecondsSince(int64_t stampTicks, int64_t nowTicks);

}  // namespace engine
