/*
 * Decides what a map pin shows and what unlocking costs, and holds zoom and pan within their
 * limits. It keeps no state: answers come from the arguments, the savegame passed in and, for a
 * mine's price, the design data in DataManager. CanUnlockMine builds on PinViewOf, so a pin that
 * does not look purchasable cannot be bought.
 */
#include "progression/worldmap/WorldMapRules.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/io/Log.h"

namespace deadrock {

WorldMapRules::PinView WorldMapRules::PinViewOf(int32_t pin, int32_t mineUnlocked,
                                                int32_t continentUnlocked) {
    // With mineUnlocked 4 and continentUnlocked 0, pin 5 is hidden, as 5 / 5 = 1 is above 0. With
    // continentUnlocked 1 it is purchasable and pin 6 is locked.
    if (pin < 0 || pin >= kPinCount || continentUnlocked < pin / kMinesPerContinent) {
        return PinView::Hidden;
    }
    if (pin <= mineUnlocked) {
        return PinView::Owned;
    }
    return pin == mineUnlocked + 1 ? PinView::Purchasable : PinView::Locked;
}

WorldMapRules::PinView WorldMapRules::PinViewOf(int32_t pin, const SavegameData& save) {
    return PinViewOf(pin, save.mineUnlocked, save.continentUnlocked);
}

bool WorldMapRules::CanUnlockMine(int32_t pin, const SavegameData& save) {
    // The pin must also be the next free index of the saved mines list.
    return PinViewOf(pin, save) == PinView::Purchasable && static_cast<size_t>(pin) == save.mines.size();
}

bool WorldMapRules::CanClaimFirstTexasMine(const SavegameData& save) {
    return save.continentUnlocked >= 1 && save.mineUnlocked == kMinesPerContinent - 1 &&
           save.mines.size() == static_cast<size_t>(kMinesPerContinent);
}

std::optional<double> WorldMapRules::MinePrice(int32_t pin) {
    const MineFactorsEntity::Param* row =
        DataManager::Instance().FindMineFactors(pin % kMinesPerContinent, 0);
    if (row == nullptr) {
        engine::LogError("no mine-factor row for mine {}: it cannot be bought", pin);
        return std::nullopt;
    }
    return row->cost;
}

double WorldMapRules::ContinentPrice(int32_t continent) {
    return continent == 2 ? kSakuraPrice : kSandPrice;
}

float WorldMapRules::ZoomStep(float scale, float delta, float minScale, float maxScale) {
    if (delta > 0.0f) {
        scale += kZoomStep;
    } else if (delta < 0.0f) {
        scale -= kZoomStep;
    }
    // std::clamp needs a lower bound that is not above the upper one, so a maxScale below minScale
    // counts as minScale. From 2.46 a step up gives 2.54, held at 2.5.
    return std::clamp(scale, minScale, std::max(minScale, maxScale));
}

engine::Vec2 WorldMapRules::ClampPan(engine::Vec2 position, engine::Vec2 pictureSize, float scale,
                                     engine::Vec2 viewportSize) {
    auto clampAxis = [scale](float value, float picture, float viewport) {
        // Half the overhang: a picture 1080 wide at scale 2.5 in a 1080 viewport may move (2700 -
        // 1080) / 2 = 810 either way.
        const float half = (picture * scale - viewport) * 0.5f;
        if (!(half >= 0.0f)) {
            return 0.0f;  // narrower than the viewport (or not a number): centred
        }
        return std::clamp(value, -half, half);
    };
    return {clampAxis(position.x, pictureSize.x, viewportSize.x),
            clampAxis(position.y, pictureSize.y, viewportSize.y)};
}

}  // namespace deadrock
