#include "engine/time/Random.h"

#include <algorithm>

namespace engine {

namespace {

Random*& InstalledRandom() {
    static Random* random = nullptr;
    return random;
}

}  // namespace

// The draws are mapped from the raw 64-bit stream by our own arithmetic rather than by the standard
// distributions, whose results differ between standard libraries: a seed gives the same game on every
// platform.
StdRandom::StdRandom(uint64_t seed) : engine_(seed) {}

int StdRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const uint64_t span =
        static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - static_cast<int64_t>(minInclusive));
    // Draws below the threshold would favour the low values; they are drawn again.
    const uint64_t threshold = (0 - span) % span;
    uint64_t draw = engine_();
    while (draw < threshold) {
        draw = engine_();
    }
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float StdRandom::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) {
        return minInclusive;
    }
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    constexpr double kSteps = static_cast<double>((uint64_t{1} << 24) - 1);
    const double fraction = static_cast<double>(engine_() >> 40) / kSteps;
    const double value =
        static_cast<double>(minInclusive) * (1.0 - fraction) + static_cast<double>(maxInclusive) * fraction;
    return std::clamp(static_cast<float>(value), minInclusive, maxInclusive);
}

Random& Random::Current() {
    static StdRandom defaultRandom;
    Random* installed = InstalledRandom();
    return installed != nullptr ? *installed : defaultRandom;
}

void Random::Install(Random* random) {
    InstalledRandom() = random;
}

}  // namespace engine
