#pragma once

namespace deadrock {

// Where every scene places its objects: one reference layout of 1080 x 1920 pixels at 100 pixels per
// world unit, fitted to the device's aspect ratio. The world is always 10.8 units wide; its visible
// height follows the screen. The values start as the reference layout and are set for the device once,
// when the game starts (ScreenMetricsSetup).
class ScreenMetrics {
public:
    ScreenMetrics() = delete;

    static inline float ReferenceWidth = 1080.0f;
    static inline float ReferenceHeight = 1920.0f;
    static inline float ScreenWidth = 1080.0f;
    static inline float ScreenHeight = 1920.0f;
    static inline float PixelsPerUnit = 100.0f;
    static inline float WorldWidth = 10.8f;
    static inline float WorldHeight = 19.2f;
    static inline float FittedWidth = 1080.0f;
    static inline float FittedHeight = 1920.0f;
    static inline float ReferenceAspect = 1.0f;
    static inline float ScreenAspect = 1.0f;
    static inline float AspectScale = 1.0f;

    // Fits the metrics to a screen of that many pixels. A screen without area (a minimised window
    // reports 0) would divide by zero: it is refused, logged, and every value stays as it was.
    static bool Apply(int screenWidth, int screenHeight);
    // Back to the values before any setup.
    static void Reset();

    // The names the mine scene uses for the same values: the reference aspect, the visible world height
    // and the canvas width.
    static float GraphicAspect() { return ReferenceWidth / ReferenceHeight; }
    static float ViewHeight() { return WorldHeight; }
    static float CanvasWidth() { return FittedWidth; }
};

}  // namespace deadrock
