#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Tween.h"
#include "mine/scene/AnimatedCharacter.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

class CurrencyLabel;
class ElevatorController;

// The elevator cabin: it travels down, stops at each open shaft from the top, takes what still fits at
// the elevator's loading speed, returns and unloads into the top storage. One trip per tap; with a
// manager seated it goes again as soon as it has unloaded.
class ElevatorCabin : public AnimatedCharacter, public engine::IPointerClickHandler {
public:
    static constexpr float kUnloadEffectSeconds = 0.5f;

    engine::Handle<CurrencyLabel> loadLabel;
    engine::Handle<engine::SpriteRenderer> loadSprite;
    engine::Handle<engine::SpriteRenderer> unloadEffect;
    engine::Handle<engine::GameObject> labelAnchor;
    engine::Handle<engine::GameObject> labelAnchorLegendary;
    engine::Handle<ElevatorController> elevator;
    double takenAtStop = 0.0;
    bool isWorking = false;
    float topY = 0.0f;

    void Call();
    void StartTrip();
    void MoveDown();
    void ArriveAtShaft();
    void LoadedAtShaft();
    void ReturnUp();
    void ArriveAtTop();
    void Unloaded();
    void ShowLoad();
    double Load() const;
    void OnPointerClick(engine::PointerEventData& event) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void MoveTo(float y, float seconds, void (ElevatorCabin::*next)());

    engine::Tween unloadEffectTween_;
};

}  // namespace deadrock
