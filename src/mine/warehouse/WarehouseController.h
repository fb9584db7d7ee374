#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "mine/scene/MineSceneBehaviour.h"

namespace deadrock {

class AreaLevelButton;
class GroundWorker;
class IManagerSeat;
class WarehouseModel;

// The warehouse, where ore becomes cash: it owns the transporters, its level button and manager seat,
// and books each delivery (carried amount x the income multiplier) into the current continent's wallet.
// Hidden until the cabin first unloads or a saved level exists.
class WarehouseController : public MineSceneBehaviour {
public:
    engine::Handle<engine::Component> manager;  // an IManagerSeat
    engine::Handle<AreaLevelButton> levelButton;
    std::vector<engine::Handle<GroundWorker>> transporters;
    bool transportersBusy = false;

    static WarehouseController& Build(engine::GameObject& root);

    WarehouseModel* Model();
    IManagerSeat* Seat() const;
    bool IsManaged() const;
    // The income multiplier of the boosts service, 1 without one.
    static double IncomeMultiplier();

    void Unlock();
    void ShowLevelButton();
    void ShowManagerSeat();
    void OpenUpgradeDialog();
    void RefreshUpgradeButton();
    void SetLevel(int32_t level);
    void BuyLevels(int32_t n);
    void SpawnWorker();
    void SpreadTransporters();
    void ApplyWorkerSkins();
    void RestoreManager();
    void ApplyManagerEffect();
    void ResetManagerEffect();
    void StartWorkers();
    void OnTransporterLoaded();
    void OnCashDelivered(GroundWorker& transporter);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace deadrock
