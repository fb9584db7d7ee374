/*
 * Runs the world map: it draws pins, prices and cash from the savegame, sells continents, opens
 * side panels and dialogs, pans and zooms, and leaves for a mine. Awake sorts the pins, Start
 * binds the buttons and fills the view, and later purchases change the savegame and call Refresh
 * to redraw from it. Travel goes to the selected mine, so SelectMine comes before
 * TravelToSelected. Once travelling_ is set, the bound buttons, continent purchases and drags are
 * ignored, because the scene is about to go.
 */
#include "progression/worldmap/WorldMapController.h"

#include <algorithm>
#include <cmath>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/device/AnalyticsLogger.h"
#include "engine/io/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "progression/collect/MapCollectSidebar.h"
#include "progression/prestige/MapPrestigeSidebar.h"
#include "progression/worldmap/MapMineButton.h"
#include "progression/worldmap/WorldMapLayout.h"
#include "progression/worldmap/WorldMapMinePin.h"
#include "progression/worldmap/WorldMapRules.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

namespace {

constexpr const char* kMineScene = "Mine";
constexpr int32_t kFirstSandMine = 5;
constexpr int32_t kFirstSakuraMine = 10;

DialogController* Dialogs() {
    GameController* controller = GameBehaviour::Controller();
    // The cast yields null when there is no dialog controller or it has another type, so callers
    // test the result before asking it for a dialog.
    return controller != nullptr ? dynamic_cast<DialogController*>(controller->DialogController()) : nullptr;
}

void ShowDialog(DialogBase* dialog, const char* what) {
    if (dialog == nullptr) {
        engine::LogInfo("{}: not built yet", what);
        return;
    }
    dialog->Show();
}

template <class T>
void SetShown(const engine::Handle<T>& handle, bool shown) {
    if (T* target = handle.Get()) {
        // A GameObject is switched directly and a component through the object it sits on; if
        // constexpr compiles just the branch that fits T. An empty handle is skipped.
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            target->SetActive(shown);
        } else {
            target->GetGameObject().SetActive(shown);
        }
    }
}

void LogAnalytics(const std::string& name) {
    if (engine::AnalyticsLogger* analytics = engine::AnalyticsLogger::Current()) {
        analytics->LogEvent(name);
    }
}

}  // namespace

void WorldMapController::Awake() {
    WorldMapBehaviour::Awake();
    if (GameController* controller = Controller()) {
        controller->RegisterWorldMapController(*this);
    }
    // Dead handles have to go first, because the sort below dereferences its pins without a check.
    std::erase_if(pins, [](const engine::Handle<WorldMapMinePin>& pin) { return pin.Get() == nullptr; });
    std::sort(pins.begin(), pins.end(), [](const auto& a, const auto& b) { return a->index < b->index; });
}

void WorldMapController::Start() {
    WorldMapBehaviour::Start();
    if (GameController* controller = Controller()) {
        // Bound to this component: the subscription ends with the map scene.
        engine::Handle<WorldMapController> self(this);
        controller->CashChanged.Add(
            [self] {
                if (WorldMapController* map = self.Get()) {
                    map->RefreshCash();
                }
            },
            *this);
    }
    BindButtons();
    SetShown(panelBackdrop, false);
    // The loop starts at 1 because the first continent has no price. Each later one is paid in the
    // currency of the continent before it, hence c - 1: continent 1 shows the cash type of
    // continent 0.
    for (int32_t c = 1; c < kContinentCount; ++c) {
        if (CurrencyLabel* price = continentPriceLabels[static_cast<size_t>(c)].Get()) {
            price->SetResourceType(static_cast<ResourceType>(c - 1));
            price->SetAmount(WorldMapRules::ContinentPrice(c), true, true);
        }
    }
    // Comes after the price loop, since RefreshCash compares the cash with the amounts stored in
    // those labels.
    RefreshCash();
    Refresh();
    const SavegameData& save = DataManager::Instance().savegame;
    // The map opens with the mine being played in focus and its continent's band in view.
    SelectMine(save.currentMine);
    CentreBand(save.CurrentContinent());
}

void WorldMapController::BindButtons() {
    engine::Handle<WorldMapController> self(this);
    // Each action bound here passes the same guard: the map must still exist and no travel may
    // have begun.
    auto bind = [self](const engine::Handle<GameButton>& button, void (WorldMapController::*action)()) {
        if (GameButton* target = button.Get()) {
            target->clickAction = [self, action] {
                if (WorldMapController* map = self.Get(); map != nullptr && !map->travelling_) {
                    (map->*action)();
                }
            };
        }
    };
    bind(laboratoryButton, &WorldMapController::OpenLaboratory);
    bind(workshopButton, &WorldMapController::OpenWorkshop);
    bind(expeditionButton, &WorldMapController::OpenExpeditions);
    bind(collectPanelButton, &WorldMapController::OpenCollectPanel);
    bind(prestigePanelButton, &WorldMapController::OpenPrestigePanel);
    bind(panelBackdrop, &WorldMapController::CloseSidePanels);
    // The slot number is the continent number, and slot 0 is left unbound.
    bind(unlockButtons[1], &WorldMapController::UnlockTexasContinent);
    bind(unlockButtons[2], &WorldMapController::UnlockChineseContinent);
    bind(backToMineButton, &WorldMapController::Close);
    bind(claimTexasMineButton, &WorldMapController::ClaimFirstTexasMine);
}

void WorldMapController::Refresh() {
    const SavegameData& save = DataManager::Instance().savegame;
    for (int32_t c = 1; c < kContinentCount; ++c) {
        const size_t i = static_cast<size_t>(c);
        // While the continent change plays, the animator is in charge of the lock, so the locks
        // are left alone. Otherwise, with continentUnlocked at 1, lock 1 is hidden and lock 2 is
        // shown.
        if (!(continentAnimator.Get() != nullptr && continentAnimator->IsPlaying())) {
            SetShown(continentLocks[i], save.continentUnlocked < c);
        }
    }
    for (int32_t c = 0; c < kContinentCount; ++c) {
        SetShown(cashHolders[static_cast<size_t>(c)], save.continentUnlocked >= c);
    }
    for (const auto& handle : pins) {
        WorldMapMinePin* pin = handle.Get();
        MapMineButton* button = pin != nullptr ? pin->mineButton.Get() : nullptr;
        if (button == nullptr) {
            continue;
        }
        const WorldMapRules::PinView view = WorldMapRules::PinViewOf(pin->index, save);
        button->GetGameObject().SetActive(view != WorldMapRules::PinView::Hidden);
        if (view == WorldMapRules::PinView::Owned) {
            pin->SetView(false);
            continue;
        }
        if (view == WorldMapRules::PinView::Purchasable) {
            // A mine without its design row is not for sale: no price at 0.
            if (const std::optional<double> price = WorldMapRules::MinePrice(pin->index)) {
                pin->SetView(true);
                button->SetCost(*price);
                pin->BringToFront();
                continue;
            }
        }
        // Reached by locked pins, by purchasable ones without a price, and by hidden ones, whose
        // button was switched off above.
        pin->SetLockedView();
    }
    const bool claimable = WorldMapRules::CanClaimFirstTexasMine(save);
    ContinentChangeAnimator* animator = continentAnimator.Get();
    // Hiding the claim button takes effect at once, but showing it waits until no animation runs.
    // The animator brings the button in itself, and showing it here would spoil the pop.
    if (!claimable) {
        SetShown(claimTexasMineButton, false);
    } else if (animator == nullptr || !animator->IsPlaying()) {
        SetShown(claimTexasMineButton, true);
    }
}

void WorldMapController::RefreshCash() {
    const DataManager& hub = DataManager::Instance();
    for (int32_t c = 0; c < kContinentCount; ++c) {
        if (engine::Text* label = cashLabels[static_cast<size_t>(c)].Get()) {
            label->SetText(BigNumberFormatter::FormatNumber(hub.GetCash(static_cast<Continent>(c))));
        }
    }
    for (int32_t c = 1; c < kContinentCount; ++c) {
        if (CurrencyLabel* price = continentPriceLabels[static_cast<size_t>(c)].Get()) {
            // Continent c is bought with the cash of continent c - 1, so that is the balance to
            // compare with its price.
            const double cash = hub.GetCash(static_cast<Continent>(c - 1));
            price->SetAffordable(DoubleChecks::IsPositive(cash - price->amount));
        }
    }
}

// Searches the live pins one by one. Null means that no live pin has this index, so callers must
// check the result.
WorldMapMinePin* WorldMapController::Pin(int32_t globalIndex) const {
    for (const auto& handle : pins) {
        if (WorldMapMinePin* pin = handle.Get(); pin != nullptr && pin->index == globalIndex) {
            return pin;
        }
    }
    return nullptr;
}

void WorldMapController::SelectMine(int32_t globalIndex) {
    selectedMine = globalIndex;
    for (const auto& handle : pins) {
        WorldMapMinePin* pin = handle.Get();
        if (pin == nullptr) {
            continue;
        }
        // Going over all the pins also takes the focus off the one selected before. An index
        // without a pin clears the focus marks but is still stored as the selection.
        SetShown(pin->focus, pin->index == globalIndex);
        if (pin->index == globalIndex) {
            pin->BringToFront();
        }
    }
}

void WorldMapController::TravelToSelected() {
    if (travelling_) {
        return;
    }
    const SavegameData& save = DataManager::Instance().savegame;
    // The mine already being played needs no load; closing the map leads back to it.
    if (selectedMine == save.currentMine) {
        Close();
        return;
    }
    GameController* controller = Controller();
    // An index outside save.mines or a missing controller ends here, before travelling_ is set, so
    // the map stays usable.
    if (controller == nullptr || selectedMine < 0 || static_cast<size_t>(selectedMine) >= save.mines.size()) {
        return;
    }
    SelectMine(selectedMine);
    // From here on the map takes no more taps: the load replaces it.
    travelling_ = true;
    controller->LoadMine(selectedMine);
}

void WorldMapController::Close() {
    if (travelling_) {
        return;
    }
    travelling_ = true;
    engine::SceneManager& scenes = GetWorld().Scenes();
    // The mine scene is made active before the map is unloaded, so that the active scene is not
    // the one being removed.
    if (engine::Scene* mine = scenes.GetSceneByName(kMineScene)) {
        scenes.SetActiveScene(*mine);
    }
    scenes.UnloadScene(kSceneName);
}

void WorldMapController::ShowGoButton(engine::Handle<engine::GameObject> goButton) {
    // Just one go button is out at a time, so a different one is hidden first. Passing the same
    // button again must not switch it off.
    if (shownGoButton_.Get() != goButton.Get()) {
        HideGoButton();
    }
    shownGoButton_ = goButton;
}

void WorldMapController::HideGoButton() {
    if (engine::GameObject* shown = shownGoButton_.Get()) {
        shown->SetActive(false);
    }
    // Cleared even if the button itself is already gone, so no stale handle is left behind.
    shownGoButton_.Reset();
}

void WorldMapController::UnlockTexasContinent() {
    SavegameData& save = DataManager::Instance().savegame;
    if (travelling_ || save.continentUnlocked >= 1) {
        return;  // paid already: a second tap charges nothing
    }
    // A mineUnlocked of 3 is refused and 4 passes: the first sand mine has index 5, which makes 4
    // the last mine of the first continent.
    if (save.mineUnlocked <= 3) {
        ShowToast(GameTexts::Format("Unlock All Mines In {0} Continent First!", "Europe"));
        return;
    }
    // The payment is the last test, so a refusal above costs nothing. It is made in grass cash,
    // the currency of the continent before.
    if (!SpendCash(WorldMapRules::kSandPrice, Continent::Grass)) {
        return;
    }
    save.continentUnlocked = 1;
    LogAnalytics("user_unlock_new_continent_texas_continent");
    // The animation has to start before Refresh, which then sees it playing and leaves the lock
    // and the claim button to it.
    if (ContinentChangeAnimator* animator = continentAnimator.Get()) {
        animator->SetBool(ContinentChangeAnimator::kParameter, true);
    }
    Refresh();
}

void WorldMapController::ClaimFirstTexasMine() {
    const SavegameData& save = DataManager::Instance().savegame;
    if (travelling_ || !WorldMapRules::CanClaimFirstTexasMine(save)) {
        return;
    }
    // No cash is spent here, because the continent has been paid for. UnlockMine repeats its own
    // checks, takes the mine and travels there.
    WorldMapMinePin* pin = Pin(kFirstSandMine);
    if (MapMineButton* button = pin != nullptr ? pin->mineButton.Get() : nullptr) {
        SetShown(claimTexasMineButton, false);
        button->UnlockMine();
    }
}

void WorldMapController::UnlockChineseContinent() {
    SavegameData& save = DataManager::Instance().savegame;
    if (travelling_ || save.continentUnlocked >= 2) {
        return;
    }
    // The sand continent must be open and mineUnlocked must be at least 9, the index just before
    // the first sakura mine at 10.
    if (save.continentUnlocked < 1 || save.mineUnlocked <= 8) {
        ShowToast(GameTexts::Format("Unlock All Mines In {0} Continent First!", "America"));
        return;
    }
    if (!SpendCash(WorldMapRules::kSakuraPrice, Continent::Sand)) {
        return;
    }
    save.continentUnlocked = 2;
    LogAnalytics("user_unlock_new_continent_chinese_continent");
    Refresh();
    // Unlike the sand continent, this one has no claim step: its first mine is taken without a
    // further payment and the travel starts at once.
    WorldMapMinePin* pin = Pin(kFirstSakuraMine);
    if (MapMineButton* button = pin != nullptr ? pin->mineButton.Get() : nullptr) {
        button->UnlockMine();
    }
}

float WorldMapController::PanelOpenMarkerX(bool prestige) const {
    return prestige ? prestigePanelOpenX : collectPanelOpenX;
}

float WorldMapController::TabHomeX(const engine::Handle<GameButton>& tab, bool& read, float& home) {
    // The flag and the stored x belong to the tab passed in, so both tabs can share this code. The
    // first call must come before the tab moves, because it keeps whatever x it finds.
    if (!read) {
        const GameButton* button = tab.Get();
        const auto* rect =
            button != nullptr ? button->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        home = rect != nullptr ? rect->anchoredPosition.x : 0.0f;
        read = true;
    }
    return home;
}

void WorldMapController::MoveTab(const engine::Handle<GameButton>& tab, engine::Tween& tween, float x) {
    // The old tween ends before the new one is made, so two of them never pull the same tab to
    // different places.
    tween.Kill();
    GameButton* button = tab.Get();
    auto* rect = button != nullptr ? button->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return;
    }
    engine::Handle<engine::RectTransform> target(rect);
    tween = GetWorld().System<engine::Tweener>().To(
        *this, [target] { return target.Get() != nullptr ? target->anchoredPosition.x : 0.0f; },
        [target](float value) {
            if (engine::RectTransform* r = target.Get()) {
                r->anchoredPosition.x = value;
            }
        },
        x, kPanelSlideSeconds);
}

void WorldMapController::OpenCollectPanel() {
    MapCollectSidebar* panel = collectPanel.Get();
    if (panel == nullptr) {
        return;
    }
    // The home x is read before the tab moves. The tab then shifts by the same offset as the
    // panel, so it ends up beside it: home 500 and offset -300 put it at 800.
    const float home = TabHomeX(collectPanelButton, collectHomeRead_, collectButtonHomeX_);
    panel->Open();
    SetShown(panelBackdrop, true);
    MoveTab(collectPanelButton, collectButtonTween_, home - panel->SlideOffset());
}

void WorldMapController::OpenPrestigePanel() {
    MapPrestigeSidebar* panel = prestigePanel.Get();
    if (panel == nullptr) {
        return;
    }
    const float home = TabHomeX(prestigePanelButton, prestigeHomeRead_, prestigeButtonHomeX_);
    panel->Open();
    SetShown(panelBackdrop, true);
    MoveTab(prestigePanelButton, prestigeButtonTween_, home - panel->SlideOffset());
}

void WorldMapController::CloseSidePanels() {
    // Both panels and both tabs are sent home without asking which one is open; for one already at
    // home the target is where it stands.
    SetShown(panelBackdrop, false);
    if (MapCollectSidebar* panel = collectPanel.Get()) {
        panel->Close();
    }
    if (MapPrestigeSidebar* panel = prestigePanel.Get()) {
        panel->Close();
    }
    MoveTab(collectPanelButton, collectButtonTween_,
            TabHomeX(collectPanelButton, collectHomeRead_, collectButtonHomeX_));
    MoveTab(prestigePanelButton, prestigeButtonTween_,
            TabHomeX(prestigePanelButton, prestigeHomeRead_, prestigeButtonHomeX_));
}

void WorldMapController::OpenLaboratory() {
    DialogController* dialogs = Dialogs();
    ShowDialog(dialogs != nullptr ? dialogs->GetResearchLaboratory() : nullptr, "laboratory");
}

void WorldMapController::OpenWorkshop() {
    // The savegame flag decides, not the dialog: without the workshop the player gets a hint on
    // how to unlock it.
    if (!DataManager::Instance().savegame.isHaveWorkshop) {
        ShowToast("Buy Mine Shaft 10 to unlock Workshop!");
        return;
    }
    DialogController* dialogs = Dialogs();
    ShowDialog(dialogs != nullptr ? dialogs->GetDialogWorkshop() : nullptr, "workshop");
}

void WorldMapController::OpenExpeditions() {
    if (!DataManager::Instance().savegame.isHaveExpedition) {
        ShowToast("Buy Gold Mine to unlock Expedition!");
        return;
    }
    DialogController* dialogs = Dialogs();
    ShowDialog(dialogs != nullptr ? dialogs->GetDialogExpedition() : nullptr, "expeditions");
}

// ---- Pan and zoom ----

engine::Vec2 WorldMapController::MapPosition() const {
    const engine::RectTransform* map = mapObject.Get();
    return map != nullptr ? map->anchoredPosition : engine::Vec2{};
}

float WorldMapController::MapScale() const {
    const engine::RectTransform* map = mapObject.Get();
    // Zoom sets x and y to the same scale, so x speaks for both. The fallback of 1 leaves products
    // with the scale unchanged.
    return map != nullptr ? map->GetGameObject().GetTransform().LocalScale().x : 1.0f;
}

void WorldMapController::SetMapPosition(engine::Vec2 position) {
    if (engine::RectTransform* map = mapObject.Get()) {
        map->anchoredPosition = position;
    }
}

void WorldMapController::ClampPan() {
    const engine::RectTransform* view = viewport.Get();
    const engine::RectTransform* map = mapObject.Get();
    if (view == nullptr || map == nullptr) {
        return;
    }
    // The limits depend on the map's size, its scale and the viewport, so this has to run after
    // each change of position or scale.
    SetMapPosition(WorldMapRules::ClampPan(map->anchoredPosition, map->sizeDelta, MapScale(), view->Size()));
}

void WorldMapController::Zoom(float delta) {
    engine::RectTransform* map = mapObject.Get();
    if (map == nullptr) {
        return;
    }
    const float scale = WorldMapRules::ZoomStep(MapScale(), delta, minScale, maxScale);
    map->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
    // A smaller map has less room to pan, so a position that was within the limits may need
    // pulling back after the zoom.
    ClampPan();
}

void WorldMapController::PinchZoom() {
    if (touches.size() != 2) {
        // Dragging is off while exactly two fingers are down, so a pinch does not also pan the
        // map. Any other number of touches turns it on again at the next step.
        scrollEnabled_ = true;
        return;
    }
    scrollEnabled_ = false;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    // Position minus delta is where the finger was before its latest move.
    const engine::Vec2 previousA{a.position.x - a.delta.x, a.position.y - a.delta.y};
    const engine::Vec2 previousB{b.position.x - b.delta.x, b.position.y - b.delta.y};
    auto length = [](engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); };
    // Both fingers must have moved by more than 1, so one resting finger does not cause a zoom.
    // Fingers 200 apart now and 180 before give Zoom(20); moving together gives a negative value
    // and zooms out.
    if (length(a.delta) > 1.0f && length(b.delta) > 1.0f) {
        const float now = length({a.position.x - b.position.x, a.position.y - b.position.y});
        const float before = length({previousA.x - previousB.x, previousA.y - previousB.y});
        Zoom(now - before);
    }
}

void WorldMapController::CentreBand(int32_t continent) {
    const engine::Vec2 centre =
        WorldMapLayout::MapPoint(continent, {540.0f, WorldMapLayout::kBandHeight * 0.5f});
    // The map moves the opposite way to bring a point to the middle: a centre at y 900 with scale
    // 0.5 gives a position of y -450. ClampPan may then shift it to stay within the limits.
    SetMapPosition({-centre.x * MapScale(), -centre.y * MapScale()});
    ClampPan();
}

void WorldMapController::OnBeginDrag(engine::PointerEventData& event) {
    event.used = true;
}

void WorldMapController::OnDrag(engine::PointerEventData& event) {
    if (!scrollEnabled_ || travelling_) {
        return;
    }
    const engine::Vec2 position = MapPosition();
    // Screen y grows downwards, the canvas's upwards.
    SetMapPosition({position.x + event.delta.x, position.y - event.delta.y});
    ClampPan();
}

void WorldMapController::OnScroll(engine::PointerEventData&, engine::Vec2 scroll) {
    if (scroll.y != 0.0f) {
        // Just the direction of the scroll counts, not its size. The steps add up here until
        // Update works them off, and opposite ones cancel out.
        pendingWheelSteps_ += scroll.y > 0.0f ? 1 : -1;
    }
}

void WorldMapController::Update() {
    WorldMapBehaviour::Update();
    // Unscaled time keeps the zoom working when the game's time is slowed or stopped.
    pinchAccumulator_ += GetTime().UnscaledDeltaTime();
    // The pinch and the wheel run on a fixed step, so a zoom's speed does not depend on the frame rate.
    int steps = 0;
    while (pinchAccumulator_ >= WorldMapRules::kPinchStepSeconds && steps < 8) {
        pinchAccumulator_ -= WorldMapRules::kPinchStepSeconds;
        ++steps;
        PinchZoom();
        if (pendingWheelSteps_ != 0) {
            // One wheel step is used up per fixed step: a count of 3 zooms in three times on its
            // way to 0, and -2 zooms out twice.
            Zoom(static_cast<float>(pendingWheelSteps_ > 0 ? 1 : -1));
            pendingWheelSteps_ += pendingWheelSteps_ > 0 ? -1 : 1;
        }
    }
    // After a long frame the leftover time is dropped, or the following frames would have to catch
    // up with a burst of zoom steps.
    if (steps == 8) {
        pinchAccumulator_ = 0.0;
    }
}

}  // namespace deadrock
