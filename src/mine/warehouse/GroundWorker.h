#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "mine/scene/AnimatedCharacter.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

class CurrencyLabel;
class TimedProgressBar;
class WarehouseController;
class WarehouseTransporter;

enum class TransporterState : int32_t {
    Idle = 0,
    Tapped = 1,
    WalkingBack = 2,
    WalkingToElevator = 3,
    Loading = 4,
    Unloading = 5,
};

// One transporter: walks to the top storage, claims its share at once (so two never carry the same ore),
// loads it, carries it to the warehouse and unloads it, and the warehouse pays it out.
class GroundWorker : public AnimatedCharacter, public engine::IPointerClickHandler {
public:
    static constexpr const char* kTemplate = "Prefabs/Mine/GroundWorker";
    static constexpr float kStorageDistance = 2.97f;

    engine::Handle<WarehouseController> warehouse;
    engine::Handle<CurrencyLabel> carriedLabel;
    engine::Handle<TimedProgressBar> progressBar;
    engine::Handle<engine::SpriteRenderer> bagSprite;
    float startX = 0.0f;
    double carried = 0.0;
    float offsetX = 0.0f;
    float startDelay = 0.0f;
    bool isWorking = false;
    std::string idleAnimation = "idle";
    std::string walkAnimation = "walk";
    TransporterState state = TransporterState::Idle;

    // The transporter created last; it drives the storage's mineral effect.
    static GroundWorker* Instance() { return instance_.Get(); }
    static void BuildTemplate(engine::GameObject& root);

    void Bind(WarehouseController& owner, size_t modelIndex);
    const WarehouseTransporter* Stats() const;

    void Call();
    void WalkToElevator();
    void Load();
    void WalkBack();
    void Unload();
    void Deliver();
    void ShowStorageEffect();
    void HideStorageEffect();
    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void MoveTo(float x, float seconds, void (GroundWorker::*next)());
    void Wait(float seconds, void (GroundWorker::*next)());
    double WalkTime() const;
    double Capacity() const;
    double LoadingSpeed() const;

    inline static engine::Handle<GroundWorker> instance_;
    size_t modelIndex_ = 0;
    bool started_ = false;
    engine::Tween effectTween_;
};

}  // namespace deadrock
