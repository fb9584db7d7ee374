#pragma once

#include <array>

#include "engine/math/Vec2.h"

namespace deadrock {

// Where the world map's parts sit, in canvas units (1080 wide; screen pixels at 1080 x 1920, y down from
// the top edge unless named otherwise). The scripted runs tap by these numbers.
struct WorldMapLayout {
    static constexpr float kWidth = 1080.0f;
    static constexpr float kTopBarHeight = 170.0f;
    // The bottom bar's height; the viewport ends where it starts.
    static constexpr float kBottomBarHeight = 240.0f;
    static constexpr float kBottomButtonCentreFromBottom = 120.0f;
    static constexpr std::array<float, 4> kBottomButtonX{120.0f, 350.0f, 580.0f, 810.0f};
    static constexpr float kBottomButtonSize = 170.0f;

    static constexpr float kBandHeight = 960.0f;
    static constexpr int kBandCount = 3;
    static constexpr engine::Vec2 kMapSize{1080.0f, kBandHeight* kBandCount};
    // The five pins of a band: x, y from the band's top.
    static constexpr std::array<engine::Vec2, 5> kPinInBand{
        {{250.0f, 800.0f}, {760.0f, 650.0f}, {300.0f, 480.0f}, {780.0f, 320.0f}, {450.0f, 150.0f}}};
    static constexpr float kPinSize = 170.0f;
    static constexpr float kGoButtonAbove = 150.0f;
    static constexpr engine::Vec2 kLockPriceInBand{540.0f, 680.0f};
    static constexpr engine::Vec2 kLockButtonInBand{540.0f, 780.0f};

    // The side tabs and panels.
    static constexpr engine::Vec2 kCollectTab{45.0f, 900.0f};
    static constexpr engine::Vec2 kPrestigeTab{1035.0f, 900.0f};
    static constexpr float kTabWidth = 90.0f;
    static constexpr float kTabHeight = 260.0f;
    static constexpr float kPanelWidth = 760.0f;
    static constexpr float kFirstRowTop = 330.0f;
    static constexpr float kRowHeight = 150.0f;

    // Band b (0 Grass at the bottom, 2 Sakura on top): where a point of the band lies in the map picture,
    // from the picture's centre, y up.
    static engine::Vec2 MapPoint(int band, engine::Vec2 inBand) {
        const float fromTop = static_cast<float>(kBandCount - 1 - band) * kBandHeight + inBand.y;
        return {inBand.x - kMapSize.x * 0.5f, kMapSize.y * 0.5f - fromTop};
    }
};

}  // namespace deadrock
