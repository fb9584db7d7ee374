#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/data/Enums.h"
#include "core/services/IWorldMapController.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHandlers.h"
#include "progression/worldmap/ContinentChangeAnimator.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/GameButton.h"
#include "ui/worldmap/WorldMapBehaviour.h"

namespace deadrock {

class MapCollectSidebar;
class MapPrestigeSidebar;
class WorldMapMinePin;

// The world map scene's controller, loaded over the mine: the three continents with five pins each on a
// picture that pans and zooms, buying the next mine, unlocking and claiming continents, travelling, the
// two side panels and the shortcuts to the laboratory, workshop and expeditions.
class WorldMapController : public WorldMapBehaviour,
                           public IWorldMapController,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IScrollHandler {
public:
    static constexpr const char* kSceneName = "WorldMap";
    static constexpr float kPanelSlideSeconds = 0.2f;

    // A finger as the pinch reads it: where it is and how far it moved since the last step.
    struct Touch {
        engine::Vec2 position;
        engine::Vec2 delta;
    };

    int32_t selectedMine = 0;
    std::array<engine::Handle<engine::Text>, kContinentCount> cashLabels;
    std::array<engine::Handle<engine::GameObject>, kContinentCount> cashHolders;
    engine::Handle<engine::RectTransform> mapObject;
    engine::Handle<engine::RectTransform> viewport;
    // The price labels of continents 1 and 2 (entry 0 unused); each one's parent is the continent's lock.
    std::array<engine::Handle<CurrencyLabel>, kContinentCount> continentPriceLabels;
    std::array<engine::Handle<GameButton>, kContinentCount> unlockButtons;
    std::array<engine::Handle<engine::GameObject>, kContinentCount> continentLocks;
    engine::Handle<GameButton> laboratoryButton;
    engine::Handle<GameButton> workshopButton;
    engine::Handle<GameButton> expeditionButton;
    engine::Handle<GameButton> prestigePanelButton;
    engine::Handle<GameButton> collectPanelButton;
    engine::Handle<GameButton> panelBackdrop;
    engine::Handle<MapCollectSidebar> collectPanel;
    engine::Handle<MapPrestigeSidebar> prestigePanel;
    float collectPanelOpenX = 0.0f;
    float prestigePanelOpenX = 0.0f;
    float maxScale = 2.5f;
    float minScale = 1.0f;
    std::vector<engine::Handle<WorldMapMinePin>> pins;
    engine::Handle<GameButton> backToMineButton;
    engine::Handle<ContinentChangeAnimator> continentAnimator;
    engine::Handle<GameButton> claimTexasMineButton;
    // The fingers on the screen, as the platform reports them (none on the desktop).
    std::vector<Touch> touches;

    // IWorldMapController.
    void Refresh() override;
    void RefreshCash() override;
    void SelectMine(int32_t globalIndex) override;
    int32_t SelectedMine() const override { return selectedMine; }
    void TravelToSelected() override;
    bool IsTravelling() const override { return travelling_; }
    void ShowGoButton(engine::Handle<engine::GameObject> goButton) override;
    void HideGoButton() override;
    void CloseSidePanels() override;
    float PanelOpenMarkerX(bool prestige) const override;
    float PanelSlideDuration() const override { return kPanelSlideSeconds; }

    void Close();
    void UnlockTexasContinent();
    void UnlockChineseContinent();
    void ClaimFirstTexasMine();
    void OpenCollectPanel();
    void OpenPrestigePanel();
    void OpenLaboratory();
    void OpenWorkshop();
    void OpenExpeditions();

    // One fixed step of the pinch; `touches` as they are now.
    void PinchZoom();
    void Zoom(float delta);
    void ClampPan();
    // Centres the band of a continent in the viewport (clamped).
    void CentreBand(int32_t continent);
    engine::Vec2 MapPosition() const;
    float MapScale() const;
    bool ScrollEnabled() const { return scrollEnabled_; }
    WorldMapMinePin* Pin(int32_t globalIndex) const;

    // Pointer input on the viewport: drag pans, a wheel notch is one zoom step.
    void OnBeginDrag(engine::PointerEventData& event) override;
    void OnDrag(engine::PointerEventData& event) override;
    void OnScroll(engine::PointerEventData& event, engine::Vec2 scroll) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BindButtons();
    void MoveTab(const engine::Handle<GameButton>& tab, engine::Tween& tween, float x);
    float TabHomeX(const engine::Handle<GameButton>& tab, bool& read, float& home);
    void SetMapPosition(engine::Vec2 position);

    engine::Handle<engine::GameObject> shownGoButton_;
    engine::Tween collectButtonTween_;
    engine::Tween prestigeButtonTween_;
    bool collectHomeRead_ = false;
    bool prestigeHomeRead_ = false;
    float collectButtonHomeX_ = 0.0f;
    float prestigeButtonHomeX_ = 0.0f;
    bool travelling_ = false;
    bool scrollEnabled_ = true;
    double pinchAccumulator_ = 0.0;
    int pendingWheelSteps_ = 0;
};

}  // namespace deadrock
