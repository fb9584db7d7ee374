#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/GameObject.h"

namespace deadrock {

// What the controller and the component base use of the mine scene's controller. The mine scene
// registers its controller with GameController::RegisterMineController when it is created.
class IMineSceneController {
public:
    // The barrier below the last shaft, as the next-shaft reminder needs it.
    struct BarrierState {
        bool present = false;     // a barrier lies below the last shaft (its object is active)
        int32_t unlockState = 0;  // 0 locked, 1 digging, 2 ready to break
        double price = 0.0;       // the dig cost after research reductions, from the model
    };

    virtual ~IMineSceneController() = default;

    // The mine scene's camera object; nullptr when it has none.
    virtual engine::GameObject* CameraObject() = 0;
    // The shown mine's index within its continent.
    virtual int32_t CurrentMineIndex() const = 0;

    // True when the shown mine was visited before, has idle income and was left more than 59 s ago.
    virtual bool IsOfflineIncomeDue() const = 0;
    // Offers the idle cash earned while away (does nothing unless it is due).
    virtual void ShowOfflineIncome() = 0;
    // Recomputes and shows the mine's income.
    virtual void RefreshIncome() = 0;

    virtual BarrierState Barrier() const = 0;
    // Whether the lowest shaft of the column has been bought.
    virtual bool IsLastShaftOpen() const = 0;
    // The price of opening the next shaft, from its model; nothing when there is no next shaft.
    virtual std::optional<double> NextShaftPrice() const = 0;
};

}  // namespace deadrock
