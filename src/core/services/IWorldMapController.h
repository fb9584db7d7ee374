#pragma once

#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace deadrock {

// What the world map's components use of the map scene's controller. The map scene registers its
// controller with GameController::RegisterWorldMapController when it is created.
class IWorldMapController {
public:
    virtual ~IWorldMapController() = default;

    // Redraws locks, pins and the price of the next mine.
    virtual void Refresh() = 0;
    // The cash labels and the affordability of the continent prices.
    virtual void RefreshCash() = 0;
    virtual void SelectMine(int32_t globalIndex) = 0;
    virtual int32_t SelectedMine() const = 0;
    // Goes to the selected mine (only closes the map when it is the current one).
    virtual void TravelToSelected() = 0;
    // True once a travel began: the map ignores further taps.
    virtual bool IsTravelling() const = 0;
    // The "go" button that is popped in; the previous one is hidden.
    virtual void ShowGoButton(engine::Handle<engine::GameObject> goButton) = 0;
    virtual void HideGoButton() = 0;
    virtual void CloseSidePanels() = 0;
    // The local x of the open marker of the collect (false) or prestige (true) panel.
    virtual float PanelOpenMarkerX(bool prestige) const = 0;
    virtual float PanelSlideDuration() const = 0;
};

}  // namespace deadrock
