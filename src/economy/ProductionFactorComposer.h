#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>

#include "core/data/save/SavegameData.h"
#include "core/data/tables/CollectibleProductionFactorsEntity.h"
#include "core/data/tables/CollectiblesData.h"
#include "core/data/tables/DesignTables.h"
#include "core/data/tables/SkillEntity.h"

namespace deadrock {

class MineModel;

// Works out the research and worker-card parts of every mine's production factors from the owned
// research skills and the equipped cards. The design rows are arranged once; the tables given must
// outlive the composer.
class ProductionFactorComposer {
public:
    ProductionFactorComposer(const SkillEntity& skills, const CollectiblesData& collectibles,
                             const CollectibleProductionFactorsEntity& cardFactors);
    explicit ProductionFactorComposer(const DesignTables& tables)
        : ProductionFactorComposer(tables.skillEntity, tables.collectiblesData,
                                   tables.collectibleProductionFactorsEntity) {}

    // Resets every factor but the mines' own and composes them anew. `models[i]` is the mine at global
    // position i. Skills, cards or levels the tables lack are skipped.
    void Recompute(std::span<MineModel* const> models, const SavegameData& savegame) const;

private:
    std::map<int32_t, const SkillEntity::Param*> skills_;
    std::map<int32_t, const CollectiblesData::Parameter*> collectibles_;
    std::map<std::pair<int32_t, int32_t>, const CollectibleProductionFactorsEntity::Param*> cardFactors_;
};

}  // namespace deadrock
