/*
 * Puts a seat together in two steps: a public builder adds the character component of its area and
 * links it to the area's controller, then BuildParts adds the children common to the three seats
 * and stores handles to them in the character. The area kind passed along (1 shaft, 2 warehouse, 3
 * elevator) chooses the portrait and the place of the button. The sorting order passed along is
 * the base for the seat's sprites.
 */
#include "mine/managers/ManagerSeatTemplate.h"

#include <string>

#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hud/WorldLabel.h"
#include "mine/managers/CorridorManagerCharacter.h"
#include "mine/managers/ElevatorManagerCharacter.h"
#include "mine/managers/WarehouseManagerCharacter.h"
#include "mine/scene/MineSprites.h"
#include "mine/shafts/CorridorController.h"
#include "mine/warehouse/WarehouseController.h"
#include "ui/style/IconCatalog.h"
#include "ui/widgets/WorldButton.h"

namespace deadrock {

namespace {

constexpr float kSkillButtonY = 2.35f;
constexpr float kVacantScale = 0.7f;
constexpr float kElevatorButtonX = 0.75f;
constexpr float kShaftButtonX = 0.75f;
constexpr float kShaftButtonY = 2.75f;

}  // namespace

void ManagerSeatTemplate::BuildParts(engine::GameObject& seat, ManagerCharacter& character,
                                     const char* skeleton, int areaKind, int order) {
    // The box is 2 units high and shifted up by 1, so it reaches from the feet at y 0 to y 2 and
    // covers the character.
    seat.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.4f, 2.0f}, engine::Vec2{0.0f, 1.0f});

    engine::GameObject& vacant = seat.CreateChild("Vacant");
    vacant.GetTransform().SetLocalPosition({0.0f, 0.9f, 0.0f});
    vacant.GetTransform().SetLocalScale({kVacantScale, kVacantScale, 1.0f});
    vacant.AddComponent<engine::SpriteRenderer>(IconCatalog::GetAreaManagerAvatar(areaKind, -1))
        .SetSortingOrder(order);
    character.vacantMark = engine::Handle<engine::GameObject>(&vacant);

    engine::GameObject& body = seat.CreateChild("Character");
    MineSprites::AddSkeleton(body, skeleton, order, kLayerCharacters, {-1.0f, -0.1f, 2.0f, 2.4f});
    // The character starts hidden and the vacant sign visible, which gives an unrestored seat its
    // vacant look.
    body.SetActive(false);
    character.occupiedMark = engine::Handle<engine::GameObject>(&body);

    engine::GameObject& button = seat.CreateChild("SkillButton");
    // The elevator's seat stands at the screen's left edge, a shaft's beside the elevator's path (the
    // cabin is drawn above the shafts and would take the tap): their buttons and countdowns lean inwards,
    // a shaft's above its level sign.
    const float buttonX = areaKind == 3 ? kElevatorButtonX : areaKind == 1 ? kShaftButtonX : 0.0f;
    // A shaft's button ends up at (0.75, 2.75), the elevator's at (0.75, 2.35) and the warehouse's
    // at (0, 2.35).
    const float buttonY = areaKind == 1 ? kShaftButtonY : kSkillButtonY;
    button.GetTransform().SetLocalPosition({buttonX, buttonY, 0.0f});
    // Two steps above the character's order, so the icon is drawn over the body: 32 on a shaft
    // seat, 74 on the other two.
    button.AddComponent<engine::SpriteRenderer>(IconCatalog::GetEffectIcon(0, true))
        .SetSortingOrder(order + 2);
    // The button has a collider of its own, apart from the seat's tap area, because a tap on the
    // seat opens the managers dialog while a tap here is meant for the skill.
    button.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.0f, 1.0f});
    character.skillButton = engine::Handle<WorldButton>(&button.AddComponent<WorldButton>());
    button.SetActive(false);

    // The countdown takes the same spot as the button, so the two are meant to be shown in turn;
    // both start hidden. Moving one means moving the other, which the shared buttonX and buttonY
    // take care of.
    engine::Text& countdown =
        WorldLabel::Create(seat, "Countdown", {buttonX, buttonY, 0.0f}, {220.0f, 60.0f}, 34.0f);
    countdown.GetGameObject().SetActive(false);
    character.countdownLabel = engine::Handle<engine::Text>(&countdown);
}

ManagerCharacter& ManagerSeatTemplate::BuildCorridorSeat(engine::GameObject& seat,
                                                         CorridorController& shaft) {
    auto& character = seat.AddComponent<CorridorManagerCharacter>();
    // The link to the area belongs to the derived class, so it is set here; BuildParts sees the
    // character just as a ManagerCharacter.
    character.shaft = engine::Handle<CorridorController>(&shaft);
    BuildParts(seat, character, "Skeletons/ManagerShaft", 1, 30);
    return character;
}

ManagerCharacter& ManagerSeatTemplate::BuildElevatorSeat(engine::GameObject& seat,
                                                         ElevatorController& elevator) {
    auto& character = seat.AddComponent<ElevatorManagerCharacter>();
    character.elevator = engine::Handle<ElevatorController>(&elevator);
    BuildParts(seat, character, "Skeletons/ManagerElevator", 3, 72);
    return character;
}

ManagerCharacter& ManagerSeatTemplate::BuildWarehouseSeat(engine::GameObject& seat,
                                                          WarehouseController& warehouse) {
    auto& character = seat.AddComponent<WarehouseManagerCharacter>();
    character.warehouse = engine::Handle<WarehouseController>(&warehouse);
    BuildParts(seat, character, "Skeletons/ManagerWarehouse", 2, 72);
    return character;
}

}  // namespace deadrock
