#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kUnixEpochDays = kUnixEpochTicks / kTicksPerDay;

int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

// Days since 1970-01-01 of a proleptic Gregorian date (the well-known era-based conversion).
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

LocalDate CivilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return LocalDate{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

int64_t LocalTicks(const Clock& clock, int64_t utcTicks) {
    return utcTicks + clock.UtcOffsetSeconds(utcTicks) * kTicksPerSecond;
}

// The first UTC point whose local time is the given local midnight. Around a daylight-saving change the
// offset at midnight can differ from the offset later that day, and where the change skips midnight the
// day starts at the change itself; both candidates are tried and the earliest one inside the day wins.
int64_t UtcOfLocalMidnight(const Clock& clock, int64_t localMidnight, int64_t hintUtc) {
    const int64_t firstGuess = localMidnight - clock.UtcOffsetSeconds(hintUtc) * kTicksPerSecond;
    const int64_t secondGuess = localMidnight - clock.UtcOffsetSeconds(firstGuess) * kTicksPerSecond;
    int64_t best = 0;
    bool found = false;
    for (const int64_t guess : {firstGuess, secondGuess}) {
        const int64_t local = LocalTicks(clock, guess);
        if (local >= localMidnight && local < localMidnight + kTicksPerDay && (!found || guess < best)) {
            best = guess;
            found = true;
        }
    }
    return found ? best : firstGuess;
}

Clock*& InstalledClock() {
    static Clock* clock = nullptr;
    return clock;
}

}  // namespace

LocalDate Clock::LocalDateAt(int64_t utcTicks) const {
    return CivilFromDays(FloorDiv(LocalTicks(*this, utcTicks), kTicksPerDay) - kUnixEpochDays);
}

int64_t Clock::LocalMidnightAt(int64_t utcTicks) const {
    const int64_t localMidnight = FloorDiv(LocalTicks(*this, utcTicks), kTicksPerDay) * kTicksPerDay;
    return UtcOfLocalMidnight(*this, localMidnight, utcTicks);
}

int64_t Clock::NextLocalMidnight() const {
    const int64_t now = NowTicks();
    const int64_t localMidnight =
        FloorDiv(LocalTicks(*this, now), kTicksPerDay) * kTicksPerDay + kTicksPerDay;
    int64_t next = UtcOfLocalMidnight(*this, localMidnight, now);
    if (next <= now) {
        next = UtcOfLocalMidnight(*this, localMidnight + kTicksPerDay, now + kTicksPerDay);
    }
    return next;
}

Clock& Clock::Current() {
    static SystemClock systemClock;
    Clock* installed = InstalledClock();
    return installed != nullptr ? *installed : systemClock;
}

void Clock::Install(Clock* clock) {
    InstalledClock() = clock;
}

int64_t SystemClock::NowTicks() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(sinceEpoch).count();
}

int64_t SystemClock::UtcOffsetSeconds(int64_t utcTicks) const {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return local.tm_gmtoff;
}

int64_t TicksFromUtc(int year, int month, int day, int hour, int minute, int second) {
    // Months outside 1..12 roll into the neighbouring years; days, hours, minutes and seconds count on
    // linearly, so "day 0" is the last day of the month before.
    const int64_t monthIndex = static_cast<int64_t>(month) - 1;
    const int64_t normalYear = static_cast<int64_t>(year) + FloorDiv(monthIndex, 12);
    const int64_t normalMonth = monthIndex - FloorDiv(monthIndex, 12) * 12 + 1;
    const int64_t days = DaysFromCivil(normalYear, normalMonth, 1) + (static_cast<int64_t>(day) - 1);
    const int64_t seconds = static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second;
    return kUnixEpochTicks + days * kTicksPerDay + seconds * kTicksPerSecond;
}

double ElapsedSecondsSince(int64_t stampTicks, int64_t nowTicks) {
    if (stampTicks >= nowTicks) {
        return 0.0;
    }
    // The difference of two arbitrary stamps may not fit a signed 64-bit value (a damaged stored stamp);
    // it always fits unsigned once the order is known.
    const uint64_t span = static_cast<uint64_t>(nowTicks) - static_cast<uint64_t>(stampTicks);
    return static_cast<double>(span) / static_cast<double>(kTicksPerSecond);
}

}  // namespace engine
