#pragma once

#include "engine/scene/Handle.h"
#include "mine/managers/ManagerCharacter.h"

namespace deadrock {

class CorridorController;

// The manager seat beside a mine shaft: a seated manager keeps the miners digging, and the skill's effect
// goes into the shaft's model while it runs.
class CorridorManagerCharacter : public ManagerCharacter {
public:
    engine::Handle<CorridorController> shaft;

    void SetVacant(bool vacant) override;
    void SetSkillState(ManagerSkillState state, bool silent) override;
    void AssignManager(const ManagerEntity::Param& row) override;
    int32_t AreaKind() const override { return 1; }

protected:
    ManagerSavegame* FindRecord(int32_t orderId) const override;
    void OpenManagersDialog() override;
};

}  // namespace deadrock
