#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace deadrock {

class CorridorController;
class ElevatorController;
class WarehouseController;
class ManagerCharacter;

// Builds a manager seat on an area's seat object: the tap area, the vacant sign (the empty portrait),
// the character (1.9 units tall, feet on the object's origin), the skill button above its head and the
// countdown label. A seat that is never restored shows the vacant look.
class ManagerSeatTemplate {
public:
    ManagerSeatTemplate() = delete;

    static ManagerCharacter& BuildCorridorSeat(engine::GameObject& seat, CorridorController& shaft);
    static ManagerCharacter& BuildElevatorSeat(engine::GameObject& seat, ElevatorController& elevator);
    static ManagerCharacter& BuildWarehouseSeat(engine::GameObject& seat, WarehouseController& warehouse);

private:
    static void BuildParts(engine::GameObject& seat, ManagerCharacter& character, const char* skeleton,
                           int areaKind, int order);
};

}  // namespace deadrock
