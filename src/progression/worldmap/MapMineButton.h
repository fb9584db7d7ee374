#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/widgets/GameButton.h"
#include "ui/worldmap/WorldMapBehaviour.h"

namespace deadrock {

class WorldMapMinePin;

// The clickable node of a pin: buys the next mine, or pops in the "go" button of an owned one.
class MapMineButton : public WorldMapBehaviour {
public:
    engine::Handle<GameButton> nodeButton;
    engine::Handle<GameButton> goButton;
    // Shown only in the purchasable view; its being active marks the node as purchasable.
    engine::Handle<engine::GameObject> buyOverlay;
    engine::Handle<engine::Text> costLabel;
    engine::Handle<engine::Text> lockLabel;
    engine::Handle<engine::Text> titleLabel;
    engine::Handle<WorldMapMinePin> pin;
    double cost = 0.0;

    // The price of this mine while it is purchasable: "Cost: <cash icon> <amount>".
    void SetCost(double amount);
    void OnTap();
    // Buys nothing: takes the mine (after payment, or free for a continent's first mine) and travels.
    // Refused unless the pin is the one after the newest owned mine, and once a travel began.
    bool UnlockMine();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace deadrock
