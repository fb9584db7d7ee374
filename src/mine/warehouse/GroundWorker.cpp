/*
 * Runs a transporter as a chain of tweens in which the end of one leg calls the next step. Call
 * waits out the start delay, then WalkToElevator, Load, WalkBack, Unload and Deliver follow;
 * Deliver reports to the warehouse, which decides whether another round begins. The steps work on
 * two labels: the elevator's storage label, whose pendingDelta is the part not yet claimed, and
 * the worker's own carriedLabel, which holds the load until the warehouse clears it. Walking time,
 * capacity and loading speed are read from the warehouse model at each step that needs them.
 */
#include "mine/warehouse/GroundWorker.h"

#include <algorithm>
#include <cmath>

#include "core/data/assets/SpriteTags.h"
#include "core/data/assets/ThemePaths.h"
#include "core/data/format/BigNumberFormatter.h"
#include "economy/WarehouseModel.h"
#include "economy/WarehouseTransporter.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Text.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hooks/MineHooks.h"
#include "mine/hud/WorldLabel.h"
#include "mine/scene/MineArt.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineSprites.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/TimedProgressBar.h"
#include "ui/widgets/UIHelpers.h"

namespace deadrock {

namespace {

constexpr int32_t kTransporterTutorialStep = 3;
constexpr float kFloatDistance = 3.0f;
constexpr float kFloatSeconds = 3.0f;

// Turns negative, infinite and NaN figures into 0, which keeps them out of claims and tween
// durations.
double NonNegative(double value) {
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

// A load of 500 at 250 per second takes 2 s. A speed of 0 or less gives 0 s instead of a division
// by zero.
float Seconds(double amount, double perSecond) {
    return perSecond > 0.0 ? static_cast<float>(NonNegative(amount / perSecond)) : 0.0f;
}

}  // namespace

void GroundWorker::BuildTemplate(engine::GameObject& root) {
    // SpreadTransporters later gives each worker's group its own order, so workers overlap as
    // wholes, while 50 and 51 below rank skeleton and bag within one worker.
    root.AddComponent<engine::SortingGroup>(0).SetSortingLayerName(kLayerCharacters);
    MineSprites::AddSkeleton(root, "Skeletons/Transporter", 50);
    // The offset of 0.95 is half the height of 1.9, so the click box stands on the worker's
    // origin.
    root.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.0f, 1.9f}, engine::Vec2{0.0f, 0.95f});
    auto& transporter = root.AddComponent<GroundWorker>();
    engine::SpriteRenderer& bag =
        MineSprites::AddSprite(root, "Bag", "", {0.35f, 1.1f, 0.0f}, 51, kLayerCharacters);
    transporter.bagSprite = engine::Handle<engine::SpriteRenderer>(&bag);
    engine::GameObject& labelAt = root.CreateChild("CarriedAt");
    labelAt.GetTransform().SetLocalPosition({0.0f, 2.3f, 0.0f});
    engine::Text& carried = WorldLabel::Create(labelAt, "Carried", {}, {300.0f, 60.0f}, 36.0f);
    transporter.carriedLabel =
        engine::Handle<CurrencyLabel>(&carried.GetGameObject().AddComponent<CurrencyLabel>());
    engine::GameObject& barObject = root.CreateChild("ProgressBar");
    barObject.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    auto& bar = barObject.AddComponent<TimedProgressBar>();
    engine::GameObject& fill = barObject.CreateChild("Bar");
    auto& sprite = fill.AddComponent<engine::SpriteRenderer>(MineArt::kProgressBar);
    sprite.SetDrawMode(engine::SpriteDrawMode::Sliced);
    sprite.SetSize({1.0f, 0.18f});
    sprite.SetSortingLayerName(kLayerUi);
    sprite.SetSortingOrder(52);
    bar.barSprite = engine::Handle<engine::SpriteRenderer>(&sprite);
    barObject.SetActive(false);
    transporter.progressBar = engine::Handle<TimedProgressBar>(&bar);
}

void GroundWorker::Awake() {
    AnimatedCharacter::Awake();
    instance_ = engine::Handle<GroundWorker>(this);
}

// Must run before the figures are needed: until a warehouse is bound, Stats returns null and times
// and capacity are 0.
void GroundWorker::Bind(WarehouseController& owner, size_t modelIndex) {
    warehouse = engine::Handle<WarehouseController>(&owner);
    modelIndex_ = modelIndex;
}

const WarehouseTransporter* GroundWorker::Stats() const {
    WarehouseController* owner = warehouse.Get();
    WarehouseModel* model = owner != nullptr ? owner->Model() : nullptr;
    if (model == nullptr) {
        return nullptr;
    }
    // An index the model does not cover falls back to the first transporter's figures instead of
    // reading past the end.
    return modelIndex_ < model->TransporterCount() ? &model->Transporter(modelIndex_)
                                                   : &model->FirstTransporter();
}

double GroundWorker::WalkTime() const {
    const WarehouseTransporter* stats = Stats();
    return stats != nullptr ? NonNegative(stats->WalkTime().Value()) : 0.0;
}

double GroundWorker::Capacity() const {
    const WarehouseTransporter* stats = Stats();
    return stats != nullptr ? NonNegative(stats->LoadCapacity().Value()) : 0.0;
}

// Passed on unfiltered, since Seconds turns a zero, negative or non-finite speed into a wait of 0
// s.
double GroundWorker::LoadingSpeed() const {
    const WarehouseTransporter* stats = Stats();
    return stats != nullptr ? stats->LoadingSpeed().Value() : 0.0;
}

void GroundWorker::Start() {
    AnimatedCharacter::Start();
    MineController* controller = GetMineController();
    std::string mineral = controller != nullptr ? controller->MineralName() : std::string();
    if (engine::SpriteRenderer* bag = bagSprite.Get()) {
        const std::vector<std::string> piles = ThemePaths::PileSprites(mineral);
        if (!piles.empty()) {
            bag->SetSprite(piles.front());
        }
        bag->GetGameObject().SetActive(false);
    }
    if (CurrencyLabel* label = carriedLabel.Get()) {
        label->SetResourceType(CurrentCashType());
        // Set before the zero amount, so the rule is already in force when that amount is applied.
        label->hideWhenNotPositive = true;
        label->SetAmount(0.0);
    }
    // startX is captured once, before the shift. A second pass would read the shifted position and
    // move the worker by offsetX again. From x 0 with an offset of 0.2 the worker ends up at -0.2.
    if (!started_) {
        started_ = true;
        startX = GetTransform().LocalPosition().x;
        engine::Vector3 position = GetTransform().LocalPosition();
        position.x = startX - offsetX;
        GetTransform().SetLocalPosition(position);
    }
    const int32_t continent = static_cast<int32_t>(CurrentContinentOfSave());
    if (ElevatorController* elevator = controller != nullptr ? controller->elevator.Get() : nullptr) {
        // The elevator's effects start hidden, and the one whose index is the current continent
        // gets this mineral's sprite, ready for ShowStorageEffect.
        for (size_t i = 0; i < elevator->mineralEffects.size(); ++i) {
            if (engine::SpriteRenderer* effect = elevator->mineralEffects[i].Get()) {
                effect->GetGameObject().SetActive(false);
                if (static_cast<int32_t>(i) == continent) {
                    effect->SetSprite(ThemePaths::MineralEffectPath(mineral));
                }
            }
        }
    }
    Play(idleAnimation, true);
}

void GroundWorker::MoveTo(float x, float seconds, void (GroundWorker::*next)()) {
    // The callback goes through a handle instead of this, so if the worker is destroyed during the
    // tween the chain just ends.
    engine::Handle<GroundWorker> self(this);
    GetWorld()
        .System<engine::Tweener>()
        .LocalMoveX(GetTransform(), x, std::max(seconds, 0.0f))
        .OnComplete([self, next] {
            if (GroundWorker* transporter = self.Get()) {
                (transporter->*next)();
            }
        });
}

void GroundWorker::Wait(float seconds, void (GroundWorker::*next)()) {
    // A move to the x the worker already has serves as a timer, so waiting has the same completion
    // and the same guard as walking.
    MoveTo(GetTransform().LocalPosition().x, seconds, next);
}

void GroundWorker::OnPointerClick(engine::PointerEventData& event) {
    (void)event;
    if (UIHelpers::IsPointerOverUI(GetWorld())) {
        return;
    }
    MineHooks::PlayEffect("Audios/Effect/click");
    // A working transporter must keep its state, because the warehouse reads it to pick the
    // animation and to find out who is still loading.
    if (!isWorking) {
        state = TransporterState::Tapped;
    }
    if (WarehouseController* owner = warehouse.Get()) {
        // One tap sets off the idle workers together, not just the one that was hit.
        owner->StartWorkers();
    }
}

void GroundWorker::Call() {
    // Set before the delay, so StartWorkers passes over a worker that is still waiting to set off.
    isWorking = true;
    Wait(startDelay, &GroundWorker::WalkToElevator);
}

void GroundWorker::WalkToElevator() {
    // Needed here as well as in Call: a managed worker's next round enters here directly, just
    // after Deliver has cleared the flag.
    isWorking = true;
    state = TransporterState::WalkingToElevator;
    MineHooks::CompleteStep(kTransporterTutorialStep);
    Play(walkAnimation, true);
    // With startX 0 and offsetX 0.2 the target is -0.2 - 2.97 = -3.17. Both ends of the walk
    // include the offset, so the workers stay spread out.
    MoveTo(startX - offsetX - kStorageDistance, static_cast<float>(WalkTime()), &GroundWorker::Load);
}

void GroundWorker::Load() {
    state = TransporterState::Loading;
    Play(idleAnimation, true);
    MineController* controller = GetMineController();
    ElevatorController* elevator = controller != nullptr ? controller->elevator.Get() : nullptr;
    CurrencyLabel* storage = elevator != nullptr ? elevator->storageLabel.Get() : nullptr;
    // The claim is taken from the unclaimed part at once; it is never negative (the running delta can
    // drift below 0 by rounding).
    carried = storage != nullptr ? NonNegative(std::min(Capacity(), storage->pendingDelta)) : 0.0;
    // With a capacity of 100 and 150 unclaimed, this worker takes 100 and leaves 50 for the next
    // one to arrive. The stored amount itself is reduced later, in WalkBack.
    if (storage != nullptr) {
        storage->pendingDelta -= carried;
    }
    // The bar and the wait get the same duration. A claim of 0 gives 0 s, and the worker walks
    // back empty.
    const float t = Seconds(carried, LoadingSpeed());
    if (TimedProgressBar* bar = progressBar.Get()) {
        bar->StartFill(t);
    }
    if (carried > 0.0 && elevator != nullptr) {
        elevator->TakeFromStorage();
    }
    Wait(t, &GroundWorker::WalkBack);
}

void GroundWorker::WalkBack() {
    // The state has to change before OnTransporterLoaded runs below, or this worker would still
    // count as loading and keep the pile animation going.
    state = TransporterState::WalkingBack;
    MineController* controller = GetMineController();
    ElevatorController* elevator = controller != nullptr ? controller->elevator.Get() : nullptr;
    if (CurrencyLabel* storage = elevator != nullptr ? elevator->storageLabel.Get() : nullptr) {
        // The claim is put back right before the stored amount is reduced, so the two are settled
        // in one step. The reduction is capped by the stock: carrying 100 against a stored 80
        // subtracts 80, and a negative stock counts as 0.
        storage->pendingDelta += carried;
        storage->SubtractAmount(std::min(carried, std::max(storage->amount, 0.0)));
    }
    if (CurrencyLabel* label = carriedLabel.Get()) {
        // From here on the label holds the load; the payout reads its amount, not the carried
        // field.
        label->AddAmount(carried);
        if (label->amount > 0.0) {
            if (engine::SpriteRenderer* bag = bagSprite.Get()) {
                bag->GetGameObject().SetActive(true);
            }
        }
    }
    if (WarehouseController* owner = warehouse.Get()) {
        owner->OnTransporterLoaded();
    }
    if (engine::Skeleton* skeleton = GetSkeleton()) {
        skeleton->SetFlipX(true);
    }
    Play(walkAnimation, true);
    MoveTo(startX - offsetX, static_cast<float>(WalkTime()), &GroundWorker::Unload);
}

void GroundWorker::Unload() {
    state = TransporterState::Unloading;
    Play(idleAnimation, true);
    // Unloading takes as long as loading did, unless the loading speed has changed in between.
    const float t = Seconds(carried, LoadingSpeed());
    if (TimedProgressBar* bar = progressBar.Get()) {
        bar->StartFill(t);
    }
    Wait(t, &GroundWorker::Deliver);
}

void GroundWorker::Deliver() {
    // Cleared first, because OnCashDelivered at the end looks for workers still under way and must
    // not count this one.
    isWorking = false;
    if (engine::Skeleton* skeleton = GetSkeleton()) {
        skeleton->SetFlipX(false);
    }
    Play(idleAnimation, true);
    if (engine::SpriteRenderer* bag = bagSprite.Get()) {
        bag->GetGameObject().SetActive(false);
    }
    state = TransporterState::Idle;
    WarehouseController* owner = warehouse.Get();
    CurrencyLabel* label = carriedLabel.Get();
    // This reads carriedLabel, so it has to come before OnCashDelivered, which empties the label.
    // A round without a load shows nothing.
    if (owner != nullptr && label != nullptr && label->amount > 0.0) {
        // The delivered amount floats up from where the transporter stands and fades.
        engine::GameObject& anchor = owner->GetGameObject().CreateChild("DeliveredCash");
        // The anchor is a child of the warehouse, so it stays behind when the worker sets off
        // again; 2.3 is also the height of the carried label.
        anchor.GetTransform().SetLocalPosition(
            {GetTransform().LocalPosition().x, GetTransform().LocalPosition().y + 2.3f, 0.0f});
        engine::Text& text = WorldLabel::Create(anchor, "Delivered", {}, {420.0f, 120.0f}, 40.0f);
        auto& copy = text.GetGameObject().AddComponent<CurrencyLabel>();
        copy.SetResourceType(CurrentCashType());
        copy.SetAmount(label->amount);
        const double multiplier = WarehouseController::IncomeMultiplier();
        // The figure shown is the amount before the boost: 200 with a multiplier of 2 reads 200
        // with x 2 below it, while the warehouse credits 400.
        if (multiplier > 1.0) {
            copy.SetText(BigNumberFormatter::FormatNumber(label->amount) +
                         "\n            <color=\"yellow\">x " +
                         BigNumberFormatter::FormatDecimal(multiplier) + " " + SpriteTags::BoltTag());
        }
        engine::Tweener& tweens = owner->GetWorld().System<engine::Tweener>();
        engine::Handle<engine::GameObject> anchorHandle(&anchor);
        tweens
            .LocalMoveY(anchor.GetTransform(), anchor.GetTransform().LocalPosition().y + kFloatDistance,
                        kFloatSeconds)
            .OnComplete([anchorHandle] {
                // Rise and fade both last 3 s, so the anchor is destroyed, together with its text,
                // once the text has faded out.
                if (engine::GameObject* object = anchorHandle.Get()) {
                    object->Destroy();
                }
            });
        tweens.Fade(text, 0.0f, kFloatSeconds);
    }
    if (owner != nullptr) {
        owner->OnCashDelivered(*this);
    }
}

void GroundWorker::ShowStorageEffect() {
    MineController* controller = GetMineController();
    ElevatorController* elevator = controller != nullptr ? controller->elevator.Get() : nullptr;
    // Clamped because it indexes both mineralEffects and the three places below.
    const int32_t continent = std::clamp(static_cast<int32_t>(CurrentContinentOfSave()), 0, 2);
    engine::SpriteRenderer* effect =
        elevator != nullptr ? elevator->mineralEffects[static_cast<size_t>(continent)].Get() : nullptr;
    if (effect == nullptr) {
        return;
    }
    // Local to the storage (the places are given in the warehouse building's art).
    static constexpr std::array<engine::Vector3, 3> kPlaces{engine::Vector3{0.0f, 1.0f, 0.0f},
                                                            engine::Vector3{0.0f, 0.9f, 0.0f},
                                                            engine::Vector3{0.0f, 0.95f, 0.0f}};
    effect->GetTransform().SetLocalPosition(kPlaces[static_cast<size_t>(continent)]);
    effect->GetGameObject().SetActive(true);
    // An earlier loop has to end first, or two tweens would drive the same y. The new one repeats
    // without end until it is killed here or in HideStorageEffect.
    effectTween_.Kill();
    effectTween_ = effect->GetWorld()
                       .System<engine::Tweener>()
                       .LocalMoveY(effect->GetTransform(), -0.5f, 0.5f)
                       .SetLoops(-1, engine::LoopType::Restart);
}

void GroundWorker::HideStorageEffect() {
    // Killed before the lookup, so the loop ends even when the elevator or its effect is gone.
    effectTween_.Kill();
    MineController* controller = GetMineController();
    ElevatorController* elevator = controller != nullptr ? controller->elevator.Get() : nullptr;
    const int32_t continent = std::clamp(static_cast<int32_t>(CurrentContinentOfSave()), 0, 2);
    if (engine::SpriteRenderer* effect =
            elevator != nullptr ? elevator->mineralEffects[static_cast<size_t>(continent)].Get() : nullptr) {
        effect->GetGameObject().SetActive(false);
    }
}

}  // namespace deadrock
