/*
 * Builds the elevator's objects and ties the cabin, top storage, level sign and manager seat to
 * the model and the savegame. Build creates the hierarchy and stores handles, Awake picks the
 * storage variant for the continent and hides the elevator, and Start connects callbacks and
 * restores level, manager and skin. Later, SetLevel is the one path by which a level reaches
 * model, sign and save together. Money arrives through OnCabinUnloaded, which moves the cabin's
 * load into the storage label. TakeFromStorage and StopPileAnimation bracket the time in which the
 * storage is being emptied, with pileBusy as their shared state.
 */
#include "mine/elevator/ElevatorController.h"

#include <algorithm>

#include "core/controller/GameController.h"
#include "core/data/DataManager.h"
#include "core/data/assets/ThemePaths.h"
#include "core/data/format/DoubleChecks.h"
#include "economy/ElevatorModel.h"
#include "economy/MineModel.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/AnimationState.h"
#include "mine/elevator/ElevatorCabin.h"
#include "mine/hooks/IManagerSeat.h"
#include "mine/hooks/MineHooks.h"
#include "mine/hud/WorldLabel.h"
#include "mine/managers/ManagerCharacter.h"
#include "mine/managers/ManagerSeatTemplate.h"
#include "mine/scene/AnimatedCharacter.h"
#include "mine/scene/MineArt.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineLayoutConstants.h"
#include "mine/scene/MineSprites.h"
#include "mine/shafts/AreaLevelButton.h"
#include "mine/shafts/AreaLevels.h"
#include "mine/warehouse/GroundWorker.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/dialogs/DialogController.h"
#include "ui/style/SkeletonSkinNames.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/TimedProgressBar.h"

namespace deadrock {

namespace {

using L = MineLayoutConstants;

// Indexed by continent, in step with storagePiles and kPileLoading; a change of order here must be
// made in the clip names too.
constexpr std::array<const char*, 3> kPileSkeletons{"Skeletons/StoragePileGrass", "Skeletons/StoragePileSand",
                                                    "Skeletons/StoragePileSakura"};
// The loading clip is named differently in each pile skeleton, so the name must be picked with the
// same index as the pile.
constexpr std::array<const char*, 3> kPileLoading{"animation", "material out", "material_out"};
constexpr int32_t kCabinTutorialStep = 2;

// Touches the object only when its state really changes, so repeated calls do not switch it again.
void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// Builds a bar with its fill sprite as a child and leaves it hidden. The sliced draw mode lets the
// fill be resized without stretching its edges.
TimedProgressBar& AddProgressBar(engine::GameObject& parent, engine::Vector3 position) {
    engine::GameObject& object = parent.CreateChild("ProgressBar");
    object.GetTransform().SetLocalPosition(position);
    auto& bar = object.AddComponent<TimedProgressBar>();
    engine::GameObject& fill = object.CreateChild("Bar");
    auto& sprite = fill.AddComponent<engine::SpriteRenderer>(MineArt::kProgressBar);
    sprite.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sprite.SetSize({1.2f, 0.2f});
    sprite.SetSortingLayerName(kLayerUi);
    sprite.SetSortingOrder(40);
    bar.barSprite = engine::Handle<engine::SpriteRenderer>(&sprite);
    object.SetActive(false);
    return bar;
}

}  // namespace

// Creates the whole elevator under the given root and returns its controller. Objects and handles
// are set up here, while whatever depends on the save, the continent or the mine waits for Awake
// and Start.
ElevatorController& ElevatorController::Build(engine::GameObject& root) {
    // Local to the elevator root at world y 1: the top stop is at 1.19 (world 2.19).
    const float top = L::kSurfaceY - L::kColumnY;
    auto& elevator = root.AddComponent<ElevatorController>();
    // The headframe over the elevator, its lower edge on the surface (the shafts draw the segments below).
    MineSprites::AddSprite(root, "ElevatorShaft", MineArt::kElevatorShaft, {L::kCabinX, top + 2.1f, 0.0f},
                           200);

    engine::GameObject& cabinObject = root.CreateChild("Cabin");
    // This position becomes the cabin's topY in its Awake, so moving it shifts every stop of the
    // trip as well.
    cabinObject.GetTransform().SetLocalPosition({L::kCabinX, top, 0.0f});
    MineSprites::AddSkeleton(cabinObject, "Skeletons/ElevatorCabin", 60);
    // The box is 2.9 high and raised by 1.45, half its height, so the tap area begins at the
    // cabin's origin and extends upwards.
    cabinObject.AddComponent<engine::BoxCollider2D>(engine::Vec2{2.1f, 2.9f}, engine::Vec2{0.0f, 1.45f});
    auto& cabin = cabinObject.AddComponent<ElevatorCabin>();
    cabin.loadSprite = engine::Handle<engine::SpriteRenderer>(
        &MineSprites::AddSprite(cabinObject, "Load", "", {0.0f, 0.5f, 0.0f}, 61, kLayerCharacters));
    cabin.unloadEffect = engine::Handle<engine::SpriteRenderer>(
        &MineSprites::AddSprite(cabinObject, "UnloadEffect", "", {0.0f, 0.0f, 0.0f}, 62, kLayerEffects));
    engine::GameObject& anchor = cabinObject.CreateChild("LabelAnchor");
    anchor.GetTransform().SetLocalPosition({0.0f, 3.2f, 0.0f});
    engine::GameObject& legendary = cabinObject.CreateChild("LabelAnchorLegendary");
    legendary.GetTransform().SetLocalPosition({0.0f, 3.5f, 0.0f});
    cabin.labelAnchor = engine::Handle<engine::GameObject>(&anchor);
    cabin.labelAnchorLegendary = engine::Handle<engine::GameObject>(&legendary);
    // The label follows this separate object, not an anchor itself. ApplySkin moves it to one of
    // the two anchors, which stay in place as reference points.
    engine::GameObject& loadAt = cabinObject.CreateChild("LoadLabelAt");
    loadAt.GetTransform().SetLocalPosition(anchor.GetTransform().LocalPosition());
    engine::Text& load = WorldLabel::Create(loadAt, "CabinLoad", {}, {320.0f, 60.0f}, 40.0f);
    cabin.loadLabel = engine::Handle<CurrencyLabel>(&load.GetGameObject().AddComponent<CurrencyLabel>());
    elevator.cabin = engine::Handle<ElevatorCabin>(&cabin);
    elevator.progressBar =
        engine::Handle<TimedProgressBar>(&AddProgressBar(root, {L::kCabinX, top + 3.0f, 0.0f}));

    engine::GameObject& storage = root.CreateChild("Storage");
    storage.GetTransform().SetLocalPosition({L::kStorageX, top, 0.0f});
    // One pile and one mineral effect are made for each of the three variants, in the order of
    // kPileSkeletons; Awake then leaves only the pile of the current continent visible.
    for (size_t i = 0; i < kPileSkeletons.size(); ++i) {
        engine::GameObject& pile = storage.CreateChild("Pile" + std::to_string(i));
        MineSprites::AddSkeleton(pile, kPileSkeletons[i], 55, kLayerMine);
        elevator.storagePiles[i] = engine::Handle<AnimatedCharacter>(&pile.AddComponent<AnimatedCharacter>());
        engine::SpriteRenderer& effect = MineSprites::AddSprite(storage, "MineralEffect" + std::to_string(i),
                                                                "", {0.0f, 0.0f, 0.0f}, 56, kLayerEffects);
        effect.GetGameObject().SetActive(false);
        elevator.mineralEffects[i] = engine::Handle<engine::SpriteRenderer>(&effect);
    }
    engine::GameObject& first = storage.CreateChild("LabelAnchorFirst");
    first.GetTransform().SetLocalPosition({0.0f, 1.5f, 0.0f});
    engine::GameObject& other = storage.CreateChild("LabelAnchorOther");
    other.GetTransform().SetLocalPosition({0.0f, 1.8f, 0.0f});
    elevator.storageLabelAnchorFirst = engine::Handle<engine::GameObject>(&first);
    elevator.storageLabelAnchorOther = engine::Handle<engine::GameObject>(&other);
    // It starts at the storage's origin and gets its height in Awake, once the continent is known.
    engine::GameObject& labelAt = storage.CreateChild("StorageLabelAt");
    engine::Text& stored = WorldLabel::Create(labelAt, "Storage", {}, {320.0f, 60.0f}, 40.0f);
    elevator.storageLabel =
        engine::Handle<CurrencyLabel>(&stored.GetGameObject().AddComponent<CurrencyLabel>());

    engine::GameObject& sign = root.CreateChild("LevelButton");
    sign.GetTransform().SetLocalPosition({L::kCabinX + 1.5f, top + 3.2f, 0.0f});
    auto& signSprite = sign.AddComponent<engine::SpriteRenderer>(ThemePaths::kMineLevelSign);
    signSprite.SetSortingLayerName(kLayerUi);
    signSprite.SetSortingOrder(70);
    sign.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.3f, 1.0f});
    auto& level = sign.AddComponent<AreaLevelButton>();
    engine::GameObject& arrows = sign.CreateChild("Arrows");
    arrows.GetTransform().SetLocalPosition({0.8f, 0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) {
        // The three arrows sit at -0.22, 0 and 0.22, evenly spaced around the holder's centre.
        MineSprites::AddSprite(arrows, "Arrow" + std::to_string(i), MineArt::kLevelArrow,
                               {0.0f, 0.22f * static_cast<float>(i) - 0.22f, 0.0f}, 71, kLayerUi);
    }
    level.arrowHolder = engine::Handle<engine::GameObject>(&arrows);
    level.levelText =
        engine::Handle<engine::Text>(&WorldLabel::Create(sign, "LevelText", {}, {160.0f, 90.0f}, 32.0f));
    elevator.levelButton = engine::Handle<AreaLevelButton>(&level);

    engine::GameObject& seat = root.CreateChild("ManagerSeat");
    seat.GetTransform().SetLocalPosition({L::kCabinX - 1.0f, top, 0.0f});
    // Kept as a plain component; Seat and ApplyManagerEffect cast it to the type they need.
    elevator.manager =
        engine::Handle<engine::Component>(&ManagerSeatTemplate::BuildElevatorSeat(seat, elevator));
    return elevator;
}

void ElevatorController::Awake() {
    MineSceneBehaviour::Awake();
    instance_ = engine::Handle<ElevatorController>(this);
    if (AreaLevelButton* level = levelButton.Get()) {
        // Sign and seat start hidden and are brought up separately by ShowLevelButton and
        // ShowManagerSeat, not by Unlock.
        Show(&level->GetGameObject(), false);
    }
    if (engine::Component* seat = manager.Get()) {
        Show(&seat->GetGameObject(), false);
    }
    const int32_t continent = static_cast<int32_t>(CurrentContinentOfSave());
    // Continent 0 places the storage label at 1.5 above the storage, the others at 1.8.
    engine::GameObject* anchor =
        continent == 0 ? storageLabelAnchorFirst.Get() : storageLabelAnchorOther.Get();
    if (CurrencyLabel* label = storageLabel.Get(); label != nullptr && anchor != nullptr) {
        if (auto* follow = label->GetGameObject().GetComponent<WorldLabel>()) {
            if (engine::GameObject* at = follow->target.Get()) {
                // The followed object is moved rather than the label, whose place is derived from
                // it.
                at->GetTransform().SetLocalPosition(anchor->GetTransform().LocalPosition());
            }
        }
    }
    for (size_t i = 0; i < storagePiles.size(); ++i) {
        if (AnimatedCharacter* pile = storagePiles[i].Get()) {
            Show(&pile->GetGameObject(), static_cast<int32_t>(i) == continent);
        }
    }
    // The whole elevator stays out of sight until Unlock shows it again.
    Show(&GetGameObject(), false);
}

void ElevatorController::Start() {
    MineSceneBehaviour::Start();
    engine::Handle<ElevatorController> self(this);
    if (ElevatorCabin* car = cabin.Get()) {
        // Build leaves this link open. The cabin reaches the model, progress bar and manager state
        // through it, and cannot start a trip before it is set.
        car->elevator = self;
    }
    if (AreaLevelButton* level = levelButton.Get()) {
        // The action holds a handle, so a tap on the sign does nothing once the controller is
        // gone.
        level->clickAction = [self] {
            if (ElevatorController* elevator = self.Get()) {
                elevator->OpenUpgradeDialog();
            }
        };
    }
    if (CurrencyLabel* label = storageLabel.Get()) {
        label->SetResourceType(CurrentCashType());
    }
    if (GameController* game = Controller()) {
        // Passing this object as the owner ties the subscription to it, which the captured this
        // pointer relies on.
        game->CashChangedEarly.Add([this] { RefreshUpgradeButton(); }, *this);
        game->CollectiblesChanged.Add([this] { ApplySkin(); }, *this);
    }
    RefreshUpgradeButton();
    RestoreManager();
    ApplySkin();
    const MineSavegame* mine = DataManager::Instance().CurrentMine();
    if (mine == nullptr) {
        return;
    }
    // Below level 2 the sign flashes to draw attention to the first upgrade. From level 2 on, the
    // saved level is put through SetLevel, which also brings the model and the sign up to it.
    if (mine->ElevatorLevel < 2) {
        if (AreaLevelButton* level = levelButton.Get()) {
            MineHooks::FlashSprite(level->GetGameObject().GetComponent<engine::SpriteRenderer>());
        }
    } else {
        SetLevel(mine->ElevatorLevel);
    }
    // The hint to tap the cabin is shown only while the ground level is still 0 and no elevator
    // manager is saved, since a managed cabin goes again by itself. Its step number must match the
    // one the cabin completes in Call.
    if (mine->GroundLevel == 0 && mine->ElevatorManagerSavegame() == nullptr && cabin.Get() != nullptr) {
        MineHooks::ShowStep(kCabinTutorialStep, &cabin.Get()->GetGameObject(), false, 1.7f, true, 1.5f,
                            {0.0f, 30.0f, 0.0f});
    }
}

// Looks the model up on every call instead of keeping a pointer. The result is null while there is
// no mine controller or model, so callers have to check it.
ElevatorModel* ElevatorController::GetElevator() {
    MineController* controller = GetMineController();
    MineModel* model = controller != nullptr ? controller->Model() : nullptr;
    return model != nullptr ? &model->Elevator() : nullptr;
}

// Gives null both for a missing manager component and for one that does not implement the seat
// interface.
IManagerSeat* ElevatorController::Seat() const {
    return dynamic_cast<IManagerSeat*>(manager.Get());
}

// The cabin asks this after each unloading: a vacant or missing seat ends the work after one trip,
// an occupied one starts the next.
bool ElevatorController::IsManaged() const {
    IManagerSeat* seat = Seat();
    return seat != nullptr && !seat->IsVacant();
}

void ElevatorController::Unlock() {
    Show(&GetGameObject(), true);
    // Only level 0 is raised to 1, so unlocking an elevator that already has a higher saved level
    // leaves that level alone.
    if (MineSavegame* mine = DataManager::Instance().CurrentMine();
        mine != nullptr && mine->ElevatorLevel == 0) {
        mine->ElevatorLevel = 1;
    }
}

void ElevatorController::ShowLevelButton() {
    if (AreaLevelButton* level = levelButton.Get()) {
        Show(&level->GetGameObject(), true);
    }
}

void ElevatorController::ShowManagerSeat() {
    if (IManagerSeat* seat = Seat()) {
        seat->ShowSeat();
    }
}

void ElevatorController::OpenUpgradeDialog() {
    DialogController* dialogs = MineHooks::Dialogs();
    MineHooks::ShowDialog(dialogs != nullptr ? dialogs->GetElevatorUpgradeDialog() : nullptr,
                          "upgrade dialog of the elevator");
}

// Runs at the start, after each level change and whenever cash changes, because what can be
// afforded depends on both level and cash.
void ElevatorController::RefreshUpgradeButton() {
    arealevels::RefreshButton(GetElevator(), levelButton.Get());
}

void ElevatorController::SetLevel(int32_t level) {
    ElevatorModel* model = GetElevator();
    // The clamped level, not the requested one, goes to the model, the sign and the save, so the
    // three cannot drift apart.
    const int32_t applied = arealevels::Clamp(model, level);
    if (model != nullptr) {
        model->Level = applied;
    }
    if (AreaLevelButton* button = levelButton.Get()) {
        button->SetLevel(applied);
    }
    if (MineSavegame* mine = DataManager::Instance().CurrentMine()) {
        mine->ElevatorLevel = applied;
    }
    // Income and button are refreshed last, when the model already holds the new level.
    if (MineController* controller = GetMineController()) {
        controller->RefreshIncome();
    }
    RefreshUpgradeButton();
}

void ElevatorController::BuyLevels(int32_t n) {
    // A result of 0 or less leaves the level as it is; otherwise the returned value is the new
    // level itself, not the number of levels bought.
    if (const int32_t level = arealevels::Buy(GetElevator(), levelButton.Get(), n); level > 0) {
        SetLevel(level);
    }
}

void ElevatorController::ApplySkin() {
    ElevatorCabin* car = cabin.Get();
    if (car == nullptr) {
        return;
    }
    const int32_t index = SkinNames::WorkerSkinIndex(DataManager::Instance().savegame.currentElevatorCard);
    // If the skin is not applied, load sprite and label keep their places, so the label's height
    // stays in step with the skin on show.
    if (!car->ApplySkin(SkinNames::WorkerSkins[static_cast<size_t>(index)])) {
        return;
    }
    if (engine::SpriteRenderer* sprite = car->loadSprite.Get()) {
        sprite->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Skin index 9 uses the anchor at 3.5 instead of 3.2, which lifts the load label by 0.3.
    engine::GameObject* anchor = index == 9 ? car->labelAnchorLegendary.Get() : car->labelAnchor.Get();
    CurrencyLabel* label = car->loadLabel.Get();
    auto* follow = label != nullptr ? label->GetGameObject().GetComponent<WorldLabel>() : nullptr;
    if (anchor != nullptr && follow != nullptr && follow->target.Get() != nullptr) {
        follow->target.Get()->GetTransform().SetLocalPosition(anchor->GetTransform().LocalPosition());
    }
}

// Hands the saved manager to the seat; without a saved manager or a seat nothing changes.
void ElevatorController::RestoreManager() {
    MineSavegame* mine = DataManager::Instance().CurrentMine();
    const ManagerSavegame* saved = mine != nullptr ? mine->ElevatorManagerSavegame() : nullptr;
    if (IManagerSeat* seat = Seat(); seat != nullptr && saved != nullptr) {
        seat->RestoreFromSave(*saved);
    }
}

void ElevatorController::ApplyManagerEffect() {
    // The cast goes to the concrete character rather than the seat interface because the manager
    // row is read from it. Without a row the model keeps the bonus it has.
    const auto* seat = dynamic_cast<const ManagerCharacter*>(manager.Get());
    if (ElevatorModel* model = GetElevator(); model != nullptr && seat != nullptr && seat->managerRow) {
        model->SetEffectBonus(seat->managerRow->effect, seat->managerRow->id);
    }
}

void ElevatorController::ResetManagerEffect() {
    if (ElevatorModel* model = GetElevator()) {
        model->ResetEffectBonus();
    }
}

// Called by the cabin at the end of each unloading, before it may start another trip. Moves the
// load into the storage and lets the warehouse open.
void ElevatorController::OnCabinUnloaded() {
    ElevatorCabin* car = cabin.Get();
    CurrencyLabel* load = car != nullptr ? car->loadLabel.Get() : nullptr;
    if (load != nullptr) {
        if (CurrencyLabel* storage = storageLabel.Get()) {
            // The load must be added before it is cleared below. A negative amount counts as 0, so
            // an unloading cannot reduce the storage.
            storage->AddAmount(std::max(load->amount, 0.0));
        }
        load->ClearAmount();
        // With the load now at 0 this hides the pile in the cabin.
        car->ShowLoad();
    }
    if (MineController* controller = GetMineController()) {
        if (WarehouseController* warehouse = controller->warehouse.Get()) {
            // This follows every unloading, not just the first one.
            warehouse->Unlock();
        }
    }
}

AnimatedCharacter* ElevatorController::CurrentPile() const {
    const size_t continent =
        static_cast<size_t>(std::clamp(static_cast<int32_t>(CurrentContinentOfSave()), 0, 2));
    return storagePiles[continent].Get();
}

// Starts the looping loading clip on the current pile and the transporter's effect. While pileBusy
// is set further calls return at once, so the clip is not restarted; StopPileAnimation ends this
// state.
void ElevatorController::TakeFromStorage() {
    if (pileBusy) {
        return;
    }
    pileBusy = true;
    const size_t continent =
        static_cast<size_t>(std::clamp(static_cast<int32_t>(CurrentContinentOfSave()), 0, 2));
    if (AnimatedCharacter* pile = CurrentPile()) {
        pile->Play(kPileLoading[continent], true);
        // The listener is added once and kept for later rounds. Without pileListening_ every new
        // loading would add another, and one completion would then be handled several times.
        if (engine::AnimationState* state = pile->GetAnimationState(); state != nullptr && !pileListening_) {
            pileListening_ = true;
            state->completed.Add([this](int, const std::string&) { OnPileAnimationComplete(); }, *this);
        }
    }
    if (GroundWorker* transporter = GroundWorker::Instance()) {
        transporter->ShowStorageEffect();
    }
}

void ElevatorController::StopPileAnimation() {
    if (!pileBusy) {
        return;
    }
    // Cleared before the idle clip starts, because OnPileAnimationComplete ignores completions
    // while the flag is set.
    pileBusy = false;
    if (AnimatedCharacter* pile = CurrentPile()) {
        pile->Play("idle", false);
    }
    if (GroundWorker* transporter = GroundWorker::Instance()) {
        transporter->HideStorageEffect();
    }
}

// Completions of the loading loop arrive here as well and are ignored while pileBusy is set.
// Afterwards the idle clip, which is played without looping, is started again each time it
// completes.
void ElevatorController::OnPileAnimationComplete() {
    if (pileBusy) {
        return;
    }
    if (AnimatedCharacter* pile = CurrentPile()) {
        pile->Play("idle", false);
    }
    if (GroundWorker* transporter = GroundWorker::Instance()) {
        transporter->HideStorageEffect();
    }
}

}  // namespace deadrock
