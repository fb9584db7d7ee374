#pragma once

#include "engine/scene/Handle.h"
#include "mine/managers/ManagerCharacter.h"

namespace deadrock {

class ElevatorController;

// The manager seat beside the elevator: a seated manager keeps the cabin running.
class ElevatorManagerCharacter : public ManagerCharacter {
public:
    engine::Handle<ElevatorController> elevator;

    void SetVacant(bool vacant) override;
    void SetSkillState(ManagerSkillState state, bool silent) override;
    void AssignManager(const ManagerEntity::Param& row) override;
    int32_t AreaKind() const override { return 3; }

protected:
    ManagerSavegame* FindRecord(int32_t orderId) const override;
    void OpenManagersDialog() override;
};

}  // namespace deadrock
