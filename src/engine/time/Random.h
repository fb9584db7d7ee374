#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The uniform random source, injectable. Whole-number draws exclude the upper bound; real draws include
// both bounds. An empty or reversed range gives the lower bound.
class Random {
public:
    virtual ~Random() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // A real in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    static Random& Current();
    // Installs a source (not owned; nullptr restores the default).
    static void Install(Random* random);
};

class StdRandom : public Random {
public:
    explicit StdRandom(uint64_t seed = std::random_device{}());
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    void Seed(uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
