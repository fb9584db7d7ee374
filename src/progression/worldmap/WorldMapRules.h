#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vec2.h"

namespace deadrock {

struct SavegameData;

// The world map's rules, apart from the scene: which view a pin shows, which mine may be bought or
// claimed, the zoom steps and the pan limits.
class WorldMapRules {
public:
    WorldMapRules() = delete;

    enum class PinView { Hidden, Locked, Purchasable, Owned };

    static constexpr int32_t kPinCount = 15;
    static constexpr int32_t kMinesPerContinent = 5;
    // Continent 1 is paid in continent-0 cash, continent 2 in continent-1 cash.
    static constexpr double kSandPrice = 2.45e36;
    static constexpr double kSakuraPrice = 2.25e37;
    static constexpr float kMinScale = 1.0f;
    static constexpr float kMaxScale = 2.5f;
    // One pinch step (0.2 x 0.4) and the fixed step it runs on (50 Hz).
    static constexpr float kZoomStep = 0.08f;
    static constexpr double kPinchStepSeconds = 0.02;

    // Hidden while the pin's continent is locked; owned up to mineUnlocked; the next one purchasable.
    static PinView PinViewOf(int32_t pin, int32_t mineUnlocked, int32_t continentUnlocked);
    static PinView PinViewOf(int32_t pin, const SavegameData& save);
    // Only the pin right after the newest owned mine, in an unlocked continent.
    static bool CanUnlockMine(int32_t pin, const SavegameData& save);
    // The free first mine of continent 1: offered once the continent is paid and mine 5 not yet owned.
    static bool CanClaimFirstTexasMine(const SavegameData& save);
    // The price of a pin's mine from its design row; nothing (logged) when the row is missing.
    static std::optional<double> MinePrice(int32_t pin);
    // The price of unlocking continent 1 or 2.
    static double ContinentPrice(int32_t continent);

    // The scale after one zoom step in the direction of delta (0 keeps it), held within [min, max].
    static float ZoomStep(float scale, float delta, float minScale = kMinScale, float maxScale = kMaxScale);
    // The picture's position held so that it covers the viewport; a picture smaller than the viewport on
    // an axis is centred on that axis.
    static engine::Vec2 ClampPan(engine::Vec2 position, engine::Vec2 pictureSize, float scale,
                                 engine::Vec2 viewportSize);
};

}  // namespace deadrock
