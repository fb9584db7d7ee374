/*
 * Runs the mine scene's HUD and connects it with the savegame, the mine's model and the dialogs.
 * Awake records which model the scene stands on, hides the HUD parts, then shows what progress has
 * earned; Start sizes the scroll range, follows cash changes and offers offline income. Update
 * first checks that the model is still the recorded one and reloads the scene if not, otherwise it
 * refreshes the buttons that depend on camera and progress. The remaining methods open dialogs or
 * answer questions about shafts and barrier, tolerating absent scene parts.
 */
#include "mine/scene/MineController.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/ScreenMetrics.h"
#include "core/data/assets/ThemePaths.h"
#include "core/data/format/BigNumberFormatter.h"
#include "core/data/format/DoubleChecks.h"
#include "core/services/IIdleCashOffer.h"
#include "engine/io/Log.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "engine/ui/Text.h"
#include "mine/background/MineContinentTheme.h"
#include "mine/background/MineTierBackground.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hooks/MileStoneBarrier.h"
#include "mine/hooks/MineHooks.h"
#include "mine/scene/MineCameraScroller.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/MineShaftColumn.h"
#include "mine/shafts/NewShaftSign.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/dialogs/DialogBase.h"
#include "ui/dialogs/DialogController.h"
#include "ui/style/GameTexts.h"
#include "ui/widgets/GameButton.h"
#include "ui/widgets/RotatingGlowButton.h"

namespace deadrock {

namespace {

constexpr const char* kMineScene = "Mine";
constexpr const char* kWorldMapScene = "WorldMap";
// This step is shown when the second shaft opens and completed when the gem shop is opened; the
// next one pairs the fourth shaft with the video boost.
constexpr int32_t kShopTutorialStep = 9;
constexpr int32_t kAdBoostTutorialStep = 11;
constexpr int32_t kWorkshopShafts = 10;
// The button for scrolling up appears once the camera is below this height.
constexpr float kScrollTopLimit = -5.0f;

// Compares before switching, so the refreshes that run each frame do not set an unchanged state
// again. A null object is skipped.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// Switches the whole game object that carries the component, not the component alone.
template <class T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (T* target = component.Get()) {
        SetShown(&target->GetGameObject(), shown);
    }
}

template <class T>
bool IsShown(const engine::Handle<T>& component) {
    T* target = component.Get();
    return target != nullptr && target->GetGameObject().ActiveSelf();
}

// Reads the object's own switch, so the answer stays true when a parent is hidden.
bool IsShown(const engine::Handle<engine::GameObject>& object) {
    return object.Get() != nullptr && object.Get()->ActiveSelf();
}

void SetText(const engine::Handle<engine::Text>& text, std::string_view value) {
    if (engine::Text* label = text.Get()) {
        label->SetText(value);
    }
}

// Works byte by byte. The parameter is unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// ---- Entry ----

void MineController::Awake() {
    MineSceneBehaviour::Awake();
    instance_ = engine::Handle<MineController>(this);
    DataManager& hub = DataManager::Instance();
    SavegameData& save = hub.savegame;

    if (engine::CameraComponent* camera = mineCamera.Get()) {
        // The whole reference width of 10.8 units stays visible: half-height 5.4 x height / width.
        const float aspect = ScreenMetrics::ScreenAspect > 0.0f ? ScreenMetrics::ScreenAspect : 1.0f;
        // The product before the division is 5.4, so a screen aspect of 0.5 gives a half-height of
        // 10.8 and a width of 2 * 10.8 * 0.5 = 10.8 units. The fallback of 1 above avoids dividing
        // by zero.
        camera->SetOrthographicSize(ScreenMetrics::GraphicAspect() * (1920.0f / 100.0f * 0.5f) / aspect);
    }

    const MineSavegame* mine = hub.CurrentMine();
    mineIndex_ = mine != nullptr ? mine->MineIndex : 0;
    // Order, model and generation together are the snapshot that ReloadIfModelReplaced compares
    // each frame. A missing mine is recorded as -1, the same value used there, so it does not
    // cause a reload.
    mineOrder_ = mine != nullptr ? mine->MineOrder() : -1;
    GameController* controller = Controller();
    mineModel_ = controller != nullptr ? controller->GetMineModel(save.currentMine) : nullptr;
    modelGeneration_ = controller != nullptr ? controller->ModelGeneration() : 0;
    // The scene carries on without a model; RefreshIncome checks for null before using it.
    if (mineModel_ == nullptr) {
        engine::LogError("the mine scene has no model for mine {}", save.currentMine);
    }

    const int32_t continent = static_cast<int32_t>(CurrentContinentOfSave());
    mineralName_ = std::string(ThemePaths::MineralName(continent, mineIndex_));
    // Kept for SpawnMineMaterial, which picks from this list for each piece it creates.
    mineralSprites_ = ThemePaths::MineralResourceSprites(mineralName_);

    SetText(mineNameLabel, GameTexts::RegionName(continent, mineIndex_));
    // A mine without prestige shows an empty label rather than "0".
    SetText(prestigeCountLabel, mine != nullptr && mine->PrestigeCount != 0
                                    ? std::to_string(mine->PrestigeCount)
                                    : std::string());
    SetShown(prestigeBadgeHolder.Get(), save.mineUnlocked > 0);

    if (controller != nullptr) {
        controller->RegisterMineController(*this);
    }

    SetText(cashIconLabel, CurrentCashIcon());
    const std::string currency = UpperCase(CurrencyName(CurrentContinentOfSave()));
    SetText(currencyNameLabel, currency);
    SetText(idleCurrencyNameLabel, "IDLE " + currency);

    // The lists are not emptied here: every subscriber is bound to its component, so the previous
    // scene's subscriptions ended with it while the persistent services keep theirs.
    MineHooks::PlayMusic("Audios/Music/" + std::to_string(engine::Random::Current().Range(0, kMusicTracks)));

    // Has to precede the laboratory roll and the refreshes below: RefreshHudButtons and
    // RefreshIncome only switch parts on, so hiding later would undo them.
    HideAtEntry();
    // The random value is drawn only after the progress test passes. Even a lucky draw shows the
    // button only if the laboratory is owned.
    if ((save.mineUnlocked > 0 || (mine != nullptr && mine->CorridorLevel.size() > 4)) &&
        engine::Random::Current().Value() < 0.5f) {
        SetShown(laboratoryButton, save.isHaveLaboratory);
    }
    BindButtons();
    RefreshHudButtons();
    // Also shows the income panel when it is due, which RefreshSuperCashLabel looks at later in
    // Start.
    RefreshIncome();
}

// Sets the blank state from which the HUD is built up. The two scroll buttons are covered by their
// group and get their own state from RefreshScrollButtons.
void MineController::HideAtEntry() {
    SetShown(incomeHolder.Get(), false);
    SetShown(superCashHolder.Get(), false);
    SetShown(scrollButtonsGroup.Get(), false);
    SetShown(adBoostButton, false);
    SetShown(worldMapButton, false);
    SetShown(overviewButton, false);
    SetShown(shopButton, false);
    SetShown(settingsButton, false);
    SetShown(dailyRewardButton, false);
    SetShown(prestigeShortcutButton, false);
    SetShown(expeditionButton, false);
    SetShown(laboratoryButton, false);
    SetShown(expeditionDoneBadge.Get(), false);
    SetShown(rateButton.Get(), false);
}

// The actions hold a handle instead of a bare this, so a click that arrives after the controller
// is gone does nothing. Assigning clickAction replaces an earlier action, and a button absent from
// the scene is skipped.
void MineController::BindButtons() {
    engine::Handle<MineController> self(this);
    // Generic because the buttons are of more than one type; each needs only a clickAction member.
    auto bind = [self](auto& button, void (MineController::*handler)()) {
        if (auto* target = button.Get()) {
            target->clickAction = [self, handler] {
                if (MineController* controller = self.Get()) {
                    (controller->*handler)();
                }
            };
        }
    };
    bind(adBoostButton, &MineController::OpenAdBoostDialog);
    bind(overviewButton, &MineController::OpenMineOverview);
    bind(worldMapButton, &MineController::OpenWorldMap);
    bind(scrollTopButton, &MineController::ScrollViewToTop);
    bind(scrollBottomButton, &MineController::ScrollViewToLastShaft);
    bind(settingsButton, &MineController::OpenSettings);
    bind(shopButton, &MineController::OpenGemShop);
    bind(dailyRewardButton, &MineController::OpenDailyReward);
    bind(prestigeShortcutButton, &MineController::OpenPrestigeShortcut);
    bind(expeditionButton, &MineController::OpenExpeditions);
    bind(laboratoryButton, &MineController::OpenLaboratoryShortcut);
    if (GameButton* badge = prestigeBadgeButton.Get()) {
        // Needs no handle to the controller, since the function it calls is static.
        badge->clickAction = [] { GameBehaviour::OpenPrestigeForCurrentMine(); };
    }
}

void MineController::Start() {
    MineSceneBehaviour::Start();
    MineTierBackground* background = tierBackground.Get();
    if (background != nullptr) {
        // The pieces must be built before PieceCount and ShaftViewY are asked for the scroll limit
        // below.
        background->Build();
    }
    if (MineCameraScroller* scroller = CameraScroller()) {
        // The lowest piece sets the bottom limit. Without a background ShaftViewY returns the top
        // height, so both limits coincide and the view stays put.
        scroller->minY = ShaftViewY(background != nullptr ? background->PieceCount() : 1);
    }
    if (const MineSavegame* mine = DataManager::Instance().CurrentMine()) {
        // A level above zero means the part was bought in an earlier session, so it is unlocked
        // again for this scene.
        if (mine->ElevatorLevel > 0 && elevator.Get() != nullptr) {
            elevator.Get()->Unlock();
        }
        if (mine->GroundLevel > 0 && warehouse.Get() != nullptr) {
            warehouse.Get()->Unlock();
        }
    }
    if (GameController* controller = Controller()) {
        // Passing the component ties the subscription to its lifetime, which is why the lambda may
        // capture a bare this.
        controller->CashChangedEarly.Add([this] { RefreshCashLabel(); }, *this);
        controller->SuperCashChangedEarly.Add([this] { RefreshSuperCashLabel(); }, *this);
    }
    // The subscriptions report later changes only; these calls fill in the starting values.
    RefreshCashLabel();
    RefreshSuperCashLabel();
    ShowOfflineIncome();
}

// ---- Frame ----

void MineController::Update() {
    MineSceneBehaviour::Update();
    // Nothing more is done in a frame that found a replaced model, because the scene's parts still
    // refer to the old one.
    if (ReloadIfModelReplaced()) {
        return;
    }
    const SavegameData& save = DataManager::Instance().savegame;
    if (MineCameraScroller* scroller = CameraScroller()) {
        const MineSavegame* mine = DataManager::Instance().CurrentMine();
        // Before a further mine is unlocked, dragging stays off until CorridorManagerOrder is
        // nonzero. A missing mine counts as not allowed.
        scroller->isAllowed = save.mineUnlocked != 0 || (mine != nullptr && mine->CorridorManagerOrder != 0);
    }
    RefreshScrollButtons();
    RefreshSideButtons();
}

// Returns true while the scene is about to be replaced. The reloading_ flag makes the load request
// happen once, although Update may ask again before the new scene takes over.
bool MineController::ReloadIfModelReplaced() {
    if (reloading_) {
        return true;
    }
    GameController* controller = Controller();
    if (controller == nullptr) {
        return false;
    }
    const SavegameData& save = DataManager::Instance().savegame;
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    const int32_t order = mine != nullptr ? mine->MineOrder() : -1;
    // The pointer alone is not enough: a new model can be allocated at the address of the old one,
    // and the generation number tells them apart.
    if (controller->GetMineModel(save.currentMine) == mineModel_ && order == mineOrder_ &&
        controller->ModelGeneration() == modelGeneration_) {
        return false;
    }
    // Every shaft, worker and label of this scene was built on the old model.
    engine::LogInfo("the mine's model was rebuilt; the mine scene loads anew");
    reloading_ = true;
    mineModel_ = controller->GetMineModel(save.currentMine);
    GetWorld().Scenes().LoadScene(kMineScene);
    return true;
}

// Looks the model up afresh on each call instead of using mineModel_, which is the snapshot for
// comparison and may be outdated.
MineModel* MineController::Model() const {
    GameController* controller = Controller();
    return controller != nullptr ? controller->GetMineModel(DataManager::Instance().savegame.currentMine)
                                 : nullptr;
}

MineCameraScroller* MineController::CameraScroller() const {
    engine::CameraComponent* camera = mineCamera.Get();
    return camera != nullptr ? camera->GetGameObject().GetComponent<MineCameraScroller>() : nullptr;
}

int32_t MineController::OpenShaftCount() const {
    MineShaftColumn* column = shaftColumn.Get();
    return column != nullptr ? column->CountOpenShafts() : 0;
}

// ---- Top bar ----

void MineController::RefreshCashLabel() {
    SetText(cashLabel, BigNumberFormatter::FormatNumber(DataManager::Instance().CurrentCash()));
}

void MineController::RefreshSuperCashLabel() {
    const double superCash = DataManager::Instance().GetSuperCash();
    // The panel is only ever switched on here, so spending super cash down to zero does not make
    // it vanish. It appears with the income panel or with the first positive amount.
    if (!IsShown(superCashHolder) && (IsShown(incomeHolder) || DoubleChecks::IsPositive(superCash))) {
        SetShown(superCashHolder.Get(), true);
    }
    SetText(superCashLabel, BigNumberFormatter::FormatNumber(superCash));
}

void MineController::RefreshIncome() {
    DataManager& hub = DataManager::Instance();
    if (MineModel* model = Model()) {
        // The model recalculates first, so that the rate read next is current.
        model->UpdateIdleCash();
    }
    const double idleCash = hub.CurrentMineIdleCash();
    if (hub.savegame.mineUnlocked > 0 || DoubleChecks::IsPositive(idleCash)) {
        SetShown(incomeHolder.Get(), true);
        MineShaftColumn* column = shaftColumn.Get();
        // In the first mine the income panel and the first shaft's second area appear together.
        // The call repeats on each refresh while this holds.
        if (hub.savegame.mineUnlocked == 0 && column != nullptr && !column->shafts.empty()) {
            if (CorridorController* first = column->shafts.front().Get()) {
                first->RevealSecondArea();
            }
        }
    }
    SetText(incomeLabel, BigNumberFormatter::FormatNumber(idleCash) + "/s");
    // Listeners are told last, when the stored rate and the label already agree.
    incomeChangedCallbacks.Invoke();
}

// ---- Offline income ----

bool MineController::IsOfflineIncomeDue() const {
    const DataManager& hub = DataManager::Instance();
    const MineSavegame* mine = hub.CurrentMine();
    // Tested before the visit time, so an unpaid offer comes back however short the absence was.
    if (mine != nullptr && DoubleChecks::IsPositive(mine->PendingIdleCash)) {
        return true;  // an offer the app was killed on
    }
    // Without a recorded visit or a rate there is nothing to multiply.
    if (mine == nullptr || mine->MineLastTimeVisit == 0 || DoubleChecks::IsZero(mine->IdleCash)) {
        return false;
    }
    const int64_t now = engine::Clock::Current().NowTicks();
    // The gap is cut to whole seconds before the strict comparison, so kMinOfflineSeconds plus 0.9
    // s is still not due.
    const double elapsed = static_cast<double>(now - mine->MineLastTimeVisit) / engine::kTicksPerSecond;
    // A visit in the future gives a negative number, never an offer.
    return static_cast<int64_t>(elapsed) > kMinOfflineSeconds;
}

// Works out the offer, books it in the savegame and only then shows it. The pointer to the mine
// needs no null test here, since IsOfflineIncomeDue is false without a mine.
void MineController::ShowOfflineIncome() {
    if (!IsOfflineIncomeDue()) {
        return;
    }
    DataManager& hub = DataManager::Instance();
    MineSavegame* mine = hub.CurrentMine();
    const int64_t now = engine::Clock::Current().NowTicks();
    const double elapsed = static_cast<double>(now - mine->MineLastTimeVisit) / engine::kTicksPerSecond;
    // The upper cap is applied while the value is still a double, which keeps the conversion in
    // range. A clock set back by 50 s gives 0 seconds, leaving just the pending cash to offer.
    const int64_t seconds = std::max<int64_t>(
        0, static_cast<int64_t>(std::min(elapsed, static_cast<double>(kMaxOfflineSeconds))));
    engine::LogInfo("You offline for: {}", seconds);
    // Read before the boost service runs, so a change that call makes to the rate does not reach
    // this offer, whereas the bonus is read after it.
    const double rate = mine->IdleCash;
    GameController* controller = Controller();
    if (IIncomeBoostService* boosts = controller != nullptr ? controller->IncomeBoostManager() : nullptr) {
        boosts->AccrueBoostedIdleCash(false);
    }
    DialogController* dialogs = MineHooks::Dialogs();
    IIdleCashOffer* offer =
        dialogs != nullptr ? dynamic_cast<IIdleCashOffer*>(dialogs->GetDialogIdleCash()) : nullptr;
    // Leaving here comes before the visit is stamped and the bonus cleared, which keeps the
    // elapsed time for a later attempt.
    if (offer == nullptr) {
        // Nothing is reset: the cash stays on offer until a dialog pays it.
        MineHooks::NotBuilt("idle-cash dialog");
        return;
    }
    const int32_t order = mine->MineOrder();
    // The offer is kept in the savegame until it is paid, so that an app killed meanwhile offers it again;
    // the visit is stamped and the bonus spent now, so the same time is never offered twice.
    const double cash = static_cast<double>(seconds) * rate + mine->PendingIdleCash;
    // For 120 s at 10 per second with 300 pending, cash is 1500. A bonus of 200 is handed to the
    // dialog separately, but the savegame keeps 1700, so an interrupted offer returns with the
    // bonus as part of its cash.
    const double bonus = mine->IdleBonusCashGain;
    mine->PendingIdleCash = cash + bonus;
    mine->IdleBonusCashGain = 0.0;
    mine->MineLastTimeVisit = now;
    // Runs when the dialog pays. It finds the mine again by its order instead of keeping the
    // pointer, which might no longer be valid by then.
    offer->ShowIdleCash(seconds, cash, bonus, [order] {
        for (MineSavegame& entry : DataManager::Instance().savegame.mines) {
            if (entry.MineOrder() == order) {
                entry.PendingIdleCash = 0.0;
            }
        }
    });
}

// ---- HUD ----

void MineController::RefreshHudButtons() {
    // Buttons arrive in stages by open shafts: with n = 3 settings, overview, shop and world map
    // are on, while scrolling and the video boost wait for the fourth. Owning a further mine shows
    // them all at once.
    SavegameData& save = DataManager::Instance().savegame;
    const int32_t n = OpenShaftCount();
    const bool owned = save.mineUnlocked != 0;
    if (owned || n > 0) {
        SetShown(settingsButton, true);
    }
    if (owned || n > 1) {
        SetShown(overviewButton, true);
        SetShown(shopButton, true);
        MineHooks::FlashButton(overviewButton.Get());
        MineHooks::FlashButton(shopButton.Get());
    }
    if (owned || n > 2) {
        SetShown(worldMapButton, true);
        MineHooks::FlashButton(worldMapButton.Get());
    }
    if (owned || n > 3) {
        SetShown(scrollButtonsGroup.Get(), true);
        SetShown(adBoostButton, true);
    }
    // The saved flag makes this a single gift: it is set along with the chest, so later refreshes
    // skip the block.
    if (!save.isHaveWorkshop && (owned || n >= kWorkshopShafts)) {
        save.isHaveWorkshop = true;
        AddChests(ChestType::Common, 1, true);
    }
    if (!save.isHaveExpedition && owned) {
        save.isHaveExpedition = true;
    }
}

void MineController::RefreshScrollButtons() {
    // With the group hidden the camera and shaft lookups below would be wasted, as this runs each
    // frame.
    if (!IsShown(scrollButtonsGroup)) {
        return;
    }
    engine::CameraComponent* camera = mineCamera.Get();
    if (camera == nullptr) {
        return;
    }
    const float y = camera->GetTransform().Position().y;
    SetShown(scrollTopButton, y < kScrollTopLimit);
    // The margin of 2 units hides the button once the view is near the last open shaft. With none
    // open the first shaft is used.
    SetShown(scrollBottomButton, y > ShaftViewY(std::max(OpenShaftCount(), 1)) + 2.0f);
}

void MineController::RefreshSideButtons() {
    DataManager& hub = DataManager::Instance();
    const SavegameData& save = hub.savegame;
    const bool unlocked = save.mineUnlocked != 0 || OpenShaftCount() > 1;
    SetShown(dailyRewardButton, unlocked && IsDailyRewardDue());

    // Cleared on each pass so that a mine no longer affordable is not kept; the first mine that
    // qualifies wins, in savegame order.
    prestigeCandidateOrder_ = -1;
    for (const MineSavegame& mine : save.mines) {
        const int32_t rows = hub.MineFactorsCount(mine.MineIndex);
        // Counts run from 0 to rows - 1. With 5 rows a mine at count 4 has no next step and is
        // passed over.
        if (mine.PrestigeCount >= rows - 1) {
            continue;
        }
        const MineFactorsEntity::Param* next = hub.FindMineFactors(mine.MineIndex, mine.PrestigeCount + 1);
        // The range check must stand before the cast to Continent below.
        if (next == nullptr || mine.ContinentIndex < 0 || mine.ContinentIndex >= kContinentCount) {
            continue;
        }
        // The price is compared with the cash of that mine's own continent, not of the one being
        // viewed.
        if (HasEnoughCash(next->cost, static_cast<Continent>(mine.ContinentIndex))) {
            prestigeCandidateOrder_ = mine.MineOrder();
            break;
        }
    }
    SetShown(prestigeShortcutButton, unlocked && prestigeCandidateOrder_ != -1);
    GameController* game = Controller();
    const IExpeditionService* expeditionService = game != nullptr ? game->ExpeditionManager() : nullptr;
    const bool finished =
        expeditionService != nullptr && expeditionService->State() == ExpeditionState::Finished;
    // Hidden while an expedition is under way, and back once it has finished, then together with
    // the badge.
    const bool expeditions =
        unlocked && save.isHaveExpedition && (!save.currentExpendation.has_value() || finished);
    SetShown(expeditionButton, expeditions);
    SetShown(expeditionDoneBadge.Get(), expeditions && finished);
}

// Expects the new shaft to be open already, since the count read here decides which first-mine tip
// appears. The tests use equality, so each tip belongs to a single purchase.
void MineController::OnShaftBought() {
    SavegameData& save = DataManager::Instance().savegame;
    const int32_t n = OpenShaftCount();
    MineHooks::LogAnalyticsEvent("buy_new_shaft_tier_" + std::to_string(save.currentMine * 100) +
                                 std::to_string(n));
    if (save.mineUnlocked == 0 && n == 2) {
        // A boost item that cannot be found is skipped, and the tip is shown regardless.
        if (const ItemsEntity::Param* boost = DataManager::Instance().FindBoostItem(2, 3600)) {
            AddItem(boost->id, true, 1);
        }
        MineHooks::ShowStep(kShopTutorialStep,
                            shopButton.Get() ? &shopButton.Get()->GetGameObject() : nullptr, true, 1.0f, true,
                            1.0f);
    }
    if (save.mineUnlocked == 0 && n == 4) {
        MineHooks::ShowStep(kAdBoostTutorialStep,
                            adBoostButton.Get() ? &adBoostButton.Get()->GetGameObject() : nullptr, true, 1.0f,
                            true, 1.0f);
    }
    // Buying a shaft in an earlier mine leaves the recorded progress of the newest one alone.
    if (save.currentMine == save.mineUnlocked) {
        save.currentShaft = n;
    }
}

// Gives the camera height for shaft n, counted from 1: half a view above its background piece.
// With 12 pieces, 0 is treated as shaft 1 and 15 as shaft 12. Without pieces the result is the top
// height.
float MineController::ShaftViewY(int32_t n) const {
    const float halfView = ScreenMetrics::ViewHeight() * 0.5f;
    MineTierBackground* background = tierBackground.Get();
    const int32_t pieces = background != nullptr ? background->PieceCount() : 0;
    if (pieces == 0) {
        return MineContinentTheme::CurrentTopCameraY();
    }
    const int32_t index = std::clamp(n, 1, pieces) - 1;
    return background->PieceWorldY(index) + halfView;
}

engine::GameObject& MineController::SpawnMineMaterial() {
    engine::GameObject& object = GetWorld().CreateObject("Mine Material");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    if (!mineralSprites_.empty()) {
        // Used as a list index, so Range must exclude its upper bound. The same number sets the
        // sorting order, which gives each sprite its own layer.
        const int index = engine::Random::Current().Range(0, static_cast<int>(mineralSprites_.size()));
        renderer.SetSprite(mineralSprites_[static_cast<size_t>(index)]);
        renderer.SetSortingOrder(index);
    }
    // Without mineral sprites the object is still created, with a renderer that has no sprite set;
    // placing it is left to the caller.
    return object;
}

void MineController::ShowRateButtonIfDue() {
    if (!DataManager::Instance().savegame.IsRated) {
        SetShown(rateButton.Get(), true);
    }
}

// ---- Buttons ----

void MineController::OpenAdBoostDialog() {
    MineHooks::CompleteStep(kAdBoostTutorialStep);
    DialogController* dialogs = MineHooks::Dialogs();
    MineHooks::ShowDialog(dialogs ? dialogs->GetDialogx2AdBoost() : nullptr, "video boost dialog");
}

void MineController::OpenMineOverview() {
    // The flash has done its work once the button is used, so it stops even if no dialog can be
    // shown.
    MineHooks::StopButtonFlash(overviewButton.Get());
    DialogController* dialogs = MineHooks::Dialogs();
    MineHooks::ShowDialog(dialogs ? dialogs->GetDialogMineShaftOverview() : nullptr, "mine-shaft overview");
}

void MineController::OpenWorldMap() {
    MineHooks::StopButtonFlash(worldMapButton.Get());
    // Checked before the tutorial is touched, so a failed attempt leaves its marks and flag as
    // they were.
    if (!GetWorld().Scenes().HasScene(kWorldMapScene)) {
        MineHooks::NotBuilt("world map");
        return;
    }
    MineHooks::HideTutorialMarks();
    DataManager::Instance().savegame.IsCompleteTutorial = true;
    // Loaded additively, so the mine scene stays loaded beside the map.
    GetWorld().Scenes().LoadScene(kWorldMapScene, engine::LoadSceneMode::Additive);
}

void MineController::ScrollViewToTop() {
    if (MineCameraScroller* scroller = CameraScroller()) {
        scroller->ScrollToTop();
    }
}

void MineController::ScrollViewToLastShaft() {
    if (MineCameraScroller* scroller = CameraScroller()) {
        // Aims 6 units below the shaft's view height but not past the limit: from -20 the target
        // is -26, or -24 if minY is -24.
        scroller->ScrollTo(std::max(ShaftViewY(std::max(OpenShaftCount(), 1)) - 6.0f, scroller->minY));
    }
}

void MineController::OpenSettings() {
    DialogController* dialogs = MineHooks::Dialogs();
    MineHooks::ShowDialog(dialogs ? dialogs->GetDialogSetting() : nullptr, "settings dialog");
}

void MineController::OpenGemShop() {
    MineHooks::CompleteStep(kShopTutorialStep);
    DialogController* dialogs = MineHooks::Dialogs();
    MineHooks::ShowDialog(dialogs ? dialogs->GetDialogShop() : nullptr, "gem shop");
}

void MineController::OpenDailyReward() {
    DialogController* dialogs = MineHooks::Dialogs();
    MineHooks::ShowDialog(dialogs ? dialogs->GetDialogDailyReward() : nullptr, "daily reward");
}

void MineController::OpenPrestigeShortcut() {
    // Uses the mine found by the latest RefreshSideButtons, so the prestige opened is the one the
    // button was shown for.
    if (prestigeCandidateOrder_ != -1) {
        OpenPrestige(prestigeCandidateOrder_);
    }
}

void MineController::OpenExpeditions() {
    DialogController* dialogs = MineHooks::Dialogs();
    MineHooks::ShowDialog(dialogs ? dialogs->GetDialogExpedition() : nullptr, "expeditions");
}

void MineController::OpenLaboratoryShortcut() {
    // Nothing else in this class shows the button again before the next Awake makes its draw.
    SetShown(laboratoryButton, false);
    DialogController* dialogs = MineHooks::Dialogs();
    // The skill shop follows only if the laboratory dialog was shown. Using dialogs unchecked
    // inside relies on ShowDialog returning false for a null dialog.
    if (MineHooks::ShowDialog(dialogs ? dialogs->GetResearchLaboratory() : nullptr, "laboratory")) {
        MineHooks::ShowDialog(dialogs->GetDialogSkillShop(), "skill shop");
    }
}

// ---- For the controller ----

engine::GameObject* MineController::CameraObject() {
    engine::CameraComponent* camera = mineCamera.Get();
    return camera != nullptr ? &camera->GetGameObject() : nullptr;
}

IMineSceneController::BarrierState MineController::Barrier() const {
    BarrierState state;
    if (MileStoneBarrier* stone = barrier.Get()) {
        // A barrier that exists but is hidden counts as not present, though its state and price
        // are still filled in. With no barrier the default state is returned.
        state.present = stone->GetGameObject().ActiveInHierarchy();
        state.unlockState = stone->GetUnlockState();
        state.price = stone->Cost();
    }
    return state;
}

// The last entry of the column is the one that may still be for sale, so true means that no closed
// shaft is waiting at the end.
bool MineController::IsLastShaftOpen() const {
    MineShaftColumn* column = shaftColumn.Get();
    if (column == nullptr || column->shafts.empty()) {
        return false;
    }
    CorridorController* last = column->shafts.back().Get();
    return last != nullptr && last->IsOpen();
}

std::optional<double> MineController::NextShaftPrice() const {
    MineShaftColumn* column = shaftColumn.Get();
    if (column == nullptr || column->shafts.empty()) {
        return std::nullopt;
    }
    CorridorController* last = column->shafts.back().Get();
    // An open last shaft has nothing to sell, and without a cash sign there is no price to read.
    // The empty result keeps both cases distinct from a price of zero.
    if (last == nullptr || last->IsOpen() || last->cashSign.Get() == nullptr) {
        return std::nullopt;
    }
    return last->cashSign.Get()->GetPrice();
}

}  // namespace deadrock
