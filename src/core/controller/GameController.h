#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/controller/GameBehaviour.h"
#include "core/services/IChestLootService.h"
#include "core/services/IDialogService.h"
#include "core/services/IExpeditionService.h"
#include "core/services/IFlyingIconService.h"
#include "core/services/IIncomeBoostService.h"
#include "core/services/IMineSceneController.h"
#include "core/services/INotificationScheduler.h"
#include "core/services/IResearchEffects.h"
#include "core/services/IRewardPopupService.h"
#include "core/services/IRewardedVideoService.h"
#include "core/services/ISoundService.h"
#include "core/services/IToastService.h"
#include "core/services/ITutorialService.h"
#include "core/services/ServiceRef.h"
#include "economy/EconomyTables.h"
#include "economy/MineModel.h"
#include "economy/ResearchScales.h"
#include "engine/scene/CallbackList.h"
#include "engine/time/Routine.h"

namespace engine {
class PreferenceStore;
class Scene;
class SocialSdk;
}  // namespace engine

namespace deadrock {

// The one controller that lives for the whole run. It arrives with the scene "Init", survives every
// later load, finds the long-lived services among its children, keeps one economy model per owned mine,
// owns the change lists the wallet operations raise, writes the savegame every 10 s of game time and when
// the app is paused or closed, and reacts to scene loads, the back key and the return from the background.
class GameController : public GameBehaviour {
public:
    // What the controller needs of the device; any part may be missing, and is then skipped.
    struct Platform {
        engine::SocialSdk* social = nullptr;             // not owned
        engine::PreferenceStore* preferences = nullptr;  // not owned
        std::function<void(int framesPerSecond)> setTargetFrameRate;
        std::function<void(bool maySleep)> setScreenMaySleep;
    };

    static constexpr double kAutosaveSeconds = 10.0;
    static constexpr int kTargetFrameRate = 60;
    // The rate-the-app prompt's state; reset at every start. The mine scene's prompt reads the same key.
    static constexpr const char* kRateRoutineKey = "RateRoutine";
    // The next-shaft reminder is only worth it between a minute and 30 days ahead.
    static constexpr double kMinReminderSeconds = 60.0;
    static constexpr double kMaxReminderSeconds = 2'592'000.0;

    GameController() = default;
    explicit GameController(Platform platform) : platform_(std::move(platform)) {}
    ~GameController() override;

    static GameController* Instance() { return Controller(); }

    // The services found among the children at creation; nullptr when missing or gone.
    ITutorialService* TutorialManager() const { return tutorial_.Get(); }
    ISoundService* SoundManager() const { return sound_.Get(); }
    IDialogService* DialogController() const { return dialogs_.Get(); }
    IIncomeBoostService* IncomeBoostManager() const { return incomeBoosts_.Get(); }
    IRewardedVideoService* RewardedVideoController() const { return rewardedVideo_.Get(); }
    IToastService* ToastMessage() const { return toast_.Get(); }
    INotificationScheduler* LocalNotificationScheduler() const { return notifications_.Get(); }
    IResearchEffects* ResearchSkillEffects() const { return research_.Get(); }
    IChestLootService* ChestLootGenerator() const { return chestLoot_.Get(); }
    IFlyingIconService* FlyingIconEffect() const { return flyingIcons_.Get(); }
    IExpeditionService* ExpeditionManager() const { return expeditions_.Get(); }
    IRewardPopupService* RewardPopups() const { return rewardPopups_.Get(); }

    // The scene controllers register themselves when they are created; a later one replaces an earlier
    // one. Held weakly: they read as empty once their scene is gone.
    bool RegisterMineController(engine::Component& controller);
    IMineSceneController* MineController() const { return mineController_.Get(); }
    void RegisterWorldMapController(engine::Component& controller);
    engine::Component* WorldMapController() const { return worldMapController_.Get(); }

    // The change lists. Subscribe with list.Add(callback, *this) so that the subscription ends with the
    // component. Each raise runs the first list, then the second, by index with the count re-read before
    // each call.
    engine::CallbackList<> CashChanged;
    engine::CallbackList<> CashChangedEarly;
    engine::CallbackList<> SuperCashChanged;
    engine::CallbackList<> SuperCashChangedEarly;
    engine::CallbackList<> InventoryChanged;
    engine::CallbackList<> SkillPointsChanged;
    engine::CallbackList<> CollectiblesChangedEarly;
    engine::CallbackList<> CollectiblesChanged;
    engine::CallbackList<> ChestsChangedEarly;
    engine::CallbackList<> ChestsChanged;

    void RaiseCashChanged();
    void RaiseSuperCashChanged();
    void RaiseInventoryChanged();
    void RaiseSkillPointsChanged();
    void RaiseCollectiblesChanged();
    void RaiseChestsChanged();

    // One model per entry of the savegame's mine list, at the same index.
    const std::vector<std::unique_ptr<MineModel>>& MineModels() const { return mineModels_; }
    MineModel* GetMineModel(int32_t mineIndex) const;
    // Counts the rebuilds of the models (all of them, or one replaced), so that a scene built on a model
    // can tell that it is gone even when the new one took its address.
    uint64_t ModelGeneration() const { return modelGeneration_; }
    // The research scales every model reads; the research effects write them.
    ResearchScales& Scales() { return scales_; }

    // Rebuilds every model from the savegame.
    void CreateMineModels();
    void AddMineModel(int32_t mineIndex);
    void ReplaceMineModel(int32_t mineIndex);
    void RecomputeProductionFactors();
    // Buys the next mine in global order; nothing once all 15 are owned.
    void UnlockNextMine();
    // Restarts a mine one prestige level higher.
    void PrestigeMine(int32_t mineIndex);
    // Travels to an owned mine through the "LoadMine" scene.
    void LoadMine(int32_t mineIndex);
    // Stores the time, schedules the daily-reward and next-shaft reminders and writes the savegame.
    void SaveOnPause();

    // From the app shell.
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    // The back key went down; handled in this controller's next update.
    void PressBackKey() { backKeyPressed_ = true; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InitSocialSdk();
    void OnSocialSdkInitialised();
    void OnHideApp(bool shown);
    void FindServices();
    void OnSceneLoaded(engine::Scene& scene);
    void OnSceneUnloaded(engine::Scene& scene);
    void SetMineCameraActive(bool active);
    void ScheduleDailyRewardReminder();
    void ScheduleNextShaftReminder();
    std::unique_ptr<MineModel> BuildMineModel(int32_t mineIndex);
    bool IsActiveScene(const char* name) const;
    engine::Routine AutosaveLoop();

    Platform platform_;
    ServiceRef<ITutorialService> tutorial_;
    ServiceRef<ISoundService> sound_;
    ServiceRef<IDialogService> dialogs_;
    ServiceRef<IIncomeBoostService> incomeBoosts_;
    ServiceRef<IRewardedVideoService> rewardedVideo_;
    ServiceRef<IToastService> toast_;
    ServiceRef<INotificationScheduler> notifications_;
    ServiceRef<IResearchEffects> research_;
    ServiceRef<IChestLootService> chestLoot_;
    ServiceRef<IFlyingIconService> flyingIcons_;
    ServiceRef<IExpeditionService> expeditions_;
    ServiceRef<IRewardPopupService> rewardPopups_;
    ServiceRef<IMineSceneController> mineController_;
    engine::Handle<engine::Component> worldMapController_;

    std::unique_ptr<EconomyTables> economyTables_;
    ResearchScales scales_;
    std::vector<std::unique_ptr<MineModel>> mineModels_;
    // Models replaced while their mine scene still runs; freed once the next mine scene has loaded.
    std::vector<std::unique_ptr<MineModel>> retiredModels_;
    uint64_t modelGeneration_ = 0;
    bool backKeyPressed_ = false;
};

}  // namespace deadrock
