#pragma once

#include "engine/scene/Handle.h"
#include "mine/managers/ManagerCharacter.h"

namespace deadrock {

class WarehouseController;

// The manager seat beside the warehouse: a seated manager keeps the transporters walking.
class WarehouseManagerCharacter : public ManagerCharacter {
public:
    engine::Handle<WarehouseController> warehouse;

    void SetVacant(bool vacant) override;
    void SetSkillState(ManagerSkillState state, bool silent) override;
    void AssignManager(const ManagerEntity::Param& row) override;
    int32_t AreaKind() const override { return 2; }

protected:
    ManagerSavegame* FindRecord(int32_t orderId) const override;
    void OpenManagersDialog() override;
};

}  // namespace deadrock
