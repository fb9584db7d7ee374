#pragma once

namespace deadrock {

// The multipliers on the capacities and rates of a mine's areas.
class ProductionFactors {
public:
    virtual ~ProductionFactors() = default;

    virtual double BaseFactor() const = 0;
    virtual double WarehouseFactor() const = 0;
    virtual double ElevatorFactor() const = 0;
    virtual double ShaftFactor() const = 0;
};

}  // namespace deadrock
