/*
 * Turns a screen's pixel size into the shared layout values. They are static, so Apply and Reset
 * change them for every reader at once.
 */
#include "core/data/ScreenMetrics.h"

#include "engine/io/Log.h"

namespace deadrock {

bool ScreenMetrics::Apply(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        engine::LogWarning("screen of {} x {} pixels has no area: screen metrics kept", screenWidth,
                           screenHeight);
        return false;
    }
    ScreenWidth = static_cast<float>(screenWidth);
    ScreenHeight = static_cast<float>(screenHeight);
    ReferenceAspect = ReferenceWidth / ReferenceHeight;
    ScreenAspect = ScreenWidth / ScreenHeight;
    AspectScale = ScreenAspect / ReferenceAspect;
    WorldWidth = ReferenceWidth / PixelsPerUnit;
    // Equals the world width divided by the screen's aspect: 1080 x 2400 pixels give 19.2 * 0.5625
    // / 0.45 = 24 units.
    WorldHeight = ReferenceHeight / PixelsPerUnit * ReferenceAspect / ScreenAspect;
    FittedHeight = ReferenceHeight;
    FittedWidth = FittedHeight * ScreenAspect;
    return true;
}

void ScreenMetrics::Reset() {
    ReferenceWidth = 1080.0f;
    ReferenceHeight = 1920.0f;
    ScreenWidth = ReferenceWidth;
    ScreenHeight = ReferenceHeight;
    PixelsPerUnit = 100.0f;
    WorldWidth = ReferenceWidth / PixelsPerUnit;
    WorldHeight = ReferenceHeight / PixelsPerUnit;
    FittedWidth = ReferenceWidth;
    FittedHeight = ReferenceHeight;
    // The aspects return to 1, whereas Apply(1080, 1920) sets the first two to 0.5625 and only
    // AspectScale to 1.
    ReferenceAspect = 1.0f;
    ScreenAspect = 1.0f;
    AspectScale = 1.0f;
}

}  // namespace deadrock
