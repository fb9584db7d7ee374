#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/services/IMineSceneController.h"
#include "engine/scene/CallbackList.h"
#include "engine/scene/Handle.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace engine {
class CameraComponent;
class Text;
}  // namespace engine

namespace deadrock {

class ElevatorController;
class GameButton;
class MileStoneBarrier;
class MineCameraScroller;
class MineModel;
class MineShaftColumn;
class MineTierBackground;
class RotatingGlowButton;
class ShaftBuildEffects;
class WarehouseController;

// The one controller of the "Mine" scene: it sets the scene up for the current mine, keeps the top bar
// current, unlocks the HUD as the first mine's shafts open, offers the idle cash earned while away, and
// is the hub through which the scene's components reach each other and the game's services.
class MineController : public MineSceneBehaviour, public IMineSceneController {
public:
    static constexpr int64_t kMaxOfflineSeconds = 2'592'000;
    static constexpr int64_t kMinOfflineSeconds = 59;  // an offer needs more than this
    static constexpr int kMusicTracks = 5;

    // The controller of the loaded scene; empty once it went with its scene.
    static MineController* Instance() { return instance_.Get(); }

    // Scene references, wired by MineScene::Build before the controller wakes.
    engine::Handle<engine::CameraComponent> mineCamera;
    engine::Handle<MineTierBackground> tierBackground;
    engine::Handle<MileStoneBarrier> barrier;
    engine::Handle<ShaftBuildEffects> buildEffects;
    engine::Handle<MineShaftColumn> shaftColumn;
    engine::Handle<ElevatorController> elevator;
    engine::Handle<WarehouseController> warehouse;
    engine::Handle<engine::Text> cashIconLabel;
    engine::Handle<engine::Text> cashLabel;
    engine::Handle<engine::Text> incomeLabel;
    engine::Handle<engine::Text> superCashLabel;
    engine::Handle<engine::Text> currencyNameLabel;
    engine::Handle<engine::Text> idleCurrencyNameLabel;
    engine::Handle<engine::Text> mineNameLabel;
    engine::Handle<engine::Text> prestigeCountLabel;
    engine::Handle<engine::GameObject> incomeHolder;
    engine::Handle<engine::GameObject> superCashHolder;
    engine::Handle<engine::GameObject> prestigeBadgeHolder;
    engine::Handle<GameButton> prestigeBadgeButton;
    engine::Handle<GameButton> settingsButton;
    engine::Handle<GameButton> adBoostButton;
    engine::Handle<GameButton> worldMapButton;
    engine::Handle<GameButton> overviewButton;
    engine::Handle<GameButton> shopButton;
    engine::Handle<engine::GameObject> scrollButtonsGroup;
    engine::Handle<GameButton> scrollTopButton;
    engine::Handle<GameButton> scrollBottomButton;
    engine::Handle<RotatingGlowButton> dailyRewardButton;
    engine::Handle<RotatingGlowButton> prestigeShortcutButton;
    engine::Handle<RotatingGlowButton> expeditionButton;
    engine::Handle<RotatingGlowButton> laboratoryButton;
    engine::Handle<engine::GameObject> expeditionDoneBadge;
    engine::Handle<engine::GameObject> rateButton;

    // Run at the end of every income refresh; the shafts subscribe (owner-bound).
    engine::CallbackList<> incomeChangedCallbacks;

    // The current mine's model, looked up anew on every call (a rebuilt model never leaves this scene
    // with a dangling one; the scene reloads at the end of that frame).
    MineModel* Model() const;
    int32_t MineIndex() const { return mineIndex_; }
    const std::string& MineralName() const { return mineralName_; }
    const std::vector<std::string>& MineralSprites() const { return mineralSprites_; }
    MineCameraScroller* CameraScroller() const;
    int32_t PrestigeCandidateOrder() const { return prestigeCandidateOrder_; }

    void RefreshCashLabel();
    void RefreshSuperCashLabel();
    void RefreshHudButtons();
    void RefreshScrollButtons();
    void RefreshSideButtons();
    void OnShaftBought();
    // The camera height at which background piece n - 1 sits at the bottom edge of the view. n is kept
    // within the pieces; without pieces it is the top of the mine.
    float ShaftViewY(int32_t n) const;
    // One "Mine Material" sprite; the caller parents and places it.
    engine::GameObject& SpawnMineMaterial();
    void ShowRateButtonIfDue();
    int32_t OpenShaftCount() const;

    // Button handlers.
    void OpenAdBoostDialog();
    void OpenMineOverview();
    void OpenWorldMap();
    void ScrollViewToTop();
    void ScrollViewToLastShaft();
    void OpenSettings();
    void OpenGemShop();
    void OpenDailyReward();
    void OpenPrestigeShortcut();
    void OpenExpeditions();
    void OpenLaboratoryShortcut();

    // IMineSceneController.
    engine::GameObject* CameraObject() override;
    int32_t CurrentMineIndex() const override { return mineIndex_; }
    bool IsOfflineIncomeDue() const override;
    void ShowOfflineIncome() override;
    void RefreshIncome() override;
    BarrierState Barrier() const override;
    bool IsLastShaftOpen() const override;
    std::optional<double> NextShaftPrice() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BindButtons();
    void HideAtEntry();
    // The models were rebuilt under the scene (a cloud copy adopted, a prestige): the scene is loaded anew.
    bool ReloadIfModelReplaced();

    inline static engine::Handle<MineController> instance_;
    MineModel* mineModel_ = nullptr;
    int32_t mineOrder_ = -1;
    uint64_t modelGeneration_ = 0;
    int32_t mineIndex_ = 0;
    std::string mineralName_;
    std::vector<std::string> mineralSprites_;
    int32_t prestigeCandidateOrder_ = -1;
    bool reloading_ = false;
};

}  // namespace deadrock
