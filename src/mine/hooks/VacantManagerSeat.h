#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "mine/hooks/IManagerSeat.h"

namespace deadrock {

// The manager seat of an area before the managers arrive: always vacant; a saved manager is logged and
// not seated, so its area keeps working by taps.
class VacantManagerSeat : public engine::Component, public IManagerSeat {
public:
    explicit VacantManagerSeat(std::string area = {}) : area_(std::move(area)) {}

    bool IsVacant() const override { return true; }
    void ShowSeat() override;
    void RestoreFromSave(const ManagerSavegame& manager) override;

private:
    std::string area_;
};

}  // namespace deadrock
