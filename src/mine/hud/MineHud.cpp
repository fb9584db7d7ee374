/*
 * Builds the mine's HUD under one root object and stores a handle to each part the controller
 * needs in the controller's fields. Build runs from the top bar to the badge, the two button
 * columns and the bottom corners, with small helpers for text, slots and buttons. It keeps no
 * state of its own, and a second call on the same root would add a second set of objects and point
 * the controller at that one. Only the rate button gets its click action here.
 */
#include "mine/hud/MineHud.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mine/hooks/MineHooks.h"
#include "mine/scene/MineArt.h"
#include "mine/scene/MineController.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/widgets/GameButton.h"
#include "ui/widgets/RotatingGlowButton.h"

namespace deadrock {

namespace {

// Sets names and the prestige count apart from the white amounts.
constexpr engine::Color kGold = engine::Color::FromBytes(0xff, 0xe6, 0x80);

// Gives each HUD text the same bold, white, outlined look. The reference it returns lets the
// caller change one property afterwards, such as the gold colour, and bind the text to the
// controller.
engine::Text& HudText(engine::GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size,
                      float fontSize, engine::TextAlignH align = engine::TextAlignH::Center) {
    engine::Text& text = DialogTemplates::AddText(parent, name, position, size, fontSize);
    text.color = engine::Color::White();
    text.bold = true;
    text.outlineWidth = 5.0f;
    text.outlineColor = DialogTemplates::kInk;
    text.alignH = align;
    return text;
}

// The anchor picks the point of the parent that the position counts from, as a fraction of its
// size with y upwards. Below a top anchor y is therefore negative, and above a bottom anchor it is
// positive.
engine::RectTransform& Place(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size) {
    return DialogTemplates::AddRect(parent, std::move(name), position, size, anchor);
}

// A dark slot of the top bar behind a counter, 9-sliced at its corner radius.
void Slot(engine::GameObject& parent, const char* name, const char* sprite, engine::Vec2 position,
          engine::Vec2 size, engine::SpriteBorder border) {
    engine::Image& slot = DialogTemplates::AddImage(parent, name, sprite, position, size);
    slot.type = engine::Image::Type::Sliced;
    slot.SetBorder(border);
    slot.raycastTarget = false;
}

// A round HUD button: its picture carries the symbol; side buttons have a turning glow behind.
template <class Button>
Button& HudButton(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                  engine::Vec2 position, const std::string& icon, bool glow) {
    // The button type is a template parameter, so both columns share this layout and the caller
    // gets the concrete type back for its handle.
    engine::RectTransform& rect =
        Place(parent, name, anchor, position, {MineHud::kButtonSize, MineHud::kButtonSize});
    engine::GameObject& object = rect.GetGameObject();
    if (glow) {
        engine::Image& halo = DialogTemplates::AddImage(object, "Background", MineArt::kHudGlow, {0.0f, 0.0f},
                                                        {200.0f, 200.0f});
        // The halo is 200 wide against the button's 140 and reaches 30 units past each side. With
        // buttons 160 apart it also overlaps its neighbours by 10 units, so it must not catch taps
        // meant for them.
        halo.raycastTarget = false;
    }
    auto& base = object.AddComponent<engine::Image>();
    base.SetSprite(icon);
    return object.AddComponent<Button>();
}

}  // namespace

void MineHud::Build(engine::GameObject& root, MineController& controller) {
    auto& canvas = root.AddComponent<engine::Canvas>();
    // Higher than kLabelCanvasOrder (-10), so a canvas at that order sorts below the HUD.
    canvas.sortingOrder = kCanvasOrder;
    // Anchors as fractions of the canvas: x runs from 0 at the left to 1 at the right, y from 0 at
    // the bottom to 1 at the top.
    const engine::Vec2 top{0.5f, 1.0f};
    const engine::Vec2 topLeft{0.0f, 1.0f};
    const engine::Vec2 topRight{1.0f, 1.0f};
    const engine::Vec2 bottomRight{1.0f, 0.0f};
    const engine::Vec2 bottomLeft{0.0f, 0.0f};

    // Top bar.
    engine::Image& bar =
        DialogTemplates::AddImage(root, "TopBar", MineArt::kHudBar, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The bar was added with zero position and size because its real placement is set here. With
    // anchor and pivot both at the top centre, position zero puts its upper edge on the canvas
    // edge and the 190 units of height hang down; a centred pivot would push 95 of them off the
    // top.
    auto* barRect = bar.GetGameObject().GetComponent<engine::RectTransform>();
    barRect->SetAnchors(top, top);
    barRect->pivot = {0.5f, 1.0f};
    barRect->anchoredPosition = {0.0f, 0.0f};
    barRect->sizeDelta = {1080.0f, 190.0f};
    bar.type = engine::Image::Type::Sliced;
    bar.SetBorder({40.0f, 40.0f, 40.0f, 40.0f});
    // The children below are laid out by hand. Taking positions as centres, the bar runs from -540
    // to 540, the cash slot from -530 to -70, the income panel from -10 to 250 and the gem panel
    // from 260 to 520. Widening one panel therefore means moving its neighbour.
    engine::GameObject& barObject = bar.GetGameObject();
    // The cash slot holds the cash icon at its left end, the amount and the currency name.
    Slot(barObject, "CashPanel", MineArt::kHudCashPanel, {-300.0f, -25.0f}, {460.0f, 110.0f},
         {50.0f, 40.0f, 50.0f, 40.0f});
    // The icon is a text, not an image, so the controller can change it like the other labels. It
    // spans -510 to -430, and the left-aligned amount starts right where it ends.
    engine::Text& cashIcon = HudText(barObject, "CashIcon", {-470.0f, -20.0f}, {80.0f, 80.0f}, 60.0f);
    controller.cashIconLabel = engine::Handle<engine::Text>(&cashIcon);
    engine::Text& cash =
        HudText(barObject, "Cash", {-250.0f, -10.0f}, {360.0f, 80.0f}, 64.0f, engine::TextAlignH::Left);
    controller.cashLabel = engine::Handle<engine::Text>(&cash);
    engine::Text& currency = HudText(barObject, "CurrencyName", {-250.0f, -60.0f}, {360.0f, 40.0f}, 30.0f,
                                     engine::TextAlignH::Left);
    currency.color = kGold;
    controller.currencyNameLabel = engine::Handle<engine::Text>(&currency);

    // Panel, name and number share one holder, so switching off that object hides the whole
    // counter.
    engine::RectTransform& income =
        DialogTemplates::AddRect(barObject, "Income", {120.0f, -20.0f}, {300.0f, 120.0f});
    controller.incomeHolder = engine::Handle<engine::GameObject>(&income.GetGameObject());
    Slot(income.GetGameObject(), "Panel", MineArt::kHudIncomePanel, {0.0f, -15.0f}, {260.0f, 64.0f},
         {32.0f, 32.0f, 32.0f, 32.0f});
    engine::Text& idleName =
        HudText(income.GetGameObject(), "IdleName", {0.0f, 30.0f}, {420.0f, 40.0f}, 26.0f);
    idleName.color = kGold;
    controller.idleCurrencyNameLabel = engine::Handle<engine::Text>(&idleName);
    engine::Text& incomeText =
        HudText(income.GetGameObject(), "PerSecond", {0.0f, -15.0f}, {300.0f, 60.0f}, 46.0f);
    controller.incomeLabel = engine::Handle<engine::Text>(&incomeText);

    // Grouped like the income. Inside the holder the icon ends at -55, where the left-aligned
    // amount begins, so a longer number grows away from the icon.
    engine::RectTransform& gems =
        DialogTemplates::AddRect(barObject, "SuperCash", {390.0f, -20.0f}, {240.0f, 90.0f});
    controller.superCashHolder = engine::Handle<engine::GameObject>(&gems.GetGameObject());
    Slot(gems.GetGameObject(), "Panel", MineArt::kHudGemPanel, {0.0f, 0.0f}, {260.0f, 90.0f},
         {44.0f, 36.0f, 44.0f, 36.0f});
    DialogTemplates::AddImage(gems.GetGameObject(), "Icon", "Images/UI/Icons/button_cash", {-90.0f, 0.0f},
                              {70.0f, 70.0f});
    engine::Text& gemText = HudText(gems.GetGameObject(), "Amount", {30.0f, 0.0f}, {170.0f, 70.0f}, 48.0f,
                                    engine::TextAlignH::Left);
    controller.superCashLabel = engine::Handle<engine::Text>(&gemText);

    // The mine badge under the bar: the mine's name and prestige count (a second mine owned).
    engine::RectTransform& badgeHolder = Place(root, "MineBadge", top, {0.0f, -240.0f}, {420.0f, 110.0f});
    controller.prestigeBadgeHolder = engine::Handle<engine::GameObject>(&badgeHolder.GetGameObject());
    auto& badgeImage = badgeHolder.GetGameObject().AddComponent<engine::Image>();
    badgeImage.SetSprite(MineArt::kHudMineBadge);
    badgeImage.type = engine::Image::Type::Sliced;
    badgeImage.SetBorder({60.0f, 40.0f, 60.0f, 40.0f});
    // The button sits on the holder itself, so the whole badge is one button rather than just its
    // texts.
    auto& badge = badgeHolder.GetGameObject().AddComponent<GameButton>();
    controller.prestigeBadgeButton = engine::Handle<GameButton>(&badge);
    engine::Text& name =
        HudText(badgeHolder.GetGameObject(), "MineName", {-30.0f, 0.0f}, {340.0f, 60.0f}, 38.0f);
    controller.mineNameLabel = engine::Handle<engine::Text>(&name);
    engine::Text& prestige =
        HudText(badgeHolder.GetGameObject(), "PrestigeCount", {170.0f, 0.0f}, {70.0f, 60.0f}, 38.0f);
    prestige.color = kGold;
    controller.prestigeCountLabel = engine::Handle<engine::Text>(&prestige);

    // HUD buttons down the right.
    auto rightButton = [&](const char* name, int row, const char* icon) -> GameButton& {
        // Rows count down from the top: row 0 is at -300, row 1 at -460 and row 4 at -940.
        const float y = -(kFirstButtonY + kButtonStep * static_cast<float>(row));
        // kButtonX is measured from the left of a 1080 wide layout, while the anchor is the right
        // edge, so 990 becomes -90. On a wider canvas the column stays 90 units from the right
        // edge.
        return HudButton<GameButton>(root, name, topRight, {kButtonX - 1080.0f, y}, icon, false);
    };
    controller.settingsButton =
        engine::Handle<GameButton>(&rightButton("SettingsButton", 0, MineArt::kHudSettings));
    controller.overviewButton =
        engine::Handle<GameButton>(&rightButton("OverviewButton", 1, MineArt::kHudOverview));
    controller.shopButton = engine::Handle<GameButton>(&rightButton("ShopButton", 2, MineArt::kHudShop));
    controller.worldMapButton =
        engine::Handle<GameButton>(&rightButton("WorldMapButton", 3, MineArt::kHudWorldMap));
    controller.adBoostButton =
        engine::Handle<GameButton>(&rightButton("AdBoostButton", 4, MineArt::kHudAdBoost));

    // Side buttons down the left, with their turning glow.
    auto sideButton = [&](const char* name, int row, const char* icon) -> RotatingGlowButton& {
        // Row 0 is at -780, level with row 3 of the right column (300 + 3 * 160), and row 3 is at
        // -1260.
        const float y = -(kFirstSideButtonY + kButtonStep * static_cast<float>(row));
        // Mirrors the right column: 1080 - 990 puts the centres 90 units from the left edge.
        return HudButton<RotatingGlowButton>(root, name, topLeft, {1080.0f - kButtonX, y}, icon, true);
    };
    controller.dailyRewardButton =
        engine::Handle<RotatingGlowButton>(&sideButton("DailyRewardButton", 0, MineArt::kHudDaily));
    controller.prestigeShortcutButton =
        engine::Handle<RotatingGlowButton>(&sideButton("PrestigeButton", 1, MineArt::kHudPrestige));
    // Kept in a reference because the done badge is added as its child and so moves and hides with
    // the button.
    RotatingGlowButton& expedition = sideButton("ExpeditionButton", 2, MineArt::kHudExpedition);
    controller.expeditionButton = engine::Handle<RotatingGlowButton>(&expedition);
    engine::Image& done = DialogTemplates::AddImage(
        expedition.GetGameObject(), "Done", DialogTemplates::kBadgeSprite, {50.0f, 50.0f}, {50.0f, 50.0f});
    controller.expeditionDoneBadge = engine::Handle<engine::GameObject>(&done.GetGameObject());
    controller.laboratoryButton =
        engine::Handle<RotatingGlowButton>(&sideButton("LaboratoryButton", 3, MineArt::kHudLaboratory));

    // Scroll buttons at the bottom right, the rate button at the bottom left.
    engine::RectTransform& scroll =
        Place(root, "ScrollButtons", bottomRight, {-90.0f, 300.0f}, {140.0f, 320.0f});
    // The controller gets the group as well as the two buttons, so it can hide both at once.
    controller.scrollButtonsGroup = engine::Handle<engine::GameObject>(&scroll.GetGameObject());
    // Centres at 80 and -80 with a size of 140 leave a gap of 20 between the buttons and fit the
    // holder's height of 320.
    controller.scrollTopButton = engine::Handle<GameButton>(&HudButton<GameButton>(
        scroll.GetGameObject(), "ScrollTop", {0.5f, 0.5f}, {0.0f, 80.0f}, MineArt::kHudScrollTop, false));
    controller.scrollBottomButton = engine::Handle<GameButton>(
        &HudButton<GameButton>(scroll.GetGameObject(), "ScrollBottom", {0.5f, 0.5f}, {0.0f, -80.0f},
                               MineArt::kHudScrollBottom, false));
    GameButton& rate =
        HudButton<GameButton>(root, "RateButton", bottomLeft, {90.0f, 150.0f}, MineArt::kHudRate, false);
    // The action is stored in the very button it refers to, so the reference lasts as long as the
    // button does. The world is asked for at the click, not while building.
    rate.clickAction = [&rate] { MineHooks::OpenRatePanel(rate.GetWorld()); };
    // The controller receives the object rather than the button, which is enough to show or hide
    // it.
    controller.rateButton = engine::Handle<engine::GameObject>(&rate.GetGameObject());
}

}  // namespace deadrock
