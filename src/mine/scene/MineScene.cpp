#include "mine/scene/MineScene.h"

#include "core/data/ScreenMetrics.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "mine/background/BackgroundSparkle.h"
#include "mine/background/MineContinentTheme.h"
#include "mine/background/MineTierBackground.h"
#include "mine/background/ShaftBuildEffects.h"
#include "mine/background/TierMarker.h"
#include "mine/elevator/ElevatorController.h"
#include "mine/hooks/MileStoneBarrier.h"
#include "mine/hud/MineHud.h"
#include "mine/hud/WorldLabel.h"
#include "mine/managers/ManagersFeature.h"
#include "mine/overview/OverviewFeature.h"
#include "mine/scene/AnimatedCharacter.h"
#include "mine/scene/MineArt.h"
#include "mine/scene/MineCameraScroller.h"
#include "mine/scene/MineController.h"
#include "mine/scene/MineLayoutConstants.h"
#include "mine/scene/MineSprites.h"
#include "mine/shafts/CorridorController.h"
#include "mine/shafts/CorridorWorker.h"
#include "mine/shafts/MineShaftColumn.h"
#include "mine/upgrade/UpgradeFeature.h"
#include "mine/warehouse/GroundWorker.h"
#include "mine/warehouse/WarehouseController.h"

namespace deadrock {

namespace {

using L = MineLayoutConstants;

// Orders on the "Background" layer (the tier pieces take 0..30, the rocks 40.., the markers 60).
constexpr int kPitOrder = 90;
constexpr int kBackgroundPictureOrder = 100;
constexpr int kPropOrder = 110;
constexpr int kWarehouseOrder = 120;
constexpr float kWarehouseBuildingX = 3.3f;
// The elevator pit before any shaft is open (column-local); it moves a pitch down per opened shaft, so
// its top edge stays the floor of the last open shaft.
constexpr float kPitStartY = L::kShaftPitch - L::kFirstShaftOffset - 0.6f;

void RegisterOnce(engine::World& world, const char* path, void (*builder)(engine::GameObject&)) {
    if (!world.HasTemplate(path)) {
        world.RegisterTemplate(path, builder);
    }
}

}  // namespace

void MineScene::RegisterTemplates(engine::World& world) {
    RegisterOnce(world, CorridorController::kTemplate, &CorridorController::BuildTemplate);
    RegisterOnce(world, CorridorWorker::kTemplate, &CorridorWorker::BuildTemplate);
    RegisterOnce(world, GroundWorker::kTemplate, &GroundWorker::BuildTemplate);
    RegisterOnce(world, MineTierBackground::kPieceTemplate, &MineTierBackground::BuildPieceTemplate);
    RegisterOnce(world, TierMarker::kTemplate, &TierMarker::BuildTemplate);
    RegisterOnce(world, BackgroundSparkle::kTemplate, &BackgroundSparkle::BuildTemplate);
    RegisterManagersFeature(world);
    RegisterUpgradeFeature(world);
    RegisterOverviewFeature(world);
}

void MineScene::Build(engine::Scene& scene) {
    engine::World& world = scene.GetWorld();
    // The layout needs the screen's shape; a start that did not fit the metrics yet takes the screen's.
    const engine::UiSystem& ui = world.System<engine::UiSystem>();
    if (ScreenMetrics::ReferenceAspect == 1.0f && ui.ScreenWidth() > 0 && ui.ScreenHeight() > 0) {
        ScreenMetrics::Apply(ui.ScreenWidth(), ui.ScreenHeight());
    }

    // The controller first: it wakes before the rest of the scene.
    engine::GameObject& controllerObject = scene.CreateObject("MineController");
    auto& controller = controllerObject.AddComponent<MineController>();

    engine::GameObject& cameraObject = scene.CreateObject("MineCamera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.0f, MineContinentTheme::kDefaultTopCameraY, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::CameraComponent>();
    camera.SetBackgroundColor(engine::Color::FromBytes(0x2a, 0x1e, 0x18));
    cameraObject.AddComponent<MineCameraScroller>();
    controller.mineCamera = engine::Handle<engine::CameraComponent>(&camera);

    // World labels (stocks, levels, prices) are drawn on their own canvas below the HUD.
    engine::GameObject& labels = scene.CreateObject("WorldLabels");
    labels.AddComponent<engine::Canvas>().sortingOrder = MineHud::kLabelCanvasOrder;
    WorldLabel::SetLabelCanvas(&labels);

    // Background at world y 0: the tier pieces, the continent theme above the surface. All of it on the
    // "Background" layer: the pieces and markers at the back, the landscape picture (transparent below
    // the ground crust) over them, the props and the warehouse building in front.
    engine::GameObject& backgroundObject = scene.CreateObject("Background");
    auto& theme = backgroundObject.AddComponent<MineContinentTheme>();
    theme.camera = engine::Handle<engine::CameraComponent>(&camera);
    theme.background = engine::Handle<engine::SpriteRenderer>(&MineSprites::AddSprite(
        backgroundObject, "Surface", "", {0.0f, 0.0f, 0.0f}, kBackgroundPictureOrder, kLayerBackground));
    for (size_t i = 0; i < 6; ++i) {
        theme.themeSprites[i] = MineArt::kThemeSprites[i];
    }
    theme.themeSpriteA = engine::Handle<engine::SpriteRenderer>(&MineSprites::AddSprite(
        backgroundObject, "ThemeA", "", {-0.6f, L::kSurfaceY + 1.0f, 0.0f}, kPropOrder, kLayerBackground));
    theme.themeSpriteB = engine::Handle<engine::SpriteRenderer>(&MineSprites::AddSprite(
        backgroundObject, "ThemeB", "", {-0.8f, 6.4f, 0.0f}, kPropOrder, kLayerBackground));
    const char* decorations[3] = {"Skeletons/ContinentDecorationGrass", "Skeletons/ContinentDecorationSand",
                                  "Skeletons/ContinentDecorationSakura"};
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject& decoration = backgroundObject.CreateChild("Decoration" + std::to_string(i));
        decoration.GetTransform().SetLocalPosition({-2.9f, L::kSurfaceY, 0.0f});
        theme.decorations[i] = engine::Handle<engine::SkeletonAnimation>(
            &MineSprites::AddSkeleton(decoration, decorations[i], kPropOrder, kLayerBackground));
    }
    // The warehouse building stands on the surface (its lower edge there), its door at the left.
    engine::GameObject& warehouseBuilding = backgroundObject.CreateChild("WarehouseBuilding");
    warehouseBuilding.GetTransform().SetLocalPosition({kWarehouseBuildingX, L::kSurfaceY + 1.8f, 0.0f});
    auto& building = warehouseBuilding.AddComponent<engine::SpriteRenderer>();
    building.SetSortingLayerName(kLayerBackground);
    building.SetSortingOrder(kWarehouseOrder);
    theme.warehouseSprite = engine::Handle<engine::SpriteRenderer>(&building);
    // Sakura's building moves: the same footprint as a skeleton, its origin on the surface.
    engine::GameObject& warehouseAnimated = backgroundObject.CreateChild("WarehouseAnimated");
    warehouseAnimated.GetTransform().SetLocalPosition({kWarehouseBuildingX, L::kSurfaceY, 0.0f});
    MineSprites::AddSkeleton(warehouseAnimated, "Skeletons/WarehouseSakura", kWarehouseOrder,
                             kLayerBackground, {-2.1f, 0.0f, 4.2f, 3.6f});
    theme.warehouseAnimated = engine::Handle<engine::GameObject>(&warehouseAnimated);

    auto& tiers = backgroundObject.CreateChild("Tiers").AddComponent<MineTierBackground>();
    engine::GameObject& tierObject = tiers.GetGameObject();
    tiers.piecesParent = engine::Handle<engine::GameObject>(&tierObject.CreateChild("Pieces"));
    tiers.rocksParent = engine::Handle<engine::GameObject>(&tierObject.CreateChild("Rocks"));
    tiers.decorationsParent = engine::Handle<engine::GameObject>(&tierObject.CreateChild("Decorations"));
    tiers.markersParent = engine::Handle<engine::GameObject>(&tierObject.CreateChild("Markers"));
    tiers.pieceSprites = {MineArt::kPieceUpper, MineArt::kPieceLower};
    tiers.markerSprites = {MineArt::kMarkerUpper, MineArt::kMarkerLower};
    controller.tierBackground = engine::Handle<MineTierBackground>(&tiers);

    // The column and the elevator at world y 1.
    engine::GameObject& columnObject = scene.CreateObject("ShaftColumn");
    columnObject.GetTransform().SetPosition({0.0f, L::kColumnY, 0.0f});
    auto& column = columnObject.AddComponent<MineShaftColumn>();
    // The ground crust over the column (its walk surface on the surface line), the elevator shaft's mouth
    // (one segment from the surface down) and its pit, which moves down under each opened shaft. Mouth and
    // pit sort behind the landscape picture: before any shaft is open the pit stands above the ground,
    // hidden by the sky; below the ground the picture is clear, and the shafts' segments cover them.
    column.firstLayerSprite = engine::Handle<engine::SpriteRenderer>(&MineSprites::AddSprite(
        columnObject, "FirstLayer", "", {0.0f, L::kSurfaceY - L::kColumnY - 0.3f, 0.0f}, -60));
    column.shaftDownSprite = engine::Handle<engine::SpriteRenderer>(&MineSprites::AddSprite(
        columnObject, "ShaftDown", "", {L::kCabinX, L::kSurfaceY - L::kColumnY - 1.63f, 0.0f}, kPitOrder - 1,
        kLayerBackground));
    column.shaftBottomSprite = engine::Handle<engine::SpriteRenderer>(&MineSprites::AddSprite(
        columnObject, "ShaftBottom", "", {L::kCabinX, kPitStartY, 0.0f}, kPitOrder, kLayerBackground));
    controller.shaftColumn = engine::Handle<MineShaftColumn>(&column);

    engine::GameObject& elevatorObject = scene.CreateObject("Elevator");
    elevatorObject.GetTransform().SetPosition({0.0f, L::kColumnY, 0.0f});
    controller.elevator = engine::Handle<ElevatorController>(&ElevatorController::Build(elevatorObject));

    engine::GameObject& warehouseObject = scene.CreateObject("Warehouse");
    warehouseObject.GetTransform().SetPosition({L::kWarehouseX, L::kSurfaceY, 0.0f});
    controller.warehouse = engine::Handle<WarehouseController>(&WarehouseController::Build(warehouseObject));

    engine::GameObject& barrierObject = scene.CreateObject("MileStoneBarrier");
    controller.barrier = engine::Handle<MileStoneBarrier>(&barrierObject.AddComponent<MileStoneBarrier>());
    barrierObject.SetActive(false);

    engine::GameObject& effectsObject = scene.CreateObject("ShaftBuildEffects");
    auto& effects = effectsObject.AddComponent<ShaftBuildEffects>();
    engine::GameObject& shaftEffect = effectsObject.CreateChild("ShaftEffect");
    engine::GameObject& shaftCharacter = shaftEffect.CreateChild("Effect");
    shaftCharacter.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    MineSprites::AddSkeleton(shaftCharacter, "Skeletons/ShaftBuildEffect", 80, kLayerEffects);
    effects.shaftCharacters.emplace_back(&shaftCharacter.AddComponent<AnimatedCharacter>());
    effects.shaftEffect = engine::Handle<engine::GameObject>(&shaftEffect);
    engine::GameObject& tierEffect = effectsObject.CreateChild("TierEffect");
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& burst = tierEffect.CreateChild("Burst" + std::to_string(i));
        burst.GetTransform().SetLocalPosition({-3.0f + 3.0f * static_cast<float>(i), 0.0f, 0.0f});
        MineSprites::AddSkeleton(burst, "Skeletons/TierBuildEffect", 80, kLayerEffects);
        effects.tierCharacters.emplace_back(&burst.AddComponent<AnimatedCharacter>());
    }
    effects.tierEffect = engine::Handle<engine::GameObject>(&tierEffect);
    controller.buildEffects = engine::Handle<ShaftBuildEffects>(&effects);

    MineHud::Build(scene.CreateObject("Hud"), controller);
}

}  // namespace deadrock
