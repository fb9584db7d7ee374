/*
 * Sets up the game's services and mine models, keeps production factors current, and ties scene
 * changes, pausing and quitting to the savegame. Awake builds the economy tables, then one model
 * per savegame mine, then the factors; later changes to mines or collectibles lead back to
 * RecomputeProductionFactors. Model and savegame mine share the same position, so both lists must
 * grow and change together. GameBehaviour's operations change the data hub and call the Raise
 * methods, which inform the listeners. Saves come from the autosave routine, from a pause in the
 * mine scene and from quitting.
 */
#include "core/controller/GameController.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/data/DataManager.h"
#include "core/data/format/DoubleChecks.h"
#include "engine/device/SocialSdk.h"
#include "engine/io/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WeakCallback.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"

namespace deadrock {

namespace {

// Scenes are recognised and loaded by these names, so each must equal the name of its scene
// exactly.
constexpr const char* kMineScene = "Mine";
constexpr const char* kInitScene = "Init";
constexpr const char* kLoadMineScene = "LoadMine";
constexpr const char* kWorldMapScene = "WorldMap";

template <class Interface>
ServiceRef<Interface> FindService(const engine::GameObject& root) {
    // The interface found is cast across to its component, which is what a ServiceRef is made
    // from. A service that is not there gives a null pointer, which the cast passes on.
    return ServiceRef<Interface>::From(
        dynamic_cast<engine::Component*>(root.GetComponentInChildren<Interface>(true)));
}

}  // namespace

GameController::~GameController() = default;

// ---- Creation and frame ----

void GameController::Awake() {
    GameBehaviour::Awake();
    DataManager& hub = DataManager::Instance();
    // The platform's hooks are optional: an empty function or null pointer means the step is
    // skipped.
    if (platform_.setTargetFrameRate) {
        platform_.setTargetFrameRate(kTargetFrameRate);
    }
    InitSocialSdk();
    FindServices();

    // The order matters: BuildMineModel dereferences the tables, and the factors are written into
    // the models.
    economyTables_ = std::make_unique<EconomyTables>(hub.Tables());
    CreateMineModels();
    RecomputeProductionFactors();
    // Uses the early list so that listeners of CollectiblesChanged already read the new factors.
    CollectiblesChangedEarly.Add([this] { RecomputeProductionFactors(); }, *this);

    engine::SceneManager& scenes = GetWorld().Scenes();
    scenes.sceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); },
                           *this);
    scenes.sceneUnloaded.Add([this](engine::Scene& scene) { OnSceneUnloaded(scene); }, *this);

    // A cloud copy adopted after the start replaces the savegame the models were built from.
    hub.savegameReplacedListeners.Add(
        [this] {
            CreateMineModels();
            RecomputeProductionFactors();
        },
        *this);

    // Started after the models and listeners are in place; the routine waits before it first
    // saves.
    StartRoutine(AutosaveLoop());
    if (platform_.preferences != nullptr) {
        platform_.preferences->SetInt(kRateRoutineKey, 0);
    }
    // Kept across scene loads from the start, so that a load asked for in the first frame cannot end it.
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void GameController::Start() {
    GameBehaviour::Start();
    if (platform_.setScreenMaySleep) {
        platform_.setScreenMaySleep(false);
    }
}

void GameController::Update() {
    GameBehaviour::Update();
    if (backKeyPressed_) {
        // Cleared before the dialogs handle it, so one press counts once. Without a dialog service
        // the press is dropped rather than kept for later.
        backKeyPressed_ = false;
        if (IDialogService* dialogs = DialogController()) {
            dialogs->HandleBackKey();
        }
    }
}

// Never returns by itself. The wait comes first, so the first save is made one full interval after
// the start.
engine::Routine GameController::AutosaveLoop() {
    for (;;) {
        co_await engine::WaitSeconds(kAutosaveSeconds);
        DataManager::Instance().SaveGame();
    }
}

void GameController::InitSocialSdk() {
    engine::SocialSdk* social = platform_.social;
    if (social == nullptr) {
        return;
    }
    // An SDK that is already running only needs the activation; otherwise that follows in
    // OnSocialSdkInitialised, once the initialisation has reported back.
    if (social->IsInitialised()) {
        social->ActivateApp();
        return;
    }
    social->Initialise(engine::WeakCallback(*this, &GameController::OnSocialSdkInitialised),
                       engine::WeakCallback(*this, &GameController::OnHideApp));
}

void GameController::OnSocialSdkInitialised() {
    engine::SocialSdk* social = platform_.social;
    if (social != nullptr && social->IsInitialised()) {
        social->ActivateApp();
    } else {
        engine::LogWarning("the social network SDK failed to initialise");
    }
}

void GameController::OnHideApp(bool shown) {
    // While the social network's window hides the game, a time scale of 0 halts scaled game time;
    // 1 lets it run on.
    GetWorld().GetTime().SetTimeScale(shown ? 1.0f : 0.0f);
}

// Looks the services up once, from Awake, among the components under this object. One added later
// stays unknown, and users of a service have to cope with its absence.
void GameController::FindServices() {
    const engine::GameObject& root = GetGameObject();
    tutorial_ = FindService<ITutorialService>(root);
    sound_ = FindService<ISoundService>(root);
    dialogs_ = FindService<IDialogService>(root);
    incomeBoosts_ = FindService<IIncomeBoostService>(root);
    rewardedVideo_ = FindService<IRewardedVideoService>(root);
    toast_ = FindService<IToastService>(root);
    notifications_ = FindService<INotificationScheduler>(root);
    research_ = FindService<IResearchEffects>(root);
    chestLoot_ = FindService<IChestLootService>(root);
    flyingIcons_ = FindService<IFlyingIconService>(root);
    expeditions_ = FindService<IExpeditionService>(root);
    rewardPopups_ = FindService<IRewardPopupService>(root);
}

// ---- Scene controllers ----

bool GameController::RegisterMineController(engine::Component& controller) {
    // The reference is empty when the component does not implement the interface. The controller
    // registered earlier is then kept and the caller gets false.
    ServiceRef<IMineSceneController> ref = ServiceRef<IMineSceneController>::From(&controller);
    if (!ref) {
        engine::LogError("\"{}\" registered as the mine controller but is none",
                         controller.GetGameObject().Name());
        return false;
    }
    mineController_ = ref;
    return true;
}

void GameController::RegisterWorldMapController(engine::Component& controller) {
    worldMapController_ = engine::Handle<engine::Component>(&controller);
}

// Does nothing without a registered mine controller or its camera, so the scene handlers may call
// it at any time.
void GameController::SetMineCameraActive(bool active) {
    IMineSceneController* mine = MineController();
    if (mine == nullptr) {
        return;
    }
    if (engine::GameObject* camera = mine->CameraObject()) {
        camera->SetActive(active);
    }
}

void GameController::OnSceneLoaded(engine::Scene& scene) {
    const std::string& name = scene.Name();
    if (name == kMineScene) {
        // With the mine scene loaded anew, the models replaced by ReplaceMineModel are no longer
        // needed for the previous one and can go.
        retiredModels_.clear();
        SetMineCameraActive(true);
    } else if (name != kInitScene && name != kLoadMineScene) {
        // Any other scene switches the mine's camera off, while Init and LoadMine leave it as it
        // is.
        SetMineCameraActive(false);
    }
}

void GameController::OnSceneUnloaded(engine::Scene& scene) {
    // A scene change is a moment the player may leave at: what was saved is on storage first.
    if (DataManager::HasInstance()) {
        DataManager::Instance().WaitForSaves();
    }
    if (scene.Name() == kWorldMapScene) {
        // The counterpart of the switch-off in OnSceneLoaded: when the world map goes, the mine's
        // camera comes back.
        SetMineCameraActive(true);
    }
}

bool GameController::IsActiveScene(const char* name) const {
    const engine::Scene* active = GetWorld().Scenes().ActiveScene();
    return active != nullptr && active->Name() == name;
}

// ---- Change lists ----

void GameController::RaiseCashChanged() {
    // The early listeners all run before the others, so they can bring derived values up to date
    // that the second list then reads.
    CashChangedEarly.Invoke();
    CashChanged.Invoke();
}

void GameController::RaiseSuperCashChanged() {
    SuperCashChangedEarly.Invoke();
    SuperCashChanged.Invoke();
}

void GameController::RaiseInventoryChanged() {
    InventoryChanged.Invoke();
}

void GameController::RaiseSkillPointsChanged() {
    SkillPointsChanged.Invoke();
}

void GameController::RaiseCollectiblesChanged() {
    CollectiblesChangedEarly.Invoke();
    CollectiblesChanged.Invoke();
}

void GameController::RaiseChestsChanged() {
    ChestsChangedEarly.Invoke();
    ChestsChanged.Invoke();
}

// ---- Mine models ----

MineModel* GameController::GetMineModel(int32_t mineIndex) const {
    // The index is the position in the savegame's mine list. A position outside the models gives
    // nullptr, which callers such as PrestigeIncomeFactor test for.
    if (mineIndex < 0 || static_cast<size_t>(mineIndex) >= mineModels_.size()) {
        return nullptr;
    }
    return mineModels_[static_cast<size_t>(mineIndex)].get();
}

// The model receives a lookup built on the savegame instead of a pointer to one mine, since adding
// to the vector of mines can move its entries.
std::unique_ptr<MineModel> GameController::BuildMineModel(int32_t mineIndex) {
    return std::make_unique<MineModel>(mineIndex, *economyTables_, scales_,
                                       MineModel::LookupIn(DataManager::Instance().savegame));
}

void GameController::CreateMineModels() {
    // The generation moves on whenever existing models are destroyed or swapped, which makes
    // pointers taken from GetMineModel earlier stale. AddMineModel leaves it alone, because
    // growing a vector of unique_ptr does not move the models themselves.
    ++modelGeneration_;
    mineModels_.clear();
    const size_t count = DataManager::Instance().savegame.mines.size();
    for (size_t i = 0; i < count; ++i) {
        AddMineModel(static_cast<int32_t>(i));
    }
}

// Appends, so the index has to equal the current number of models. The composed factors are not
// set here; callers run RecomputeProductionFactors afterwards.
void GameController::AddMineModel(int32_t mineIndex) {
    mineModels_.push_back(BuildMineModel(mineIndex));
}

void GameController::ReplaceMineModel(int32_t mineIndex) {
    if (mineIndex < 0 || static_cast<size_t>(mineIndex) >= mineModels_.size()) {
        engine::LogError("no mine model {} to replace", mineIndex);
        return;
    }
    ++modelGeneration_;
    // The scene shown may still hold the old model until it is replaced: keep it alive until then.
    retiredModels_.push_back(std::move(mineModels_[static_cast<size_t>(mineIndex)]));
    // Built from the savegame as it is now, so the mine's entry must be updated before this call
    // and the factors recomputed after it.
    mineModels_[static_cast<size_t>(mineIndex)] = BuildMineModel(mineIndex);
}

// Builds the factors from scratch out of the savegame's research and worker cards, so it may be
// called after any change and as often as needed.
void GameController::RecomputeProductionFactors() {
    DataManager& hub = DataManager::Instance();
    const SavegameData& save = hub.savegame;
    // The loops below multiply into the factors; without this reset each call would compound the
    // last one's result.
    for (const auto& model : mineModels_) {
        model->Factors().ResetComposedFactors();
    }

    // Research: effect 2 raises every mine, effect 1 the mine at the position paramPosY.
    for (const auto& [skillId, level] : save.dicSkill) {
        const SkillEntity::Param* skill = hub.FindSkill(skillId);
        // Levels count from 1 and paramPosX from 0. Level 0 means no effect, and a level beyond
        // the table is skipped.
        if (skill == nullptr || level < 1 || static_cast<size_t>(level) > skill->paramPosX.size()) {
            continue;
        }
        // The value is a percentage: 25 gives 1.25. Two skills that raise the same mine multiply,
        // so 25 and 50 make 1.25 x 1.5 = 1.875.
        const double factor = 1.0 + skill->paramPosX[static_cast<size_t>(level - 1)] / 100.0;
        if (skill->effect == 2) {
            for (const auto& model : mineModels_) {
                model->Factors().skillFactor *= factor;
            }
        }
        // A skill for a mine that is not owned yet has no model to change; it takes effect when
        // UnlockNextMine recomputes.
        if (skill->effect == 1 && skill->paramPosY >= 0 &&
            static_cast<size_t>(skill->paramPosY) < mineModels_.size()) {
            mineModels_[static_cast<size_t>(skill->paramPosY)]->Factors().skillFactor *= factor;
        }
    }

    // Worker cards, one per area.
    for (const AreaKind area : {AreaKind::MineShaft, AreaKind::Warehouse, AreaKind::Elevator}) {
        const int32_t card = save.GetCurrentCard(area);
        const auto entry = save.dicCollect.find(card);
        // A card without an entry or still at level 0 leaves the area at its reset factor.
        if (entry == save.dicCollect.end() || entry->second.Level == 0) {
            continue;
        }
        const CollectiblesData::Parameter* data = hub.FindCollectible(card);
        const CollectibleProductionFactorsEntity::Param* row =
            hub.FindCollectibleFactors(card, entry->second.Level);
        if (data == nullptr || row == nullptr) {
            continue;
        }
        for (const auto& model : mineModels_) {
            MineProductionFactors& factors = model->Factors();
            // Each area has one card, so its factor is assigned. The bonus below is shared by the
            // three areas and therefore multiplied: cards of 1.2 and 1.5 together give 1.8.
            switch (area) {
                case AreaKind::MineShaft:
                    factors.shaftCollectibleFactor = row->factor;
                    break;
                case AreaKind::Warehouse:
                    factors.warehouseCollectibleFactor = row->factor;
                    break;
                case AreaKind::Elevator:
                    factors.elevatorCollectibleFactor = row->factor;
                    break;
            }
            // Secondary effect 3 reaches every mine, whichever area the card belongs to.
            if (data->secondaryEff == 3) {
                factors.collectibleBonusFactor *= row->secondEff;
            }
            const MineSavegame* mine = model->Savegame();
            // Secondary effect 2 reaches only the mines of the continent secondaryEffTar, so the
            // model's savegame entry is needed and may be null.
            if (data->secondaryEff == 2 && mine != nullptr && mine->ContinentIndex == data->secondaryEffTar) {
                factors.collectibleBonusFactor *= row->secondEff;
            }
        }
    }

    // Comes last, when all factors are complete. Without a registered mine scene there is no
    // income display to refresh.
    if (IMineSceneController* mine = MineController()) {
        mine->RefreshIncome();
    }
}

void GameController::UnlockNextMine() {
    SavegameData& save = DataManager::Instance().savegame;
    const size_t owned = save.mines.size();
    if (owned >= static_cast<size_t>(SavegameData::kMaxMines)) {
        engine::LogWarning("every mine is owned already");
        return;
    }
    save.mineUnlocked += 1;
    MineSavegame mine;
    // The position alone decides the place: mines fill one continent after the other. If a
    // continent had 5 mines, position 7 would be mine 2 of continent 1, both counted from 0.
    mine.ContinentIndex = static_cast<int32_t>(owned) / kMinesPerContinent;
    mine.MineIndex = static_cast<int32_t>(owned) % kMinesPerContinent;
    save.mines.push_back(mine);
    // `owned` was read before the push, so it is the new mine's position and also the next free
    // one in the models.
    AddMineModel(static_cast<int32_t>(owned));
    RecomputeProductionFactors();
}

void GameController::PrestigeMine(int32_t mineIndex) {
    SavegameData& save = DataManager::Instance().savegame;
    if (mineIndex < 0 || static_cast<size_t>(mineIndex) >= save.mines.size()) {
        engine::LogError("no mine {} to prestige", mineIndex);
        return;
    }
    // A reference into the list, so the fields to keep are copied into `fresh` before the entry is
    // overwritten.
    const MineSavegame& old = save.mines[static_cast<size_t>(mineIndex)];
    // Starts from a default mine: only the place and the raised prestige count survive, and all
    // other progress of the mine is reset.
    MineSavegame fresh;
    fresh.ContinentIndex = old.ContinentIndex;
    fresh.MineIndex = old.MineIndex;
    fresh.PrestigeCount = old.PrestigeCount + 1;
    save.mines[static_cast<size_t>(mineIndex)] = fresh;
    // Follows the savegame change, as the new model reads it; the recompute then gives that model
    // its research and card factors.
    ReplaceMineModel(mineIndex);
    RecomputeProductionFactors();
}

void GameController::LoadMine(int32_t mineIndex) {
    SavegameData& save = DataManager::Instance().savegame;
    if (mineIndex < 0 || static_cast<size_t>(mineIndex) >= save.mines.size()) {
        engine::LogError("cannot travel to mine {}: not owned", mineIndex);
        return;
    }
    // Set before the load is requested, so whatever the next scene runs finds the new mine. The
    // way leads through the LoadMine scene, not straight to Mine.
    save.currentMine = mineIndex;
    GetWorld().Scenes().LoadSceneAsync(kLoadMineScene, engine::LoadSceneMode::Single);
    if (IDialogService* dialogs = DialogController()) {
        dialogs->ResetManagerLists();
    }
}

// ---- Pause, resume, quit ----

void GameController::OnApplicationPause(bool paused) {
    // Outside the mine scene a pause makes no new save and a return shows no offline income.
    if (!IsActiveScene(kMineScene)) {
        // Nothing is saved here, but an earlier save still being written is finished first.
        if (paused && DataManager::HasInstance()) {
            DataManager::Instance().WaitForSaves();
        }
        return;
    }
    if (paused) {
        SaveOnPause();
        return;
    }
    IMineSceneController* mine = MineController();
    if (mine != nullptr && mine->IsOfflineIncomeDue()) {
        if (IDialogService* dialogs = DialogController()) {
            // Dialogs left open are closed before the offline income is shown.
            dialogs->CloseAllDialogs();
        }
        mine->ShowOfflineIncome();
    }
}

void GameController::OnApplicationQuit() {
    // Unlike a pause, quitting saves from whichever scene is active.
    SaveOnPause();
}

void GameController::SaveOnPause() {
    DataManager& hub = DataManager::Instance();
    // Set before SaveGame so that the time of leaving is part of what is written.
    hub.savegame.lastTimePlaying = static_cast<double>(engine::Clock::Current().NowTicks());
    // The reminders first: the ids of the notifications they leave pending are part of the savegame, and
    // an app stopped in the background right after the write must not forget them.
    ScheduleDailyRewardReminder();
    ScheduleNextShaftReminder();
    hub.SaveGame();
    // The app may be stopped at any moment once in the background: the write is finished before going on.
    hub.WaitForSaves();
}

void GameController::ScheduleDailyRewardReminder() {
    INotificationScheduler* scheduler = LocalNotificationScheduler();
    if (scheduler == nullptr) {
        return;
    }
    const DataManager& hub = DataManager::Instance();
    const ItemsEntity::Param* next = hub.FindDailyRewardItem(hub.savegame.numberDailyReward);
    if (next == nullptr) {
        engine::LogWarning("no daily reward {}: no reminder", hub.savegame.numberDailyReward);
        return;
    }
    const int hours = engine::Random::Current().Range(0, 25);
    // The reminder falls a whole number of hours after the next local midnight: 9 hours add 9 x
    // 3,600 = 32,400 seconds.
    const int64_t when =
        engine::Clock::Current().NextLocalMidnight() + hours * 3600 * engine::kTicksPerSecond;
    scheduler->ScheduleNotification(NotificationKind::RewardsAwait, when, next->ItemDescription());
}

// Estimates when the idle income will have paid for the next shaft, or for the barrier in front of
// it, and schedules a reminder for then.
void GameController::ScheduleNextShaftReminder() {
    INotificationScheduler* scheduler = LocalNotificationScheduler();
    IMineSceneController* mine = MineController();
    const DataManager& hub = DataManager::Instance();
    const double rate = hub.CurrentMineIdleCash();
    // The rate becomes a divisor below, so zero, negative and non-finite values end here.
    if (scheduler == nullptr || mine == nullptr || !std::isfinite(rate) || !DoubleChecks::IsPositive(rate)) {
        return;
    }
    std::optional<double> price;
    const IMineSceneController::BarrierState barrier = mine->Barrier();
    // A barrier takes precedence over the next shaft. Its price counts only while unlockState is
    // 0; in any other state there is no reminder.
    if (barrier.present) {
        if (barrier.unlockState != 0) {
            return;
        }
        price = barrier.price;
    } else {
        if (mine->IsLastShaftOpen()) {
            return;
        }
        price = mine->NextShaftPrice();
    }
    const double cash = hub.CurrentCash();
    // No price, or one the cash already exceeds, leaves nothing to wait for.
    if (!price || !std::isfinite(*price) || *price < cash) {
        return;
    }
    // A price of 5,000 with 2,000 in cash and a rate of 10 gives 3,000 / 10 = 300 seconds.
    const double seconds = (*price - cash) / rate;
    // Written as a negated comparison so that NaN is rejected too. The upper limit also bounds the
    // value before it is rounded to ticks.
    if (!(seconds > kMinReminderSeconds) || seconds > kMaxReminderSeconds) {
        return;
    }
    const int64_t when = engine::Clock::Current().NowTicks() +
                         static_cast<int64_t>(std::llround(seconds * engine::kTicksPerSecond));
    scheduler->ScheduleNotification(NotificationKind::NewMineShaftReady, when, std::nullopt);
}

}  // namespace deadrock
