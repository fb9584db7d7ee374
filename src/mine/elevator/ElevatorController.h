#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/Handle.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

class AnimatedCharacter;
class AreaLevelButton;
class CurrencyLabel;
class ElevatorCabin;
class ElevatorModel;
class IManagerSeat;
class TimedProgressBar;

// The elevator beside the column: its cabin, level button, manager seat and the top storage where the
// cabin empties its load (the storage counter's amount is what lies there; its running delta is what no
// transporter has claimed yet). Hidden until the first miner delivers or a saved level exists.
class ElevatorController : public MineSceneBehaviour {
public:
    engine::Handle<ElevatorCabin> cabin;
    engine::Handle<engine::Component> manager;  // an IManagerSeat
    engine::Handle<CurrencyLabel> storageLabel;
    engine::Handle<AreaLevelButton> levelButton;
    engine::Handle<TimedProgressBar> progressBar;
    std::array<engine::Handle<AnimatedCharacter>, 3> storagePiles;
    engine::Handle<engine::GameObject> storageLabelAnchorFirst;
    engine::Handle<engine::GameObject> storageLabelAnchorOther;
    std::array<engine::Handle<engine::SpriteRenderer>, 3> mineralEffects;
    bool pileBusy = false;

    static ElevatorController* Instance() { return instance_.Get(); }
    // The elevator part of the scene (cabin, shaft, storage, piles), built under `root`.
    static ElevatorController& Build(engine::GameObject& root);

    ElevatorModel* GetElevator();
    IManagerSeat* Seat() const;
    bool IsManaged() const;

    void Unlock();
    void ShowLevelButton();
    void ShowManagerSeat();
    void OpenUpgradeDialog();
    void RefreshUpgradeButton();
    void SetLevel(int32_t level);
    void BuyLevels(int32_t n);
    void ApplySkin();
    void RestoreManager();
    void ApplyManagerEffect();
    void ResetManagerEffect();
    void OnCabinUnloaded();
    void TakeFromStorage();
    void StopPileAnimation();

protected:
    void Awake() override;
    void Start() override;

private:
    void OnPileAnimationComplete();
    AnimatedCharacter* CurrentPile() const;

    inline static engine::Handle<ElevatorController> instance_;
    bool pileListening_ = false;
};

}  // namespace deadrock
