#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "economy/CorridorModel.h"
#include "economy/ProductionSource.h"

namespace deadrock {

// The shafts' production from the design values and the production factors (manager effects do not
// enter it). Reads the mine model's shaft models.
class CorridorProduction final : public ProductionSource {
public:
    using Corridors = std::map<int32_t, std::unique_ptr<CorridorModel>>;

    explicit CorridorProduction(const Corridors& corridors) : corridors_(corridors) {}

    // The sum over the open shafts, of every one or only of those with a manager; a closed shaft's model
    // exists only to price its sign.
    double TotalRate(bool includeUnmanaged) const;
    // One shaft's rate at its level (or `extraLevels` above it, within the table); 0 for a shaft
    // number the mine has no model for.
    double CorridorRate(int32_t shaftNumber, int32_t extraLevels = 0) const;
    static double RateOf(const CorridorModel& shaft, int32_t extraLevels = 0);

    double IdleRate() const override { return TotalRate(false); }
    double Rate() const override { return TotalRate(false); }

private:
    const Corridors& corridors_;
};

}  // namespace deadrock
