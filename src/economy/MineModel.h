#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/data/save/MineSavegame.h"
#include "core/data/save/SavegameData.h"
#include "economy/CorridorModel.h"
#include "economy/CorridorProduction.h"
#include "economy/EconomyTables.h"
#include "economy/ElevatorModel.h"
#include "economy/ElevatorProduction.h"
#include "economy/MineProductionFactors.h"
#include "economy/ResearchScales.h"
#include "economy/WarehouseModel.h"
#include "economy/WarehouseProduction.h"

namespace deadrock {

// The economy model of one owned mine: its production factors, one model per shaft, the elevator and
// the warehouse, the three production calculators and the idle cash. Built from the mine's savegame
// entry; the tables and research scales it is given must outlive it.
class MineModel {
public:
    // Finds the savegame entry of a mine position; nullptr when there is none (any more).
    using SavegameLookup = std::function<MineSavegame*(int32_t minePosition)>;

    // A lookup into the mine list of a savegame that outlives the model (the data hub's).
    static SavegameLookup LookupIn(SavegameData& savegame);

    MineModel(int32_t minePosition, const EconomyTables& tables, const ResearchScales& scales,
              SavegameLookup savegame);
    MineModel(const MineModel&) = delete;
    MineModel& operator=(const MineModel&) = delete;

    int32_t MinePosition() const { return minePosition_; }
    // The mine's savegame entry, looked up anew on every call.
    MineSavegame* Savegame() const { return savegame_ ? savegame_(minePosition_) : nullptr; }

    MineProductionFactors& Factors() { return factors_; }
    const MineProductionFactors& Factors() const { return factors_; }
    ElevatorModel& Elevator() { return elevator_; }
    const ElevatorModel& Elevator() const { return elevator_; }
    WarehouseModel& Warehouse() { return warehouse_; }
    const WarehouseModel& Warehouse() const { return warehouse_; }
    const CorridorProduction::Corridors& Corridors() const { return corridors_; }
    const CorridorProduction& CorridorProductionSource() const { return corridorProduction_; }
    const ElevatorProduction& ElevatorProductionSource() const { return elevatorProduction_; }
    const WarehouseProduction& WarehouseProductionSource() const { return warehouseProduction_; }

    // The model of a shaft (number from 1), created at level 1 without a manager on first request;
    // nullptr for a number the shaft table has no rows for.
    CorridorModel* GetCorridor(int32_t shaftNumber);
    // The opened shafts: the saved shaft levels above 0, among the shafts the table has.
    int32_t ShaftCount() const;
    // Lets the mine scene tell the elevator how many shafts its column shows (an empty function goes
    // back to ShaftCount).
    void SetOpenShaftCountProvider(ElevatorModel::ShaftCountProvider provider);

    // A tenth of the slowest managed area's rate; 0 unless every area has a manager.
    double ComputeIdleCash() const;
    // Stores ComputeIdleCash as the mine's IdleCash.
    void UpdateIdleCash();

private:
    void LoadFromSavegame(const MineSavegame& save);

    int32_t minePosition_;
    const EconomyTables& tables_;
    const ResearchScales& scales_;
    SavegameLookup savegame_;
    MineProductionFactors factors_;
    ElevatorModel elevator_;
    WarehouseModel warehouse_;
    CorridorProduction::Corridors corridors_;
    CorridorProduction corridorProduction_{corridors_};
    ElevatorProduction elevatorProduction_;
    WarehouseProduction warehouseProduction_{warehouse_};
};

}  // namespace deadrock
