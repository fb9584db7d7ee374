#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "economy/ElevatorModel.h"
#include "economy/ProductionSource.h"

namespace deadrock {

// The elevator's production from the design values and the production factors over the mine's opened
// shafts (manager effects do not enter it).
class ElevatorProduction final : public ProductionSource {
public:
    ElevatorProduction(const ElevatorModel& elevator, std::function<int32_t()> shaftCount)
        : elevator_(elevator), shaftCount_(std::move(shaftCount)) {}

    double Rate() const override;
    double IdleRate() const override { return elevator_.HasManager ? Rate() : 0.0; }

private:
    const ElevatorModel& elevator_;
    std::function<int32_t()> shaftCount_;
};

}  // namespace deadrock
