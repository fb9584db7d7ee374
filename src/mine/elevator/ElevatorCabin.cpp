/*
 * Runs the cabin's trip as a chain of timed moves, each of which names the step that follows it.
 * StartTrip leads to MoveDown, ArriveAtShaft and LoadedAtShaft, which either goes one stop deeper
 * or hands over to ReturnUp, ArriveAtTop and Unloaded. The model's CurrentStop tells the steps
 * where the cabin is, takenAtStop carries the amount from arrival to the end of loading, and the
 * load itself is kept in the load label. Each step looks up the model again through the elevator
 * controller and copes with its absence.
 */
#include "mine/elevator/ElevatorCabin.h"

#include <algorithm>
#include <cmath>

#include "core/data/assets/ThemePaths.h"
#include "core/data/format/DoubleChecks.h"
#include "economy/ElevatorModel.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hooks/MineHooks.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineLayoutConstants.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/MineShaftColumn.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/TimedProgressBar.h"
#include "ui/widgets/UIHelpers.h"

namespace deadrock {

namespace {

constexpr int32_t kCabinTutorialStep = 2;

// Amounts and times from the model, never negative or undefined (a zero speed, an effect ending).
double NonNegative(double value) {
    // Infinite and undefined values become 0 as well as negative ones, so a tween is not given a
    // duration that cannot end.
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

// A speed of zero or less gives no waiting time instead of a division by zero; 30 units at 10 per
// second give 3 seconds.
float Seconds(double amount, double perSecond) {
    return perSecond > 0.0 ? static_cast<float>(NonNegative(amount / perSecond)) : 0.0f;
}

}  // namespace

void ElevatorCabin::Awake() {
    AnimatedCharacter::Awake();
    // The height at which the cabin was placed is the unloading stop. It is read before any trip
    // moves the cabin, because all stops are measured from it.
    topY = GetTransform().LocalPosition().y;
    if (engine::SpriteRenderer* effect = unloadEffect.Get()) {
        effect->GetGameObject().SetActive(false);
    }
}

void ElevatorCabin::Start() {
    AnimatedCharacter::Start();
    if (CurrencyLabel* label = loadLabel.Get()) {
        label->hideWhenNotPositive = true;
        label->SetResourceType(CurrentCashType());
        label->SetAmount(0.0);
    }
    MineController* controller = GetMineController();
    if (engine::SpriteRenderer* effect = unloadEffect.Get(); effect != nullptr && controller != nullptr) {
        effect->SetSprite(ThemePaths::MineralEffectPath(controller->MineralName()));
    }
    if (engine::SpriteRenderer* sprite = loadSprite.Get()) {
        sprite->GetGameObject().SetActive(false);
    }
    Play("idle", true);
}

// The label's amount is the only record of the load, so changing the label changes how much still
// fits into the cabin.
double ElevatorCabin::Load() const {
    CurrencyLabel* label = loadLabel.Get();
    return label != nullptr ? label->amount : 0.0;
}

void ElevatorCabin::OnPointerClick(engine::PointerEventData& event) {
    (void)event;
    if (UIHelpers::IsPointerOverUI(GetWorld())) {
        return;
    }
    MineHooks::PlayEffect("Audios/Effect/click");
    Call();
}

// The tutorial step is completed even when the cabin is already under way; only the trip depends
// on isWorking, which keeps two chains from moving the cabin at once.
void ElevatorCabin::Call() {
    MineHooks::CompleteStep(kCabinTutorialStep);
    if (!isWorking) {
        StartTrip();
    }
}

// Tweens the local height and then calls the given member function. With the current height as the
// target it serves as a plain wait, which is how loading and unloading take their time. The
// callback holds a handle rather than this, since the cabin may be gone when the tween ends.
void ElevatorCabin::MoveTo(float y, float seconds, void (ElevatorCabin::*next)()) {
    engine::Handle<ElevatorCabin> self(this);
    GetWorld()
        .System<engine::Tweener>()
        .LocalMoveY(GetTransform(), y, std::max(seconds, 0.0f))
        .OnComplete([self, next] {
            if (ElevatorCabin* cabin = self.Get()) {
                (cabin->*next)();
            }
        });
}

void ElevatorCabin::StartTrip() {
    ElevatorController* owner = elevator.Get();
    ElevatorModel* model = owner != nullptr ? owner->GetElevator() : nullptr;
    if (model == nullptr) {
        return;
    }
    isWorking = true;
    // Stop 0 is the top; MoveDown counts up before it works out the height, so the first target is
    // stop 1.
    model->CurrentStop = 0;
    MoveDown();
}

void ElevatorCabin::MoveDown() {
    ElevatorController* owner = elevator.Get();
    ElevatorModel* model = owner != nullptr ? owner->GetElevator() : nullptr;
    if (model == nullptr) {
        // Without a model the chain ends here, and the flag must be cleared or no later tap could
        // start a trip.
        isWorking = false;
        return;
    }
    model->CurrentStop += 1;
    // Stop 1 lies kFirstStopDrop below the top and each further stop one shaft pitch deeper, so
    // stop 3 is the first drop plus two pitches down.
    const float y = topY - MineLayoutConstants::kFirstStopDrop -
                    static_cast<float>(model->CurrentStop - 1) * MineLayoutConstants::kShaftPitch;
    MoveTo(y, static_cast<float>(NonNegative(model->TimePerShaft())), &ElevatorCabin::ArriveAtShaft);
}

void ElevatorCabin::ArriveAtShaft() {
    Play("wave", false);
    Queue("idle", true);
    ElevatorController* owner = elevator.Get();
    ElevatorModel* model = owner != nullptr ? owner->GetElevator() : nullptr;
    MineController* controller = GetMineController();
    MineShaftColumn* column = controller != nullptr ? controller->shaftColumn.Get() : nullptr;
    const int32_t stop = model != nullptr ? model->CurrentStop : 0;
    CorridorController* shaft = nullptr;
    // Stops count from 1 and the shaft list from 0: stop 1 is shafts[0], and a stop beyond the
    // list leaves the shaft null.
    if (column != nullptr && stop >= 1 && static_cast<size_t>(stop) <= column->shafts.size()) {
        shaft = column->shafts[static_cast<size_t>(stop - 1)].Get();
    }
    CurrencyLabel* stock = shaft != nullptr ? shaft->stockLabel.Get() : nullptr;
    if (model == nullptr || stock == nullptr) {
        // No shaft at this stop: the trip ends here.
        takenAtStop = 0.0;
        ReturnUp();
        return;
    }
    const double capacity = NonNegative(model->LoadStat().Value());
    // Takes the smaller of the free room and the stock: with capacity 100, load 70 and stock 50 it
    // takes 30. A load above capacity, possible when a bonus ends, gives 0 rather than a negative
    // amount.
    const double take = NonNegative(std::min(capacity - Load(), stock->amount));
    takenAtStop = take;
    const float t = Seconds(take, model->LoadingSpeedStat().Value());
    if (TimedProgressBar* bar = owner->progressBar.Get()) {
        bar->StartFill(t);
    }
    if (take > 0.0) {
        shaft->TiltStockBox(t);
    }
    engine::Handle<ElevatorCabin> self(this);
    // The cabin stands still for the loading time; load and stock change only when it is over.
    MoveTo(GetTransform().LocalPosition().y, t, &ElevatorCabin::LoadedAtShaft);
}

void ElevatorCabin::LoadedAtShaft() {
    ElevatorController* owner = elevator.Get();
    ElevatorModel* model = owner != nullptr ? owner->GetElevator() : nullptr;
    MineController* controller = GetMineController();
    MineShaftColumn* column = controller != nullptr ? controller->shaftColumn.Get() : nullptr;
    const int32_t stop = model != nullptr ? model->CurrentStop : 0;
    CorridorController* shaft = nullptr;
    if (column != nullptr && stop >= 1 && static_cast<size_t>(stop) <= column->shafts.size()) {
        shaft = column->shafts[static_cast<size_t>(stop - 1)].Get();
    }
    if (CurrencyLabel* label = loadLabel.Get()) {
        // The amount fixed on arrival is used on both sides, so the load gains exactly what the
        // stock is asked to give up, even if the stock changed during loading.
        label->AddAmount(takenAtStop);
    }
    ShowLoad();
    if (CurrencyLabel* stock = shaft != nullptr ? shaft->stockLabel.Get() : nullptr) {
        stock->SubtractAmount(takenAtStop);
        // Subtraction can leave a tiny remainder or fall just below zero; both count as empty, so
        // the label is set to exactly 0 and the shaft's pile is hidden.
        if (stock->amount < 0.0 || DoubleChecks::IsZero(stock->amount)) {
            stock->SetAmount(0.0);
            if (engine::SpriteRenderer* pile = shaft->pileSprite.Get()) {
                pile->GetGameObject().SetActive(false);
            }
        }
    }
    takenAtStop = 0.0;
    const int32_t open = column != nullptr ? column->CountOpenShafts() : 0;
    // Goes deeper only with room left and another open shaft below: at stop 3 of 3 open shafts it
    // returns even when half empty.
    if (model != nullptr && Load() < model->LoadStat().Value() && stop < open) {
        MoveDown();
    } else {
        ReturnUp();
    }
}

void ElevatorCabin::ReturnUp() {
    ElevatorController* owner = elevator.Get();
    ElevatorModel* model = owner != nullptr ? owner->GetElevator() : nullptr;
    const float seconds = model != nullptr ? static_cast<float>(NonNegative(model->TravelTime())) : 0.0f;
    // The way up is a single move without stops, timed by the model's whole travel time.
    MoveTo(topY, seconds, &ElevatorCabin::ArriveAtTop);
}

void ElevatorCabin::ArriveAtTop() {
    Play("wave", false);
    Queue("idle", true);
    ElevatorController* owner = elevator.Get();
    ElevatorModel* model = owner != nullptr ? owner->GetElevator() : nullptr;
    const float u = model != nullptr ? Seconds(Load(), model->LoadingSpeedStat().Value()) : 0.0f;
    if (TimedProgressBar* bar = owner != nullptr ? owner->progressBar.Get() : nullptr) {
        bar->StartFill(u);
    }
    // A short unloading, such as 20 units at 50 per second (0.4 seconds), shows no rising effect.
    if (u > kUnloadEffectSeconds) {
        if (engine::SpriteRenderer* effect = unloadEffect.Get()) {
            effect->GetGameObject().SetActive(true);
            // An earlier unloading can have stopped the effect partway up, so it is put back
            // before the loop starts. The loop has no end of its own and runs until Unloaded kills
            // it.
            effect->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            unloadEffectTween_ = effect->GetWorld()
                                     .System<engine::Tweener>()
                                     .LocalMoveY(effect->GetTransform(), 3.0f, 1.0f)
                                     .SetLoops(-1, engine::LoopType::Restart);
        }
    }
    MoveTo(GetTransform().LocalPosition().y, u, &ElevatorCabin::Unloaded);
}

void ElevatorCabin::Unloaded() {
    isWorking = false;
    unloadEffectTween_.Kill();
    if (engine::SpriteRenderer* effect = unloadEffect.Get()) {
        effect->GetGameObject().SetActive(false);
    }
    ElevatorController* owner = elevator.Get();
    if (owner == nullptr) {
        return;
    }
    // The controller empties the load before the next trip starts; in the other order the cabin
    // would go down still full.
    owner->OnCabinUnloaded();
    if (owner->IsManaged()) {
        StartTrip();
    }
}

void ElevatorCabin::ShowLoad() {
    engine::SpriteRenderer* sprite = loadSprite.Get();
    ElevatorController* owner = elevator.Get();
    ElevatorModel* model = owner != nullptr ? owner->GetElevator() : nullptr;
    MineController* controller = GetMineController();
    if (sprite == nullptr || model == nullptr || controller == nullptr) {
        return;
    }
    const double capacity = model->LoadStat().Value();
    const double ratio = capacity > 0.0 ? Load() / capacity : 0.0;
    // Written as a negated comparison so that an undefined ratio also hides the pile.
    if (!(ratio >= 0.0001)) {
        sprite->GetGameObject().SetActive(false);
        return;
    }
    const std::vector<std::string> piles = ThemePaths::PileSprites(controller->MineralName());
    // Each third of the capacity has its own sprite: 20 of 100 gives index 0, 50 gives 1 and 70
    // gives 2.
    const size_t index = ratio < 1.0 / 3.0 ? 0 : ratio < 2.0 / 3.0 ? 1 : 2;
    sprite->GetGameObject().SetActive(true);
    if (index < piles.size()) {
        sprite->SetSprite(piles[index]);
    }
}

}  // namespace deadrock
