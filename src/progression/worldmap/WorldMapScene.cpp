/*
 * Builds the world map screen in code and hands its parts to the controller through handles. Build
 * creates the canvas and adds, from back to front, a cover, the clipped viewport with the map, the
 * two bars, a backdrop, the side panels and their tabs; later siblings lie over earlier ones, so
 * this order decides what is seen and what gets a tap. The controller is created along with the
 * viewport, because the pins, locks and buttons made after it are stored in its fields. Layout
 * positions count y downwards and are turned into offsets with y up.
 */
#include "progression/worldmap/WorldMapScene.h"

#include <string>

#include "core/data/DataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/collect/MapCollectSidebar.h"
#include "progression/collect/VideoGate.h"
#include "progression/prestige/MapPrestigeSidebar.h"
#include "progression/worldmap/ContinentChangeAnimator.h"
#include "progression/worldmap/MapMineButton.h"
#include "progression/worldmap/WorldMapArt.h"
#include "progression/worldmap/WorldMapController.h"
#include "progression/worldmap/WorldMapLayout.h"
#include "progression/worldmap/WorldMapMinePin.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

using L = WorldMapLayout;
using A = WorldMapArt;

// Anchor for the side tabs: offsets from it run right and up, so a distance down from the top edge
// has to be negated.
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
constexpr engine::Color kInk = DialogTemplates::kInk;

// Wrapping is off by default here; a caller that needs several lines switches it on through the
// returned reference.
engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                    float font) {
    engine::Text& text = DialogTemplates::AddText(parent, name, at, size, font);
    text.color = engine::Color::White();
    text.bold = true;
    text.outlineWidth = 4.0f;
    text.outlineColor = kInk;
    text.wrap = false;
    return text;
}

// The image and the button sit on one object, so the picture is also the tap area. The anchor says
// which point of the parent the offset is measured from.
GameButton& IconButton(engine::GameObject& parent, std::string name, const char* icon, engine::Vec2 at,
                       engine::Vec2 size, engine::Vec2 anchor) {
    engine::RectTransform& rect = DialogTemplates::AddRect(parent, std::move(name), at, size, anchor);
    auto& image = rect.GetGameObject().AddComponent<engine::Image>();
    image.SetSprite(icon);
    image.preserveAspect = true;
    return rect.GetGameObject().AddComponent<GameButton>();
}

// One pin with its node, rings, labels and go button.
WorldMapMinePin& BuildPin(engine::GameObject& map, int32_t index) {
    // Index 7 is band 1, place 2, which lies at (300, 480) in the band. MapPoint counts (3 - 1 -
    // 1) x 960 + 480 = 1440 from the top of the picture and returns (-240, 0) from its centre.
    const int band = index / WorldMapRules::kMinesPerContinent;
    const engine::Vec2 at = L::MapPoint(band, L::kPinInBand[static_cast<size_t>(index % 5)]);
    engine::RectTransform& rect =
        DialogTemplates::AddRect(map, "Pin" + std::to_string(index), at, {L::kPinSize, L::kPinSize});
    engine::GameObject& object = rect.GetGameObject();
    auto& pin = object.AddComponent<WorldMapMinePin>();
    pin.index = index;

    // The rings hang under their own object, made before the node, so they lie behind it and only
    // their outer part shows around it.
    engine::GameObject& diff =
        DialogTemplates::AddRect(object, "Diff", {0.0f, 0.0f}, {L::kPinSize, L::kPinSize}).GetGameObject();
    engine::Image& focus =
        DialogTemplates::AddImage(diff, "Focus", A::kPinFocus, {0.0f, 0.0f}, {230.0f, 230.0f});
    pin.focus = engine::Handle<engine::GameObject>(&focus.GetGameObject());
    engine::Image& blur =
        DialogTemplates::AddImage(diff, "Blur", A::kPinRing, {0.0f, 0.0f}, {210.0f, 210.0f});
    pin.blur = engine::Handle<engine::GameObject>(&blur.GetGameObject());

    // The node carries the picture, the GameButton and the MapMineButton on one object.
    // WorldMapMinePin changes the node picture by looking for the Image on the object of its
    // MapMineButton, so the two must stay together.
    engine::RectTransform& nodeRect =
        DialogTemplates::AddRect(object, "Node", {0.0f, 0.0f}, {L::kPinSize, L::kPinSize});
    engine::GameObject& node = nodeRect.GetGameObject();
    auto& nodeImage = node.AddComponent<engine::Image>();
    nodeImage.SetSprite(A::kPinNode);
    auto& nodeButton = node.AddComponent<GameButton>();
    auto& button = node.AddComponent<MapMineButton>();
    button.nodeButton = engine::Handle<GameButton>(&nodeButton);
    // This object only gives the pin something to switch with its view and has zero size here. The
    // mineral's own sprite tag is written into the title text by the pin.
    engine::Image& mineral = DialogTemplates::AddImage(diff, "mineral", "", {0.0f, 0.0f}, {0.0f, 0.0f});
    pin.mineral = engine::Handle<engine::GameObject>(&mineral.GetGameObject());
    engine::Image& padlock =
        DialogTemplates::AddImage(node, "Padlock", A::kPadlock, {0.0f, 6.0f}, {84.0f, 96.0f});
    pin.padlock = engine::Handle<engine::GameObject>(&padlock.GetGameObject());

    // The price and its badge share this parent, so the pin shows or hides both with a single
    // switch.
    engine::RectTransform& overlay =
        DialogTemplates::AddRect(node, "BuyOverlay", {0.0f, -130.0f}, {360.0f, 60.0f});
    button.buyOverlay = engine::Handle<engine::GameObject>(&overlay.GetGameObject());
    engine::Image& tag = DialogTemplates::AddImage(
        overlay.GetGameObject(), "Tag", DialogTemplates::kBadgeSprite, {0.0f, 0.0f}, {360.0f, 64.0f});
    tag.type = engine::Image::Type::Sliced;
    button.costLabel = engine::Handle<engine::Text>(
        &Label(overlay.GetGameObject(), "Cost", {0.0f, 0.0f}, {360.0f, 56.0f}, 32.0f));
    // The text never changes with the view; the pin only shows or hides the label, and shows it
    // just while the title is hidden.
    engine::Text& lock = Label(node, "LockLabel", {0.0f, -112.0f}, {300.0f, 44.0f}, 30.0f);
    lock.SetText("Locked");
    button.lockLabel = engine::Handle<engine::Text>(&lock);
    engine::Text& title = Label(node, "Title", {0.0f, -20.0f}, {340.0f, 200.0f}, 32.0f);
    // Label turns wrapping off, but a zone title can be wider than 340 units and has to break.
    title.wrap = true;
    button.titleLabel = engine::Handle<engine::Text>(&title);

    // The go button is a child of the pin, not of the node, and stands 150 units above the pin's
    // centre. It starts hidden; the controller interface has ShowGoButton and HideGoButton for it.
    GameButton& go =
        IconButton(object, "Go", A::kGoButton, {0.0f, L::kGoButtonAbove}, {150.0f, 110.0f}, {0.5f, 0.5f});
    Label(go.GetGameObject(), "Label", {0.0f, 4.0f}, {150.0f, 60.0f}, 40.0f).SetText("Go");
    go.GetGameObject().SetActive(false);
    button.goButton = engine::Handle<GameButton>(&go);
    // From here on the pin can reach its node, labels and overlay. With this handle empty, its
    // view changes would skip all of them and leave only the ring, mineral and padlock to switch.
    pin.mineButton = engine::Handle<MapMineButton>(&button);
    return pin;
}

// The lock over a band: two clouds, the padlock, the price and the unlock button.
void BuildLock(engine::GameObject& map, WorldMapController& controller, int32_t continent) {
    // The lock is as large as its band and centred on it: (0, 0) in the map for continent 1 and
    // (0, 960) for continent 2. Being a child of the map, it pans and zooms with the pins.
    const engine::Vec2 bandCentre = L::MapPoint(continent, {540.0f, L::kBandHeight * 0.5f});
    engine::RectTransform& rect = DialogTemplates::AddRect(map, "Lock" + std::to_string(continent),
                                                           bandCentre, {L::kWidth, L::kBandHeight});
    engine::GameObject& lock = rect.GetGameObject();
    controller.continentLocks[static_cast<size_t>(continent)] = engine::Handle<engine::GameObject>(&lock);
    // Each cloud is 620 wide and 270 off centre, so the left one spans -580 to 40 and the right
    // one -40 to 580. They overlap by 80 in the middle and reach 40 past the band's edges, leaving
    // no gap for a tap.
    engine::Image& left =
        DialogTemplates::AddImage(lock, "CloudLeft", A::kCloudLeft, {-270.0f, 0.0f}, {620.0f, 980.0f});
    engine::Image& right =
        DialogTemplates::AddImage(lock, "CloudRight", A::kCloudRight, {270.0f, 0.0f}, {620.0f, 980.0f});
    left.raycastTarget = true;  // the clouds keep taps off the pins below
    right.raycastTarget = true;
    engine::Image& padlock =
        DialogTemplates::AddImage(lock, "Padlock", A::kPadlock, {0.0f, 480.0f - 520.0f}, {150.0f, 170.0f});
    // Turns a point counted from the band's top left into one from the lock's centre, with y up:
    // (540, 680) becomes (0, -200). The button below is converted the same way, from (540, 780) to
    // (0, -300).
    const engine::Vec2 priceAt{L::kLockPriceInBand.x - 540.0f, 480.0f - L::kLockPriceInBand.y};
    engine::Text& price = Label(lock, "Price", priceAt, {700.0f, 70.0f}, 52.0f);
    // The price must stay a direct child of the lock, since the controller's field is documented
    // as having the lock for its parent.
    auto& priceLabel = price.GetGameObject().AddComponent<CurrencyLabel>();
    controller.continentPriceLabels[static_cast<size_t>(continent)] =
        engine::Handle<CurrencyLabel>(&priceLabel);
    const engine::Vec2 buttonAt{L::kLockButtonInBand.x - 540.0f, 480.0f - L::kLockButtonInBand.y};
    GameButton& unlock = DialogTemplates::AddButton(lock, "UnlockButton", DialogTemplates::kGreenButtonSprite,
                                                    "Unlock", buttonAt, {320.0f, 110.0f});
    controller.unlockButtons[static_cast<size_t>(continent)] = engine::Handle<GameButton>(&unlock);
    // The controller holds a single animator, and only the lock of continent 1 gets one. The
    // animator's claim button does not exist yet, so Build fills in that handle later.
    if (continent == 1) {
        auto& animator = lock.AddComponent<ContinentChangeAnimator>();
        animator.leftCloud = engine::Handle<engine::Image>(&left);
        animator.rightCloud = engine::Handle<engine::Image>(&right);
        animator.lock = engine::Handle<engine::GameObject>(&padlock.GetGameObject());
        controller.continentAnimator = engine::Handle<ContinentChangeAnimator>(&animator);
    }
}

// A side panel's frame: the panel picture, its title, the close button and the row container.
engine::GameObject& BuildPanelFrame(engine::GameObject& root, const char* name, const char* title,
                                    float homeX) {
    // Only the picture and the title are made here; Build adds the close button and the rows to
    // the returned panel.
    engine::RectTransform& rect =
        DialogTemplates::AddRect(root, name, {homeX, (L::kBottomBarHeight - L::kTopBarHeight) * 0.5f},
                                 {L::kPanelWidth, -(L::kTopBarHeight + L::kBottomBarHeight)});
    // Anchored to the full height of the left edge, the panel takes its negative height as a
    // difference from the parent: 1920 - 410 = 1510. The shift of 35 up then fits it exactly
    // between the bottom bar (240) and the top bar (170).
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    engine::GameObject& panel = rect.GetGameObject();
    auto& image = panel.AddComponent<engine::Image>();
    image.SetSprite(A::kPanel);
    image.type = engine::Image::Type::Sliced;
    engine::RectTransform& titleRect =
        DialogTemplates::AddRect(panel, "Title", {0.0f, -70.0f}, {560.0f, 80.0f}, {0.5f, 1.0f});
    engine::Text& text = Label(titleRect.GetGameObject(), "Text", {0.0f, 0.0f}, {560.0f, 80.0f}, 52.0f);
    text.SetText(title);
    return panel;
}

// The rows scroll inside a clipped viewport that starts where the first row goes.
engine::GameObject& RowContainer(engine::GameObject& panel) {
    // The first row's place is counted from the screen's top, but the panel starts below the top
    // bar: 330 - 170 = 160 from the panel's own top.
    const float top = L::kFirstRowTop - L::kTopBarHeight;
    constexpr float kBottomMargin = 24.0f;
    engine::RectTransform& view = DialogTemplates::AddRect(
        panel, "RowViewport", {0.0f, -(top - kBottomMargin) * 0.5f}, {-40.0f, -(top + kBottomMargin)});
    // Stretched over the panel, the view is 40 narrower and 160 + 24 = 184 lower than it. Moved
    // down by (160 - 24) / 2 = 68, it starts 160 below the panel's top and ends 24 above its
    // bottom.
    view.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    view.GetGameObject().AddComponent<engine::RectMask>();
    // The image is invisible but gives the pointer something to hit, so a drag that starts between
    // two rows still scrolls.
    view.GetGameObject().AddComponent<engine::Image>().color = engine::Color::Clear();
    engine::RectTransform& rows = DialogTemplates::AddRect(view.GetGameObject(), "Rows", {0.0f, 0.0f},
                                                           {L::kPanelWidth - 40.0f, 1200.0f}, {0.5f, 1.0f});
    // With the pivot and the anchor both at the top, a change of the container's height moves its
    // lower end and leaves the first row in place.
    rows.pivot = {0.5f, 1.0f};
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.content = engine::Handle<engine::RectTransform>(&rows);
    scroll.viewport = engine::Handle<engine::RectTransform>(&view);
    // Rows move up and down only, and clamping stops them at the first and last position instead
    // of letting them be pulled past it.
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    return rows.GetGameObject();
}

// Headers, like totals and buttons, start at (0, 0) of the row container; no row positions are set
// in this builder.
engine::GameObject& Header(engine::GameObject& rows, const char* name, const char* text) {
    engine::RectTransform& rect =
        DialogTemplates::AddRect(rows, name, {0.0f, 0.0f}, {L::kPanelWidth - 40.0f, 90.0f});
    Label(rect.GetGameObject(), "Text", {0.0f, 0.0f}, {L::kPanelWidth - 40.0f, 80.0f}, 46.0f).SetText(text);
    return rect.GetGameObject();
}

// Anchored to the panel's top right corner, 70 units in and 70 down, so it moves along when the
// panel slides.
GameButton& CloseButton(engine::GameObject& panel) {
    return IconButton(panel, "Close", DialogTemplates::kCloseSprite, {-70.0f, -70.0f}, {100.0f, 100.0f},
                      {1.0f, 1.0f});
}

GameButton& VideoButton(engine::GameObject& rows, const std::string& name, const char* sprite) {
    GameButton& button = DialogTemplates::AddButton(rows, name, sprite, "", {0.0f, 0.0f}, {560.0f, 110.0f});
    // The gate sits on the same object as the button it refers to, so both live and die together.
    auto& gate = button.GetGameObject().AddComponent<VideoGate>();
    gate.button = engine::Handle<GameButton>(&button);
    return button;
}

}  // namespace

// Build calls this before it creates any object, so the row templates are in place by the time the
// sidebars that use them are added.
void WorldMapScene::RegisterTemplates(engine::World& world) {
    MapCollectSidebar::BuildRowTemplateOnce(world);
    MapPrestigeSidebar::BuildRowTemplateOnce(world);
}

void WorldMapScene::Build(engine::Scene& scene) {
    engine::World& world = scene.GetWorld();
    RegisterTemplates(world);
    engine::GameObject& root = scene.CreateObject("WorldMapCanvas");
    root.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;
    root.AddComponent<engine::RectTransform>();

    // Everything behind the map is covered: taps never reach the mine below.
    engine::RectTransform& cover = DialogTemplates::AddRect(root, "Cover", {0.0f, 0.0f}, {0.0f, 0.0f});
    cover.StretchToParent();
    cover.GetGameObject().AddComponent<engine::Image>().color = engine::Color::FromBytes(0x1d, 0x2b, 0x3a);

    // The viewport between the bars, and the map picture in it.
    engine::RectTransform& viewRect =
        DialogTemplates::AddRect(root, "Viewport", {0.0f, (L::kBottomBarHeight - L::kTopBarHeight) * 0.5f},
                                 {0.0f, -(L::kTopBarHeight + L::kBottomBarHeight)});
    // Between full-height anchors the negative size is a difference from the canvas: at 1920 high
    // the viewport is 1510, running from 240 to 1750 above the bottom edge.
    // WorldMapRules::ClampPan depends on this size for its limits.
    viewRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    engine::GameObject& view = viewRect.GetGameObject();
    // Cuts off the map where it reaches past the viewport, as it is 2880 high even at scale 1.
    view.AddComponent<engine::RectMask>();
    // An invisible image makes the whole viewport a pointer target, so drags and wheel turns over
    // bare map reach the controller on this same object.
    view.AddComponent<engine::Image>().color = engine::Color::Clear();
    auto& controller = view.AddComponent<WorldMapController>();
    controller.viewport = engine::Handle<engine::RectTransform>(&viewRect);
    engine::RectTransform& mapRect = DialogTemplates::AddRect(view, "Map", {0.0f, 0.0f}, L::kMapSize);
    controller.mapObject = engine::Handle<engine::RectTransform>(&mapRect);
    engine::GameObject& map = mapRect.GetGameObject();
    // Band 0 is at the bottom of the picture: the centres come out at y = -960, 0 and 960 for
    // bands 0, 1 and 2.
    for (int band = 0; band < L::kBandCount; ++band) {
        const engine::Vec2 centre = L::MapPoint(band, {540.0f, L::kBandHeight * 0.5f});
        engine::Image& image = DialogTemplates::AddImage(map, "Band" + std::to_string(band),
                                                         A::kBands[static_cast<size_t>(band)], centre,
                                                         {L::kWidth, L::kBandHeight});
        // The pictures take no pointer hits, leaving those to the viewport's image behind them.
        image.raycastTarget = false;
    }
    // Pins are added in index order, so an entry's position in the list equals the pin's global
    // index. Keep it so when adding pins.
    for (int32_t index = 0; index < WorldMapRules::kPinCount; ++index) {
        controller.pins.emplace_back(&BuildPin(map, index));
    }
    // The locks come after all pins so that their clouds lie on top of them. Continent 0 has no
    // lock, and its entries in the controller's lock, price and unlock arrays stay empty.
    BuildLock(map, controller, 1);
    BuildLock(map, controller, 2);
    // The claim button of the first Sand mine sits on its pin; the continent change pops it in.
    const engine::Vec2 claimAt = L::MapPoint(1, L::kPinInBand[0]);
    // It shares the place of pin 5, (-290, -320) from the map's centre, and is made after the
    // locks so that it is not covered by the clouds.
    GameButton& claim = DialogTemplates::AddButton(map, "ClaimButton", DialogTemplates::kGreenButtonSprite,
                                                   "Claim", claimAt, {300.0f, 120.0f});
    claim.GetGameObject().SetActive(false);
    controller.claimTexasMineButton = engine::Handle<GameButton>(&claim);
    // The animator was made with the lock of continent 1, before this button existed, so it gets
    // the handle only now.
    if (ContinentChangeAnimator* animator = controller.continentAnimator.Get()) {
        animator->claimButton = engine::Handle<engine::GameObject>(&claim.GetGameObject());
    }

    // Top bar with the cash of each unlocked continent.
    engine::RectTransform& bar =
        DialogTemplates::AddRect(root, "TopBar", {0.0f, 0.0f}, {L::kWidth, L::kTopBarHeight}, {0.5f, 1.0f});
    // With the pivot on the same top edge as the anchor, an offset of zero hangs the bar from the
    // top of the canvas.
    bar.pivot = {0.5f, 1.0f};
    auto& barImage = bar.GetGameObject().AddComponent<engine::Image>();
    barImage.SetSprite(A::kTopBar);
    // The holders stand at x = -360, 0 and 360, each 340 wide, which leaves 20 between them; -85
    // is half the bar's height.
    for (int32_t c = 0; c < kContinentCount; ++c) {
        engine::RectTransform& holder = DialogTemplates::AddRect(
            bar.GetGameObject(), "Cash" + std::to_string(c),
            {-360.0f + 360.0f * static_cast<float>(c), -85.0f}, {340.0f, 100.0f}, {0.5f, 1.0f});
        engine::Text& icon = Label(holder.GetGameObject(), "Icon", {-125.0f, 0.0f}, {80.0f, 80.0f}, 58.0f);
        icon.SetText(GameBehaviour::CashIcon(static_cast<Continent>(c)));
        engine::Text& amount = Label(holder.GetGameObject(), "Amount", {45.0f, 0.0f}, {250.0f, 70.0f}, 48.0f);
        // The amount's box starts at 45 - 125 = -80, just right of the icon's end at -85. Left
        // alignment keeps the number next to the icon whatever its length.
        amount.alignH = engine::TextAlignH::Left;
        controller.cashLabels[static_cast<size_t>(c)] = engine::Handle<engine::Text>(&amount);
        // Icon and amount share the holder, so a continent's cash can be hidden as a whole.
        controller.cashHolders[static_cast<size_t>(c)] =
            engine::Handle<engine::GameObject>(&holder.GetGameObject());
    }

    // Bottom bar: back, laboratory, workshop, expeditions.
    engine::RectTransform& bottom = DialogTemplates::AddRect(root, "BottomBar", {0.0f, 0.0f},
                                                             {L::kWidth, L::kBottomBarHeight}, {0.5f, 0.0f});
    bottom.pivot = {0.5f, 0.0f};
    bottom.GetGameObject().AddComponent<engine::Image>().SetSprite(A::kBottomBar);
    // Icons, names, x positions and the handles assigned after the loop all go by the same index,
    // so a change of order has to be made in each of them.
    const std::array<const char*, 4> icons{A::kBack, A::kLab, A::kWorkshop, A::kExpedition};
    const std::array<const char*, 4> names{"BackButton", "LaboratoryButton", "WorkshopButton",
                                           "ExpeditionButton"};
    std::array<GameButton*, 4> buttons{};
    for (size_t i = 0; i < icons.size(); ++i) {
        // Layout numbers count from the screen's left and bottom edges, the offsets from the bar's
        // centre: the first button gets x = 120 - 540 = -420 and y = 120 - 120 = 0.
        buttons[i] = &IconButton(bottom.GetGameObject(), names[i], icons[i],
                                 {L::kBottomButtonX[i] - L::kWidth * 0.5f,
                                  L::kBottomButtonCentreFromBottom - L::kBottomBarHeight * 0.5f},
                                 {L::kBottomButtonSize, L::kBottomButtonSize}, {0.5f, 0.5f});
    }
    controller.backToMineButton = engine::Handle<GameButton>(buttons[0]);
    controller.laboratoryButton = engine::Handle<GameButton>(buttons[1]);
    controller.workshopButton = engine::Handle<GameButton>(buttons[2]);
    controller.expeditionButton = engine::Handle<GameButton>(buttons[3]);

    // The dim backdrop of an open panel, then the panels, then their tabs.
    engine::RectTransform& backdrop =
        DialogTemplates::AddRect(root, "PanelBackdrop", {0.0f, 0.0f}, {0.0f, 0.0f});
    // It covers the bars as well as the map, so while it is active taps outside the panel land on
    // it and not on the buttons behind.
    backdrop.StretchToParent();
    backdrop.GetGameObject().AddComponent<engine::Image>().color = engine::Color{0.0f, 0.0f, 0.0f, 0.55f};
    controller.panelBackdrop =
        engine::Handle<GameButton>(&backdrop.GetGameObject().AddComponent<GameButton>());

    const float half = L::kPanelWidth * 0.5f;
    // Positions are those of a panel's centre. Half of 760 is 380, so the collect panel spans 0 to
    // 760 when open, and the prestige panel, centred on 700, spans 320 to 1080.
    controller.collectPanelOpenX = half;
    controller.prestigePanelOpenX = L::kWidth - half;
    // Starting at -380, the panel spans -760 to 0 and lies just outside the left edge.
    engine::GameObject& collectObject = BuildPanelFrame(root, "CollectPanel", "Idle Cash", -half);
    auto& collect = collectObject.AddComponent<MapCollectSidebar>();
    collect.closeButton = engine::Handle<GameButton>(&CloseButton(collectObject));
    engine::GameObject& collectRows = RowContainer(collectObject);
    collect.rowContainer = engine::Handle<engine::GameObject>(&collectRows);
    const std::array<const char*, 3> continentNames{"Grass", "Sand", "Sakura"};
    for (int32_t c = 0; c < kContinentCount; ++c) {
        const size_t i = static_cast<size_t>(c);
        // Continent 0 gets no header, so entry 0 of the headers stays empty and code that walks
        // them must allow for that.
        if (c > 0) {
            collect.continentHeaders[i] =
                engine::Handle<engine::GameObject>(&Header(collectRows, "Header", continentNames[i]));
        }
        const std::string totalName = "Total" + std::to_string(c);
        engine::Text& totalText =
            Label(collectRows, totalName.c_str(), {0.0f, 0.0f}, {L::kPanelWidth - 60.0f, 80.0f}, 44.0f);
        collect.totalLabels[i] = engine::Handle<engine::Text>(&totalText);
        collect.collectButtons[i] = engine::Handle<GameButton>(
            &VideoButton(collectRows, "Collect" + std::to_string(c), DialogTemplates::kGreenButtonSprite));
        collect.boostButtons[i] = engine::Handle<GameButton>(
            &VideoButton(collectRows, "Boost" + std::to_string(c), DialogTemplates::kGreenButtonSprite));
    }
    controller.collectPanel = engine::Handle<MapCollectSidebar>(&collect);

    // Centred on 1080 + 380 = 1460, the panel starts just outside the right edge, mirroring the
    // collect panel.
    engine::GameObject& prestigeObject = BuildPanelFrame(root, "PrestigePanel", "Prestige", L::kWidth + half);
    auto& prestige = prestigeObject.AddComponent<MapPrestigeSidebar>();
    prestige.closeButton = engine::Handle<GameButton>(&CloseButton(prestigeObject));
    engine::GameObject& prestigeRows = RowContainer(prestigeObject);
    prestige.rowContainer = engine::Handle<engine::GameObject>(&prestigeRows);
    for (int32_t c = 1; c < kContinentCount; ++c) {
        engine::GameObject& header = Header(prestigeRows, "Header", continentNames[static_cast<size_t>(c)]);
        // Prestige headers start hidden, unlike those of the collect panel, and have to be
        // switched on to be seen.
        header.SetActive(false);
        prestige.continentHeaders[static_cast<size_t>(c)] = engine::Handle<engine::GameObject>(&header);
    }
    controller.prestigePanel = engine::Handle<MapPrestigeSidebar>(&prestige);

    // The tab is centred 45 from the left and 90 wide, so it touches the edge; the prestige tab at
    // 1035 does the same on the right. Both are made last and therefore stay above the backdrop
    // and the panels.
    GameButton& collectTab =
        IconButton(root, "CollectTab", A::kCollectTab, {L::kCollectTab.x, -L::kCollectTab.y},
                   {L::kTabWidth, L::kTabHeight}, kTopLeft);
    controller.collectPanelButton = engine::Handle<GameButton>(&collectTab);
    GameButton& prestigeTab =
        IconButton(root, "PrestigeTab", A::kPrestigeTab, {L::kPrestigeTab.x, -L::kPrestigeTab.y},
                   {L::kTabWidth, L::kTabHeight}, kTopLeft);
    controller.prestigePanelButton = engine::Handle<GameButton>(&prestigeTab);
}

}  // namespace deadrock
