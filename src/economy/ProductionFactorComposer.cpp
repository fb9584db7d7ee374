/*
 * Combines research skills and equipped worker cards into the production factors of the given mine
 * models. The constructor indexes the design rows by id, or by id and level, and keeps pointers to
 * them. Recompute resets the composed factors, multiplies in the skills, then applies the card of
 * each area. Its results go straight into the models' factors, so it has to run again after
 * skills, cards or the set of models change.
 */
#include "economy/ProductionFactorComposer.h"

#include <array>
#include <cmath>

#include "economy/MineModel.h"

namespace deadrock {

namespace {

// Research effects on production.
constexpr int32_t kSkillAllMines = 2;
constexpr int32_t kSkillOneMine = 1;
// Secondary effects of worker cards.
constexpr int32_t kCardBonusAllMines = 3;
// Reaches just the mines whose saved ContinentIndex equals the card's secondaryEffTar.
constexpr int32_t kCardBonusContinent = 2;

}  // namespace

ProductionFactorComposer::ProductionFactorComposer(const SkillEntity& skills,
                                                   const CollectiblesData& collectibles,
                                                   const CollectibleProductionFactorsEntity& cardFactors) {
    for (const SkillEntity::Param& row : skills.Params) {
        // emplace keeps the first row when an id repeats; the same holds for the two maps below.
        skills_.emplace(row.id, &row);
    }
    for (const CollectiblesData::Parameter& row : collectibles.Parameters) {
        collectibles_.emplace(row.id, &row);
    }
    for (const CollectibleProductionFactorsEntity::Param& row : cardFactors.Params) {
        cardFactors_.emplace(std::make_pair(row.id, row.level), &row);
    }
}

void ProductionFactorComposer::Recompute(std::span<MineModel* const> models,
                                         const SavegameData& savegame) const {
    // The reset has to come first, because the skill and bonus factors below are built up by
    // multiplication.
    for (MineModel* model : models) {
        if (model != nullptr) {
            model->Factors().ResetComposedFactors();
        }
    }

    for (const auto& [skillId, level] : savegame.dicSkill) {
        const auto found = skills_.find(skillId);
        // Levels count from 1 and paramPosX from 0, so level 2 reads paramPosX[1] and a level
        // above the list's size is skipped.
        if (found == skills_.end() || level < 1 ||
            static_cast<size_t>(level) > found->second->paramPosX.size()) {
            continue;
        }
        const SkillEntity::Param& skill = *found->second;
        const double percent = skill.paramPosX[static_cast<size_t>(level - 1)];
        if (!std::isfinite(percent)) {
            continue;
        }
        // A percent of 20 gives 1.2, and two such skills on one mine multiply to 1.44 rather than
        // adding up to 1.4.
        const double factor = 1.0 + percent / 100.0;
        if (skill.effect == kSkillAllMines) {
            for (MineModel* model : models) {
                if (model != nullptr) {
                    model->Factors().skillFactor *= factor;
                }
            }
        }
        // paramPosY is an index into models, so the span has to be ordered by global mine
        // position, with nullptr holding the place of a mine without a model.
        if (skill.effect == kSkillOneMine && skill.paramPosY >= 0 &&
            static_cast<size_t>(skill.paramPosY) < models.size() && models[skill.paramPosY] != nullptr) {
            models[skill.paramPosY]->Factors().skillFactor *= factor;
        }
    }

    const std::array<std::pair<AreaKind, int32_t>, 3> equipped = {{
        {AreaKind::MineShaft, savegame.currentCorridorCard},
        {AreaKind::Warehouse, savegame.currentWarehouseCard},
        {AreaKind::Elevator, savegame.currentElevatorCard},
    }};
    for (const auto& [area, cardId] : equipped) {
        const auto owned = savegame.dicCollect.find(cardId);
        // A collection entry at level 0 counts as not owned.
        if (owned == savegame.dicCollect.end() || owned->second.Level == 0) {
            continue;
        }
        const auto row = cardFactors_.find({cardId, owned->second.Level});
        const auto card = collectibles_.find(cardId);
        // Both rows are required before a factor is touched, so a card missing from either table
        // gives neither its area factor nor its secondary bonus.
        if (row == cardFactors_.end() || card == collectibles_.end()) {
            continue;
        }
        const CollectibleProductionFactorsEntity::Param& factors = *row->second;
        const CollectiblesData::Parameter& collectible = *card->second;
        for (MineModel* model : models) {
            if (model == nullptr) {
                continue;
            }
            MineProductionFactors& target = model->Factors();
            switch (area) {
                case AreaKind::MineShaft:
                    // Assigned rather than multiplied, as each area occurs once in equipped.
                    target.shaftCollectibleFactor = factors.factor;
                    break;
                case AreaKind::Warehouse:
                    target.warehouseCollectibleFactor = factors.factor;
                    break;
                case AreaKind::Elevator:
                    target.elevatorCollectibleFactor = factors.factor;
                    break;
            }
            if (collectible.secondaryEff == kCardBonusAllMines) {
                // This goes into collectibleBonusFactor, part of BaseFactor, so the secondary
                // bonus reaches all three areas and not just the one the card is equipped in.
                target.collectibleBonusFactor *= factors.secondEff;
            } else if (collectible.secondaryEff == kCardBonusContinent) {
                const MineSavegame* save = model->Savegame();
                // A model without a savegame entry has no known continent and gets no continent
                // bonus.
                if (save != nullptr && save->ContinentIndex == collectible.secondaryEffTar) {
                    target.collectibleBonusFactor *= factors.secondEff;
                }
            }
        }
    }
}

}  // namespace deadrock
