#pragma once

namespace deadrock {

struct ManagerSavegame;

// What a shaft, the elevator and the warehouse ask of their manager seat. The manager characters take
// the seat later; until then a vacant stand-in answers.
class IManagerSeat {
public:
    virtual ~IManagerSeat() = default;
    // True while no manager sits: the area works one shift per tap.
    virtual bool IsVacant() const = 0;
    // Shows the seat (the first shaft shows its seats once it is past level 1).
    virtual void ShowSeat() = 0;
    // Seats the saved manager of the area.
    virtual void RestoreFromSave(const ManagerSavegame& manager) = 0;
};

}  // namespace deadrock
