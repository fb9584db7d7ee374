#pragma once

namespace deadrock {

// Layout distances of the mine view, in world units.
class MineLayoutConstants {
public:
    MineLayoutConstants() = delete;

    static constexpr float kFirstStopDrop = 2.08f;  // from the cabin's top stop to the first shaft's floor
    static constexpr float kShaftPitch = 3.3f;      // between shafts and between background pieces
    static constexpr float kFirstPieceY = 3.04f;    // the first background piece
    static constexpr float kSmallGap = 0.2f;
    static constexpr float kRockFaceUnit = 0.8f;  // in the rock face's distance
    static constexpr float kDoubleRockFaceUnit = 1.6f;
    static constexpr float kStartDelayUnit = 0.3f;  // of the miners' random start delay
    static constexpr float kWideGap = 3.5f;

    // Where the scene puts its parts (the e2e scripts tap by these; src/mine/README.md lists them).
    static constexpr float kColumnY = 1.0f;            // column and elevator root, world y
    static constexpr float kFirstShaftOffset = 0.89f;  // shaft k's local y is -3.3 k - 0.89
    static constexpr float kSurfaceY = 2.19f;          // the cabin's top stop, world y
    static constexpr float kCabinX = -4.1f;
    static constexpr float kStorageX = -2.0f;
    static constexpr float kWarehouseX = 1.0f;  // the transporters' place
    static constexpr float kStockBoxX = -2.5f;  // in a shaft
    static constexpr float kMinersX = -1.5f;
    static constexpr float kCashSignX = 0.3f;
    static constexpr float kSuperCashSignX = 3.0f;
    static constexpr float kSignHeight = 1.0f;  // above the shaft floor
};

}  // namespace deadrock
