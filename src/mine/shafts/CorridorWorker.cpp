/*
 * Runs a miner's round trip as a chain of steps: StartWork, WalkToRockFace, Dig, WalkBack and
 * Deposit, where each tween on the local x calls the next step when it completes. Deposit starts
 * no tween itself; it hands the load to the shaft, and another round needs a new call from
 * outside. The times and the load are looked up through the bound shaft's current model at the
 * moment a step needs them. Without a shaft or model they count as zero and the trip still runs to
 * its end.
 */
#include "mine/shafts/CorridorWorker.h"

#include <algorithm>
#include <cmath>

#include "economy/CorridorEffectBonus.h"
#include "economy/CorridorMinerStats.h"
#include "economy/CorridorModel.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/tween/Tweener.h"
#include "mine/hooks/MineHooks.h"
#include "mine/scene/MineSprites.h"
#include "mine/shafts/CorridorController.h"
#include "ui/widgets/UIHelpers.h"

namespace deadrock {

namespace {

constexpr int32_t kTapMinerStep = 1;
constexpr const char* kClick = "Audios/Effect/click";

float Seconds(double value) {
    return std::isfinite(value) && value > 0.0 ? static_cast<float>(value) : 0.0f;
}

}  // namespace

void CorridorWorker::BuildTemplate(engine::GameObject& root) {
    MineSprites::AddSkeleton(root, "Skeletons/Miner", 10);
    root.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.0f, 1.9f}, engine::Vec2{0.0f, 0.95f});
    auto& miner = root.AddComponent<CorridorWorker>();
    engine::GameObject& effect = root.CreateChild("RockHitEffect");
    effect.GetTransform().SetLocalPosition({0.7f, 0.9f, 0.0f});
    miner.rockEffect = engine::Handle<engine::SkeletonAnimation>(
        &MineSprites::AddSkeleton(effect, "Skeletons/RockHitEffect", 12, kLayerEffects));
    // The effect starts hidden; digging switches it on and WalkBack switches it off again.
    effect.SetActive(false);
}

void CorridorWorker::Awake() {
    AnimatedCharacter::Awake();
    instance_ = engine::Handle<CorridorWorker>(this);
}

void CorridorWorker::Start() {
    AnimatedCharacter::Start();
    // Listening once: the dig step only switches the effect on.
    if (engine::AnimationState* animation = GetAnimationState(); animation != nullptr && !listening_) {
        listening_ = true;
        animation->eventFired.Add(
            [this](int, const std::string&, const engine::SkeletonEvent& event) {
                OnAnimationEvent(event.name);
            },
            *this);
    }
    // Home is recorded before the offset is applied, and just once. With x = 2 and offsetX = 0.5
    // the miner stands at 2.5; a second pass would take 2.5 as home and shift it to 3.
    if (!started_) {
        started_ = true;
        startX = GetTransform().LocalPosition().x;
        engine::Vector3 position = GetTransform().LocalPosition();
        position.x = startX + offsetX;
        GetTransform().SetLocalPosition(position);
        Play("idle", true);
    }
}

void CorridorWorker::Bind(CorridorController& shaft, size_t statsIndex) {
    shaft_ = engine::Handle<CorridorController>(&shaft);
    statsIndex_ = statsIndex;
}

const CorridorMinerStats* CorridorWorker::Stats() const {
    CorridorController* shaft = shaft_.Get();
    CorridorModel* model = shaft != nullptr ? shaft->Model() : nullptr;
    if (model == nullptr) {
        return nullptr;
    }
    // An index beyond the model's miners falls back to the shared stats: with a MinerCount of 3,
    // index 2 has its own entry and index 3 uses MinerStats().
    return statsIndex_ < model->MinerCount() ? &model->Miner(statsIndex_) : &model->MinerStats();
}

double CorridorWorker::WalkTime() const {
    const CorridorMinerStats* stats = Stats();
    return stats != nullptr ? stats->WalkTimeStat().Value() : 0.0;
}

double CorridorWorker::DigTime() const {
    const CorridorMinerStats* stats = Stats();
    return stats != nullptr ? stats->DigTimeStat().Value() : 0.0;
}

double CorridorWorker::Load() const {
    const CorridorMinerStats* stats = Stats();
    return stats != nullptr ? stats->LoadStat().Value() : 0.0;
}

void CorridorWorker::Wait(float seconds, void (CorridorWorker::*next)()) {
    MoveTo(GetTransform().LocalPosition().x, seconds, next);
}

void CorridorWorker::MoveTo(float x, float seconds, void (CorridorWorker::*next)()) {
    // The completion holds a handle instead of this, so a tween that ends after the miner is gone
    // does nothing.
    engine::Handle<CorridorWorker> self(this);
    GetWorld().System<engine::Tweener>().LocalMoveX(GetTransform(), x, seconds).OnComplete([self, next] {
        if (CorridorWorker* miner = self.Get()) {
            (miner->*next)();
        }
    });
}

void CorridorWorker::OnPointerClick(engine::PointerEventData& event) {
    (void)event;
    if (UIHelpers::IsPointerOverUI(GetWorld())) {
        return;
    }
    MineHooks::PlayEffect(kClick);
    CorridorController* shaft = shaft_.Get();
    if (shaft == nullptr) {
        return;
    }
    // While the miners are busy the state must stay as it is, because OnAnimationEvent relies on
    // Digging. It is set before StartMiners, so whatever that call does to the state has the last
    // word.
    if (!shaft->minersBusy) {
        state = MinerState::Tapped;
    }
    shaft->StartMiners();
}

void CorridorWorker::StartWork() {
    // Set before the delay, so a miner waiting for its turn already counts as working.
    isWorking = true;
    Wait(startDelay, &CorridorWorker::WalkToRockFace);
}

void CorridorWorker::WalkToRockFace() {
    isWorking = true;
    state = MinerState::WalkingToRock;
    MineHooks::CompleteStep(kTapMinerStep);
    if (engine::Skeleton* skeleton = GetSkeleton()) {
        skeleton->SetFlipX(true);
    }
    if (useTransitions) {
        Play("T_idle_walk", false);
        Queue("walk", true);
    } else {
        Play("walk", true);
    }
    // The target is built from startX, not from the current position, so trips cannot drift. With
    // startX 2, offsetX 0.5 and walkDistance 3 the miner digs at 5.5 and returns to 2.5.
    MoveTo(startX + offsetX + walkDistance, Seconds(WalkTime()), &CorridorWorker::Dig);
}

void CorridorWorker::Dig() {
    state = MinerState::Digging;
    if (useTransitions) {
        Play("T_walk_dig", false);
        Queue(digAnimation, true);
    } else {
        Play(digAnimation, true);
        if (engine::SkeletonAnimation* effect = rockEffect.Get()) {
            effect->GetGameObject().SetActive(true);
        }
    }
    CorridorController* shaft = shaft_.Get();
    CorridorModel* model = shaft != nullptr ? shaft->Model() : nullptr;
    // A multiplier above 1 speeds up the animation only, so 2.0 plays it at double speed. The
    // length of the dig comes from DigTime below.
    const double multiplier = model != nullptr ? model->Effect().ScaledMultiplier() : 1.0;
    if (multiplier > 1.0) {
        if (engine::SkeletonAnimation* skeleton = GetSkeletonComponent()) {
            skeleton->SetTimeScale(static_cast<float>(multiplier));
        }
    }
    Wait(Seconds(DigTime()), &CorridorWorker::WalkBack);
}

void CorridorWorker::OnAnimationEvent(const std::string& name) {
    // An event that arrives after the dig has ended must not bring back the effect WalkBack has
    // hidden.
    if (state != MinerState::Digging || useTransitions || name != "effect_rock") {
        return;
    }
    engine::SkeletonAnimation* effect = rockEffect.Get();
    if (effect == nullptr) {
        return;
    }
    effect->GetGameObject().SetActive(true);
    // Each hit restarts the effect on track 0. It loops for "drill"; any other dig animation, such
    // as the default "smash", plays it once per event.
    effect->GetAnimationState().SetAnimation(0, "animation", digAnimation == "drill");
}

void CorridorWorker::WalkBack() {
    if (engine::SkeletonAnimation* effect = rockEffect.Get()) {
        effect->GetAnimationState().ClearTrack(0);
        effect->GetGameObject().SetActive(false);
    }
    if (engine::Skeleton* skeleton = GetSkeleton()) {
        skeleton->SetFlipX(false);
    }
    state = MinerState::WalkingBack;
    if (engine::SkeletonAnimation* skeleton = GetSkeletonComponent()) {
        // Undoes the speed-up from Dig, which would otherwise carry over into the walk and idle
        // animations.
        skeleton->SetTimeScale(1.0f);
    }
    Play("walk_bag", true);
    // The way back takes kExtraWayBack longer than the way out: a walk time of 2.0 gives 2.7
    // seconds, and a walk time of 0 still gives 0.7.
    MoveTo(startX + offsetX, Seconds(WalkTime()) + kExtraWayBack, &CorridorWorker::Deposit);
    if (CorridorController* shaft = shaft_.Get()) {
        shaft->RandomizeRockSprite();
    }
}

void CorridorWorker::Deposit() {
    // The miner is fully idle before the shaft hears of the delivery. If the shaft starts it again
    // from within that call, nothing here overwrites the new walk.
    isWorking = false;
    if (engine::Skeleton* skeleton = GetSkeleton()) {
        skeleton->SetFlipX(true);
    }
    state = MinerState::Idle;
    if (useTransitions) {
        Play("T_bag_idle", false);
        Queue("idle", true);
    } else {
        Play("idle", true);
    }
    if (CorridorController* shaft = shaft_.Get()) {
        // The load is read on arrival, so a stat that changed during the trip counts for this
        // delivery.
        shaft->OnWorkerDelivered(*this, Load());
    }
}

}  // namespace deadrock
