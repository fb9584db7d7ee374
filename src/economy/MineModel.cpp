/*
 * Builds the area models of one mine from its savegame entry and derives the idle cash from their
 * production. The constructor wires the elevator, warehouse and production calculators together,
 * then loads the mine factor, levels and manager flags if an entry exists. Shaft models are
 * created on demand by GetCorridor, whereas ShaftCount reads the savegame itself. The entry is
 * looked up for each use rather than stored.
 */
#include "economy/MineModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/RateMath.h"

namespace deadrock {

MineModel::SavegameLookup MineModel::LookupIn(SavegameData& savegame) {
    // The position is checked on each call, so a mine that has left the list yields nullptr
    // instead of a stale entry.
    return [&savegame](int32_t position) -> MineSavegame* {
        if (position < 0 || static_cast<size_t>(position) >= savegame.mines.size()) {
            return nullptr;
        }
        return &savegame.mines[static_cast<size_t>(position)];
    };
}

MineModel::MineModel(int32_t minePosition, const EconomyTables& tables, const ResearchScales& scales,
                     SavegameLookup savegame)
    : minePosition_(minePosition),
      tables_(tables),
      scales_(scales),
      savegame_(std::move(savegame)),
      elevator_(tables.Elevator(), factors_, tables.ElevatorEffects(), scales.Elevator),
      warehouse_(tables.Warehouse(), factors_, tables.WarehouseEffects(), scales.Warehouse),
      elevatorProduction_(elevator_, [this] { return ShaftCount(); }) {
    // This lambda and the one given to elevatorProduction_ capture this, so the model has to stay
    // at one address; its copy operations are deleted.
    elevator_.SetFallbackShaftCountProvider([this] { return ShaftCount(); });
    if (const MineSavegame* save = Savegame()) {
        LoadFromSavegame(*save);
    }
}

void MineModel::LoadFromSavegame(const MineSavegame& save) {
    factors_.mineFactor = tables_.MineFactors().FactorOf(save.MineIndex, save.PrestigeCount);

    // Saved levels are kept within 1..max, so that no price or row past the table is ever read.
    elevator_.Level = std::clamp(save.ElevatorLevel, 1, std::max(1, elevator_.MaxLevel()));
    warehouse_.Level = std::clamp(save.GroundLevel, 1, std::max(1, warehouse_.MaxLevel()));
    elevator_.HasManager = save.ElevatorCurrentManager >= 0 &&
                           save.ElevatorManagerDictionary.count(save.ElevatorCurrentManager) > 0;
    warehouse_.HasManager =
        save.GroundCurrentManager >= 0 && save.GroundManagerDictionary.count(save.GroundCurrentManager) > 0;

    // Entries beyond the shafts the table has are ignored.
    const int32_t shafts =
        std::min(static_cast<int32_t>(save.CorridorLevel.size()), tables_.Corridors().TierCount());
    for (int32_t number = 1; number <= shafts; ++number) {
        // Requested before the level is checked, so closed shafts get a model too: saved levels 5,
        // 0, 3 create three models and open the first and third.
        CorridorModel* shaft = GetCorridor(number);
        const int32_t level = save.CorridorLevel[static_cast<size_t>(number - 1)];
        if (shaft != nullptr && level > 0) {
            shaft->IsOpen = true;
            shaft->Level = std::min(level, std::max(1, shaft->MaxLevel()));
            shaft->HasManager = save.CorridorCurrentManager.count(number) > 0;
        }
    }
}

CorridorModel* MineModel::GetCorridor(int32_t shaftNumber) {
    const auto it = corridors_.find(shaftNumber);
    if (it != corridors_.end()) {
        return it->second.get();
    }
    const CorridorTier* tier = tables_.Corridors().Tier(shaftNumber);
    if (tier == nullptr) {
        return nullptr;
    }
    auto shaft =
        std::make_unique<CorridorModel>(shaftNumber, *tier, factors_, tables_.ShaftEffects(), scales_.Shafts);
    shaft->IsOpen = false;
    // The map owns the shaft through a unique_ptr, so this pointer stays valid when later shafts
    // are added.
    CorridorModel* created = shaft.get();
    corridors_.emplace(shaftNumber, std::move(shaft));
    return created;
}

int32_t MineModel::ShaftCount() const {
    const MineSavegame* save = Savegame();
    if (save == nullptr) {
        return 0;
    }
    const size_t shafts =
        std::min(save->CorridorLevel.size(), static_cast<size_t>(tables_.Corridors().TierCount()));
    // Counts opened shafts rather than finding the last one, so saved levels 5, 0, 3 give 2.
    return static_cast<int32_t>(std::count_if(
        save->CorridorLevel.begin(), save->CorridorLevel.begin() + static_cast<std::ptrdiff_t>(shafts),
        [](int32_t level) { return level > 0; }));
}

void MineModel::SetOpenShaftCountProvider(ElevatorModel::ShaftCountProvider provider) {
    elevator_.SetShaftCountProvider(std::move(provider));
}

double MineModel::ComputeIdleCash() const {
    // The slowest area limits the whole chain: idle rates of 50, 30 and 80 give 30 * 0.1 = 3.
    // MinRate counts a NaN rate as 0, and the check below turns an infinite result into 0.
    const double slowest = MinRate(corridorProduction_.IdleRate(),
                                   MinRate(elevatorProduction_.IdleRate(), warehouseProduction_.IdleRate()));
    const double idleCash = slowest * 0.1;
    return std::isfinite(idleCash) && idleCash > 0.0 ? idleCash : 0.0;
}

void MineModel::UpdateIdleCash() {
    if (MineSavegame* save = Savegame()) {
        save->IdleCash = ComputeIdleCash();
    }
}

}  // namespace deadrock
