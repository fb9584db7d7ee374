#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Handle.h"
#include "mine/scene/AnimatedCharacter.h"

namespace engine {
class SkeletonAnimation;
}

namespace deadrock {

class CorridorController;
class CorridorMinerStats;

enum class MinerState : int32_t {
    Idle = 0,
    Tapped = 1,
    WalkingToRock = 2,
    Digging = 3,
    WalkingBack = 4,
};

// One miner of a shaft: walks to the rock face, digs, walks back with the bag and adds one load to the
// shaft's stock. Each step is a tween whose completion starts the next; the times come from the miner's
// stats, so levels and effects change the cycle without the miner knowing.
class CorridorWorker : public AnimatedCharacter, public engine::IPointerClickHandler {
public:
    static constexpr const char* kTemplate = "Prefabs/Mine/CorridorWorker";
    static constexpr float kExtraWayBack = 0.7f;

    float startX = 0.0f;
    bool useTransitions = false;
    float walkDistance = 0.0f;
    float offsetX = 0.0f;
    float startDelay = 0.0f;
    bool isWorking = false;
    std::string digAnimation = "smash";
    MinerState state = MinerState::Idle;
    engine::Handle<engine::SkeletonAnimation> rockEffect;

    // The miner created last (the mole's gift pays its load).
    static CorridorWorker* Instance() { return instance_.Get(); }

    static void BuildTemplate(engine::GameObject& root);

    void Bind(CorridorController& shaft, size_t statsIndex);
    CorridorController* Shaft() const { return shaft_.Get(); }
    // The miner's stats in the shaft's current model; null when the model has none for it.
    const CorridorMinerStats* Stats() const;
    double WalkTime() const;
    double DigTime() const;
    double Load() const;

    void StartWork();
    void WalkToRockFace();
    void Dig();
    void WalkBack();
    void Deposit();
    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnAnimationEvent(const std::string& name);
    // Waits `seconds` (a tween of x to itself), then runs `next`.
    void Wait(float seconds, void (CorridorWorker::*next)());
    void MoveTo(float x, float seconds, void (CorridorWorker::*next)());

    inline static engine::Handle<CorridorWorker> instance_;
    engine::Handle<CorridorController> shaft_;
    size_t statsIndex_ = 0;
    bool started_ = false;
    bool listening_ = false;
};

}  // namespace deadrock
