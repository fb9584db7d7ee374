/*
 * Slides a side panel between its home x and the map's open marker, and offers helpers that lay
 * out its rows from top to bottom. Open and Close set the open flag and hand a target to SlideTo,
 * which replaces any running tween.
 */
#include "progression/worldmap/MapSidebar.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"

namespace deadrock {

void MapSidebar::Awake() {
    WorldMapBehaviour::Awake();
    if (GameButton* close = closeButton.Get()) {
        engine::Handle<MapSidebar> self(this);
        close->clickAction = [self] {
            MapSidebar* panel = self.Get();
            if (IWorldMapController* map = panel ? panel->GetWorldMap() : nullptr) {
                map->CloseSidePanels();
            }
        };
    }
}

float MapSidebar::HomeX() {
    // The first call must come before any slide, because it stores whatever x the panel has then.
    if (!homeRead_) {
        // A separate flag: a home at x 0 is a real position, not "not read yet".
        const auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
        homeX_ = rect != nullptr ? rect->anchoredPosition.x : 0.0f;
        homeRead_ = true;
    }
    return homeX_;
}

float MapSidebar::SlideOffset() {
    IWorldMapController* map = GetWorldMap();
    return map != nullptr ? HomeX() - map->PanelOpenMarkerX(IsPrestigePanel()) : 0.0f;
}

void MapSidebar::Open() {
    isOpen_ = true;
    GetGameObject().SetActive(true);
    // This works out to the marker's x: home 700 and marker 300 give an offset of 400 and a target
    // of 300. Without a map the offset is 0 and the target is home.
    SlideTo(HomeX() - SlideOffset());
}

void MapSidebar::Close() {
    isOpen_ = false;
    SlideTo(HomeX());
}

void MapSidebar::SlideTo(float x) {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    HomeX();
    // Two live tweens would both write the same x, so the old one ends first.
    slide_.Kill();
    IWorldMapController* map = GetWorldMap();
    const float seconds = map != nullptr ? map->PanelSlideDuration() : 0.2f;
    engine::Handle<engine::RectTransform> target(rect);
    slide_ = GetWorld().System<engine::Tweener>().To(
        *this,
        [target] {
            const engine::RectTransform* r = target.Get();
            return r != nullptr ? r->anchoredPosition.x : 0.0f;
        },
        [target](float value) {
            if (engine::RectTransform* r = target.Get()) {
                r->anchoredPosition.x = value;
            }
        },
        x, seconds);
}

void MapSidebar::FitRows(float height) {
    engine::GameObject* rows = rowContainer.Get();
    if (auto* rect = rows != nullptr ? rows->GetComponent<engine::RectTransform>() : nullptr) {
        rect->sizeDelta.y = height;
    }
}

float MapSidebar::Stack(engine::GameObject& child, float top, float height) {
    if (auto* rect = child.GetComponent<engine::RectTransform>()) {
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->pivot = {0.5f, 1.0f};
        // Rows hang from the container's top edge with y pointing up: a row of height 120 placed
        // at top 240 sits at y -240, and the returned 360 is the next row's top.
        rect->anchoredPosition = {0.0f, -top};
    }
    child.SetAsLastSibling();
    return top + height;
}

}  // namespace deadrock
