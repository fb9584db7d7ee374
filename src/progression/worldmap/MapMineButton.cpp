/*
 * Handles taps on one map pin according to its state: a purchasable mine is paid for and taken, an
 * owned one gets its go button, and a locked one does nothing. A purchase runs from OnTap through
 * the unlock check and SpendCash to UnlockMine, which unlocks the mine through the game
 * controller, redraws the map and starts the travel. SetCost must have stored the price before a
 * purchase.
 */
#include "progression/worldmap/MapMineButton.h"

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/device/AnalyticsLogger.h"
#include "engine/io/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "progression/worldmap/WorldMapMinePin.h"
#include "progression/worldmap/WorldMapRules.h"
#include "ui/widgets/UIHelpers.h"

namespace deadrock {

void MapMineButton::Awake() {
    WorldMapBehaviour::Awake();
    // The click actions hold a handle, not a raw pointer, so a tap after this component is gone
    // does nothing.
    engine::Handle<MapMineButton> self(this);
    if (GameButton* node = nodeButton.Get()) {
        node->clickAction = [self] {
            if (MapMineButton* button = self.Get()) {
                button->OnTap();
            }
        };
    }
    if (GameButton* go = goButton.Get()) {
        go->clickAction = [self] {
            MapMineButton* button = self.Get();
            if (IWorldMapController* map = button ? button->GetWorldMap() : nullptr) {
                map->TravelToSelected();
            }
        };
    }
}

void MapMineButton::Update() {
    WorldMapBehaviour::Update();
    WorldMapMinePin* owner = pin.Get();
    engine::Text* label = costLabel.Get();
    if (owner == nullptr || label == nullptr) {
        return;
    }
    // Repeated each frame so that the colour follows the cash as it changes.
    UIHelpers::SetAffordableColor(label,
                                  HasEnoughCash(cost, static_cast<Continent>(owner->ContinentIndex())));
}

void MapMineButton::SetCost(double amount) {
    cost = amount;
    WorldMapMinePin* owner = pin.Get();
    if (engine::Text* label = costLabel.Get(); label != nullptr && owner != nullptr) {
        label->SetText("Cost: " + CashIcon(static_cast<Continent>(owner->ContinentIndex())) + " " +
                       BigNumberFormatter::FormatNumber(amount));
    }
}

void MapMineButton::OnTap() {
    IWorldMapController* map = GetWorldMap();
    if (map == nullptr || map->IsTravelling()) {
        return;
    }
    // A go button that is already out is put away first, even if this tap then leads nowhere.
    map->HideGoButton();
    WorldMapMinePin* owner = pin.Get();
    if (owner == nullptr) {
        return;
    }
    engine::GameObject* overlay = buyOverlay.Get();
    const bool purchasable = overlay != nullptr && overlay->ActiveSelf();
    if (purchasable) {
        // Tested before the payment, because UnlockMine makes its own check only after the cash is
        // gone.
        if (!WorldMapRules::CanUnlockMine(owner->index, DataManager::Instance().savegame)) {
            return;
        }
        if (SpendCash(cost, static_cast<Continent>(owner->ContinentIndex()))) {
            UnlockMine();
        }
        return;
    }
    if (owner->View() != WorldMapRules::PinView::Owned) {
        return;  // locked
    }
    if (GameButton* go = goButton.Get()) {
        engine::Transform& transform = go->GetGameObject().GetTransform();
        go->GetGameObject().SetActive(true);
        transform.SetLocalScale({0.0f, 0.0f, 1.0f});
        GetWorld().System<engine::Tweener>().Scale(transform, 1.0f, 0.2f);
        map->SelectMine(owner->index);
        // The map keeps this handle so that a tap on another pin can hide the button.
        map->ShowGoButton(engine::Handle<engine::GameObject>(&go->GetGameObject()));
    }
}

bool MapMineButton::UnlockMine() {
    IWorldMapController* map = GetWorldMap();
    WorldMapMinePin* owner = pin.Get();
    GameController* controller = Controller();
    if (map == nullptr || owner == nullptr || controller == nullptr || map->IsTravelling() ||
        !WorldMapRules::CanUnlockMine(owner->index, DataManager::Instance().savegame)) {
        return false;
    }
    if (engine::AnalyticsLogger* analytics = engine::AnalyticsLogger::Current()) {
        const engine::Text* title = titleLabel.Get();
        analytics->LogEvent("user_unlock_new_mine_" + (title ? title->GetText() : owner->ZoneTitle()));
    }
    owner->SetView(false);
    // UnlockNextMine takes no index; the CanUnlockMine check above is what ties it to this pin.
    controller->UnlockNextMine();
    map->Refresh();
    // TravelToSelected goes to whichever mine is selected, so the selection has to come first.
    map->SelectMine(owner->index);
    map->TravelToSelected();
    return true;
}

}  // namespace deadrock
