#pragma once

#include "economy/ProductionSource.h"
#include "economy/WarehouseModel.h"

namespace deadrock {

// The warehouse's production from the design values and the production factors (manager effects do
// not enter it).
class WarehouseProduction final : public ProductionSource {
public:
    explicit WarehouseProduction(const WarehouseModel& warehouse) : warehouse_(warehouse) {}

    // Ore per second of one transporter.
    double TransporterRate() const;
    double Rate() const override;
    double IdleRate() const override { return warehouse_.HasManager ? Rate() : 0.0; }

private:
    const WarehouseModel& warehouse_;
};

}  // namespace deadrock
