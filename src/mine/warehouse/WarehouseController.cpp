/*
 * Owns the warehouse's transporters, applies its level and pays out what they deliver. Start
 * spawns the first worker and restores level and manager from the savegame; SetLevel is the one
 * path by which a level reaches the model, the sign and the save, and it adds the workers that
 * level calls for. A tap leads to StartWorkers, guarded by transportersBusy. Each worker then runs
 * its own round and reports back through OnTransporterLoaded and OnCashDelivered, where a manager
 * sends it off again and an unmanaged worker stays idle until the next tap.
 */
#include "mine/warehouse/WarehouseController.h"

#include <algorithm>
#include <cmath>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/assets/ThemePaths.h"
#include "core/data/format/DoubleChecks.h"
#include "economy/MineModel.h"
#include "economy/WarehouseModel.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hooks/IManagerSeat.h"
#include "mine/hooks/MineHooks.h"
#include "mine/hud/WorldLabel.h"
#include "mine/managers/ManagerCharacter.h"
#include "mine/managers/ManagerSeatTemplate.h"
#include "mine/scene/MineArt.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineSprites.h"
#include "mine/shafts/AreaLevelButton.h"
#include "mine/shafts/AreaLevels.h"
#include "mine/warehouse/GroundWorker.h"
#include "ui/dialogs/DialogController.h"
#include "ui/style/SkeletonSkinNames.h"
#include "ui/widgets/CurrencyLabel.h"

namespace deadrock {

namespace {

constexpr int32_t kTransporterTutorialStep = 3;
constexpr int32_t kMaxTransporters = 1000;

// Leaves an object alone that is already in the wanted state, so a repeated call causes no second
// activation.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

WarehouseController& WarehouseController::Build(engine::GameObject& root) {
    auto& warehouse = root.AddComponent<WarehouseController>();
    engine::GameObject& sign = root.CreateChild("LevelButton");
    sign.GetTransform().SetLocalPosition({1.4f, 2.6f, 0.0f});
    auto& signSprite = sign.AddComponent<engine::SpriteRenderer>(ThemePaths::kMineLevelSign);
    signSprite.SetSortingLayerName(kLayerUi);
    signSprite.SetSortingOrder(70);
    sign.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.3f, 1.0f});
    auto& level = sign.AddComponent<AreaLevelButton>();
    engine::GameObject& arrows = sign.CreateChild("Arrows");
    arrows.GetTransform().SetLocalPosition({0.8f, 0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) {
        // The arrows sit at y -0.22, 0 and 0.22, centred on their holder.
        MineSprites::AddSprite(arrows, "Arrow" + std::to_string(i), MineArt::kLevelArrow,
                               {0.0f, 0.22f * static_cast<float>(i) - 0.22f, 0.0f}, 71, kLayerUi);
    }
    level.arrowHolder = engine::Handle<engine::GameObject>(&arrows);
    level.levelText =
        engine::Handle<engine::Text>(&WorldLabel::Create(sign, "LevelText", {}, {160.0f, 90.0f}, 32.0f));
    warehouse.levelButton = engine::Handle<AreaLevelButton>(&level);
    engine::GameObject& seat = root.CreateChild("ManagerSeat");
    seat.GetTransform().SetLocalPosition({3.2f, 0.0f, 0.0f});
    warehouse.manager =
        engine::Handle<engine::Component>(&ManagerSeatTemplate::BuildWarehouseSeat(seat, warehouse));
    return warehouse;
}

// The building, its sign and its seat all start hidden; Unlock, ShowLevelButton and
// ShowManagerSeat reveal them separately.
void WarehouseController::Awake() {
    MineSceneBehaviour::Awake();
    if (AreaLevelButton* level = levelButton.Get()) {
        Show(&level->GetGameObject(), false);
    }
    if (engine::Component* seat = manager.Get()) {
        Show(&seat->GetGameObject(), false);
    }
    Show(&GetGameObject(), false);
}

void WarehouseController::Start() {
    MineSceneBehaviour::Start();
    engine::Handle<WarehouseController> self(this);
    if (AreaLevelButton* level = levelButton.Get()) {
        // The action holds a handle, so a click after the warehouse is gone does nothing.
        level->clickAction = [self] {
            if (WarehouseController* warehouse = self.Get()) {
                warehouse->OpenUpgradeDialog();
            }
        };
    }
    if (GameController* game = Controller()) {
        game->CashChangedEarly.Add([this] { RefreshUpgradeButton(); }, *this);
        game->CollectiblesChanged.Add([this] { ApplyWorkerSkins(); }, *this);
    }
    RefreshUpgradeButton();
    // The first worker is spawned whatever the level. SetLevel counts it and adds just the
    // difference.
    SpawnWorker();
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    // Below level 2 the sign flashes and SetLevel is not called. From level 2 on the saved level
    // is applied, which also brings the further workers.
    if (mine != nullptr && mine->GroundLevel < 2) {
        if (AreaLevelButton* level = levelButton.Get()) {
            MineHooks::FlashSprite(level->GetGameObject().GetComponent<engine::SpriteRenderer>());
        }
    } else if (mine != nullptr) {
        SetLevel(mine->GroundLevel);
    }
    RestoreManager();
    mine = DataManager::Instance().CurrentMine();
    // The hint belongs to a mine at its beginning: the first corridor is absent or at most at
    // level 1, no warehouse manager is saved, and there is a worker to point at.
    if (mine != nullptr && (mine->CorridorLevel.empty() || mine->CorridorLevel[0] <= 1) &&
        mine->GroundManagerSavegame() == nullptr && !transporters.empty() &&
        transporters.front().Get() != nullptr) {
        MineHooks::ShowStep(kTransporterTutorialStep, &transporters.front().Get()->GetGameObject(), false,
                            1.7f, true, 1.3f, {0.0f, 80.0f, 0.0f});
    }
}

WarehouseModel* WarehouseController::Model() {
    MineController* controller = GetMineController();
    MineModel* model = controller != nullptr ? controller->Model() : nullptr;
    return model != nullptr ? &model->Warehouse() : nullptr;
}

IManagerSeat* WarehouseController::Seat() const {
    return dynamic_cast<IManagerSeat*>(manager.Get());
}

bool WarehouseController::IsManaged() const {
    IManagerSeat* seat = Seat();
    return seat != nullptr && !seat->IsVacant();
}

double WarehouseController::IncomeMultiplier() {
    GameController* game = Controller();
    IIncomeBoostService* boosts = game != nullptr ? game->IncomeBoostManager() : nullptr;
    const double multiplier = boosts != nullptr ? boosts->IncomeMultiplier() : 1.0;
    // A missing service and a zero, negative or non-finite multiplier all count as 1, so they
    // neither wipe out a delivery nor turn it negative.
    return std::isfinite(multiplier) && multiplier > 0.0 ? multiplier : 1.0;
}

void WarehouseController::Unlock() {
    Show(&GetGameObject(), true);
    // The first unlock lifts level 0 to 1; a higher saved level is kept.
    if (MineSavegame* mine = DataManager::Instance().CurrentMine();
        mine != nullptr && mine->GroundLevel == 0) {
        mine->GroundLevel = 1;
    }
}

void WarehouseController::ShowLevelButton() {
    if (AreaLevelButton* level = levelButton.Get()) {
        Show(&level->GetGameObject(), true);
    }
}

void WarehouseController::ShowManagerSeat() {
    if (IManagerSeat* seat = Seat()) {
        seat->ShowSeat();
    }
}

void WarehouseController::OpenUpgradeDialog() {
    DialogController* dialogs = MineHooks::Dialogs();
    MineHooks::ShowDialog(dialogs != nullptr ? dialogs->GetWarehouseUpgradeDialog() : nullptr,
                          "upgrade dialog of the warehouse");
}

void WarehouseController::RefreshUpgradeButton() {
    arealevels::RefreshButton(Model(), levelButton.Get());
}

void WarehouseController::SetLevel(int32_t level) {
    WarehouseModel* model = Model();
    // The sign and the savegame get the same clamped level as the model, so the three agree. The
    // model has to be set before its transporter count is read further down.
    const int32_t applied = arealevels::Clamp(model, level);
    if (model != nullptr) {
        model->Level = applied;
    }
    if (AreaLevelButton* button = levelButton.Get()) {
        button->SetLevel(applied);
    }
    if (MineSavegame* mine = DataManager::Instance().CurrentMine()) {
        mine->GroundLevel = applied;
    }
    if (MineController* controller = GetMineController()) {
        controller->RefreshIncome();
    }
    RefreshUpgradeButton();
    // Workers are only ever added: with one present and three wanted the loop spawns two, and a
    // lower count removes none. Without a model the target is 1.
    const int32_t wanted =
        model != nullptr ? std::min(model->TransporterCountStat().Value(), kMaxTransporters) : 1;
    while (static_cast<int32_t>(transporters.size()) < wanted) {
        const size_t before = transporters.size();
        SpawnWorker();
        // SpawnWorker can return without adding a worker; without this exit the loop would then
        // never end.
        if (transporters.size() == before) {
            break;
        }
    }
}

void WarehouseController::BuyLevels(int32_t n) {
    // A result of 0 or less means there is no new level to apply, and SetLevel is left out.
    if (const int32_t level = arealevels::Buy(Model(), levelButton.Get(), n); level > 0) {
        SetLevel(level);
    }
}

void WarehouseController::SpawnWorker() {
    WarehouseModel* model = Model();
    GroundWorker* transporter = InstantiateTemplateComponent<GroundWorker>(GroundWorker::kTemplate);
    if (transporter == nullptr || model == nullptr) {
        return;
    }
    engine::GameObject& object = transporter->GetGameObject();
    object.SetParent(&GetGameObject(), false);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The model gets its entry before Bind, so the last index is this worker's own: if the count
    // becomes 3, it is bound to index 2.
    model->AddTransporter();
    transporter->Bind(*this, model->TransporterCount() - 1);
    transporters.emplace_back(transporter);
    // Both calls come after the worker has joined the list, because they go through that list and
    // have to include it.
    SpreadTransporters();
    ApplyWorkerSkins();
}

void WarehouseController::SpreadTransporters() {
    const int32_t n = static_cast<int32_t>(transporters.size());
    for (int32_t i = 0; i < n; ++i) {
        GroundWorker* transporter = transporters[static_cast<size_t>(i)].Get();
        if (transporter == nullptr) {
            continue;
        }
        // Workers fan out alternately to both sides of the first. With n = 5 the offsets are 0,
        // 0.12, -0.12, 0.24 and -0.24, since q runs 0, 1, 1, 2, 2. Existing workers get new
        // offsets too and take them up on their next walk.
        const int32_t q = (i + 1) / 2;
        transporter->offsetX = static_cast<float>(q) * (i % 2 == 1 ? 0.6f : -0.6f) / static_cast<float>(n);
        // The third worker sets off 1.4 s after a call, which keeps the group from walking in
        // step.
        transporter->startDelay = static_cast<float>(i) * 0.7f;
        if (auto* group = transporter->GetGameObject().GetComponent<engine::SortingGroup>()) {
            // Earlier workers get the higher order: among five, the first has 5 and the last 1.
            group->SetSortingOrder(n - i);
        }
    }
}

void WarehouseController::ApplyWorkerSkins() {
    const int32_t index = SkinNames::WorkerSkinIndex(DataManager::Instance().savegame.currentWarehouseCard);
    const std::string_view skin = SkinNames::WorkerSkins[static_cast<size_t>(index)];
    // Indexes 0 to 3 use the plain animations, 4 to 6 the rare, 7 and 8 the epic and higher ones
    // the legendary. Index 5 therefore gives idle_rare and walk_rare.
    const char* suffix = index < 4 ? "" : index < 7 ? "_rare" : index < 9 ? "_epic" : "_legendary";
    for (const auto& handle : transporters) {
        GroundWorker* transporter = handle.Get();
        if (transporter == nullptr) {
            continue;
        }
        // The names are stored even when ApplySkin returns false, because the worker's later steps
        // play whatever is stored here.
        transporter->idleAnimation = std::string("idle") + suffix;
        transporter->walkAnimation = std::string("walk") + suffix;
        if (transporter->ApplySkin(skin)) {
            // The running animation still has the old name, so it is restarted under the new one,
            // chosen by whether the worker is on the move.
            const bool walking = transporter->state == TransporterState::WalkingBack ||
                                 transporter->state == TransporterState::WalkingToElevator;
            transporter->Play(walking ? transporter->walkAnimation : transporter->idleAnimation, true);
        }
    }
}

void WarehouseController::RestoreManager() {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    const ManagerSavegame* saved = mine != nullptr ? mine->GroundManagerSavegame() : nullptr;
    if (IManagerSeat* seat = Seat(); seat != nullptr && saved != nullptr) {
        seat->RestoreFromSave(*saved);
    }
}

void WarehouseController::ApplyManagerEffect() {
    // The effect is read from managerRow of the concrete ManagerCharacter; with another kind of
    // seat, or with no row set, the model's bonus stays as it is.
    const auto* seat = dynamic_cast<const ManagerCharacter*>(manager.Get());
    if (WarehouseModel* model = Model(); model != nullptr && seat != nullptr && seat->managerRow) {
        model->SetEffectBonus(seat->managerRow->effect, seat->managerRow->id);
    }
}

void WarehouseController::ResetManagerEffect() {
    if (WarehouseModel* model = Model()) {
        model->ResetEffectBonus();
    }
}

void WarehouseController::StartWorkers() {
    // Taps during a round end here. The flag is cleared in OnCashDelivered: without a manager once
    // nobody is working, with one whenever the first worker delivers.
    if (transportersBusy) {
        return;
    }
    transportersBusy = true;
    for (const auto& handle : transporters) {
        if (GroundWorker* transporter = handle.Get(); transporter != nullptr && !transporter->isWorking) {
            transporter->Call();
        }
    }
}

void WarehouseController::OnTransporterLoaded() {
    // The pile animation belongs to all loading workers together, so it stops when the last of
    // them leaves. The caller has already changed its own state and is not counted.
    const bool loading = std::any_of(transporters.begin(), transporters.end(), [](const auto& handle) {
        return handle.Get() != nullptr && handle.Get()->state == TransporterState::Loading;
    });
    if (loading) {
        return;
    }
    if (MineController* controller = GetMineController()) {
        if (ElevatorController* elevator = controller->elevator.Get()) {
            elevator->StopPileAnimation();
        }
    }
}

void WarehouseController::OnCashDelivered(GroundWorker& transporter) {
    double carried = 0.0;
    if (CurrencyLabel* label = transporter.carriedLabel.Get()) {
        // The amount is taken and the label emptied before the payout, so the same load cannot be
        // paid again on the next round.
        carried = std::max(label->amount, 0.0);
        label->ClearAmount();
    }
    // A load of 200 with a multiplier of 2 adds 400; an empty round adds 0.
    AddCurrentCash(carried * IncomeMultiplier());
    if (MineSavegame* mine = DataManager::Instance().CurrentMine()) {
        mine->MineLastTimeVisit = engine::Clock::Current().NowTicks();
    }
    if (!IsManaged()) {
        const bool anyWorking = std::any_of(transporters.begin(), transporters.end(), [](const auto& handle) {
            return handle.Get() != nullptr && handle.Get()->isWorking;
        });
        // The flag falls only with the last worker, so a tap cannot start a new round while others
        // are still under way.
        if (!anyWorking) {
            transportersBusy = false;
        }
        return;
    }
    // A managed worker turns round at once, without its start delay. This also sets isWorking
    // again, so StartWorkers below does not call it a second time.
    transporter.WalkToElevator();
    // Once per round of the first worker the flag is reopened to pick up idle ones, such as
    // workers spawned since or left standing before the manager came.
    if (!transporters.empty() && transporters.front().Get() == &transporter) {
        transportersBusy = false;
        StartWorkers();
    }
}

}  // namespace deadrock
