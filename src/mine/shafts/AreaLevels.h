#pragma once

#include <algorithm>
#include <cstdint>

#include "core/controller/GameBehaviour.h"
#include "core/data/DataManager.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/render/SpriteRenderer.h"
#include "mine/hooks/MineHooks.h"
#include "mine/shafts/AreaLevelButton.h"

namespace deadrock::arealevels {

// What the shaft, elevator and warehouse controllers share about their area's levels. `Model` is one of
// the economy's area models; a missing model or button is skipped.

// The level a saved or asked-for level lands on: 1 to the area's maximum.
template <class Model>
int32_t Clamp(const Model* model, int32_t level) {
    return std::clamp(level, 1, std::max(1, model != nullptr ? model->MaxLevel() : level));
}

// Shows on the level button how many levels the current cash buys.
template <class Model>
void RefreshButton(const Model* model, AreaLevelButton* button) {
    if (model != nullptr && button != nullptr) {
        button->SetAffordableLevels(model->LevelsAffordable(DataManager::Instance().CurrentCash()));
    }
}

// Buys up to `n` levels (no further than the maximum): pays the milestone gems they reach and stops the
// level button's shine. The level to set afterwards, or 0 when nothing was bought.
template <class Model>
int32_t Buy(const Model* model, AreaLevelButton* button, int32_t n) {
    if (model == nullptr || n < 1) {
        return 0;
    }
    const int32_t levels = model->ClampLevelCount(n);
    if (levels < 1) {
        return 0;
    }
    const double reward = model->RewardForLevels(model->Level, levels);
    if (DoubleChecks::IsPositive(reward)) {
        GameBehaviour::AddSuperCash(reward);
    }
    if (button != nullptr) {
        MineHooks::StopSpriteFlash(button->GetGameObject().GetComponent<engine::SpriteRenderer>());
    }
    return model->Level + levels;
}

}  // namespace deadrock::arealevels
