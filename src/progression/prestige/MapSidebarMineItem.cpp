/*
 * One tappable row of the prestige panel. The panel creates it from the template and calls Set to
 * bind it to a mine; after that Update reads the saved mine each frame and rewrites the texts, so
 * income and prestige level stay current without any notification. A tap opens the prestige dialog
 * for the mine bound at that moment.
 */
#include "progression/prestige/MapSidebarMineItem.h"

#include "core/data/DataManager.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/worldmap/WorldMapLayout.h"
#include "ui/dialogs/DialogTemplates.h"

namespace deadrock {

void MapSidebarMineItem::BuildTemplate(engine::GameObject& root) {
    using L = WorldMapLayout;
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {L::kPanelWidth - 40.0f, L::kRowHeight};
    // The invisible image spans the whole row and gives the button its touch area, so a tap
    // between the texts counts too.
    auto& hit = root.AddComponent<engine::Image>();
    hit.color = engine::Color::Clear();
    auto& item = root.AddComponent<MapSidebarMineItem>();
    item.button = engine::Handle<GameButton>(&root.AddComponent<GameButton>());
    auto text = [&](const char* name, engine::Vec2 at, engine::Vec2 size, float font,
                    engine::TextAlignH align) {
        engine::Text& t = DialogTemplates::AddText(root, name, at, size, font);
        t.alignH = align;
        // Without wrapping, a long number stays on one line instead of breaking into the text
        // below.
        t.wrap = false;
        return engine::Handle<engine::Text>(&t);
    };
    item.mineIconLabel =
        text("MineIcon", {-290.0f, 0.0f}, {110.0f, 110.0f}, 80.0f, engine::TextAlignH::Center);
    item.prestigeCountLabel =
        text("PrestigeCount", {-240.0f, -40.0f}, {60.0f, 44.0f}, 34.0f, engine::TextAlignH::Center);
    item.idleCaptionLabel =
        text("IdleCaption", {-20.0f, 30.0f}, {340.0f, 40.0f}, 30.0f, engine::TextAlignH::Left);
    item.idleRateLabel = text("IdleRate", {-20.0f, -20.0f}, {340.0f, 50.0f}, 40.0f, engine::TextAlignH::Left);
    item.multiplierLabel =
        text("Multiplier", {260.0f, 0.0f}, {180.0f, 60.0f}, 44.0f, engine::TextAlignH::Center);
    // With its centre 3 above the row's lower edge and a height of 6, the line ends flush with
    // that edge. The handle kept below lets the panel switch it off per row.
    engine::Image& line =
        DialogTemplates::AddImage(root, "Separator", "Images/UI/Worldmap/wm_separator",
                                  {0.0f, -L::kRowHeight * 0.5f + 3.0f}, {L::kPanelWidth - 80.0f, 6.0f});
    item.separator = engine::Handle<engine::GameObject>(&line.GetGameObject());
}

void MapSidebarMineItem::Awake() {
    WorldMapBehaviour::Awake();
    if (GameButton* tap = button.Get()) {
        engine::Handle<MapSidebarMineItem> self(this);
        tap->clickAction = [self] {
            if (MapSidebarMineItem* item = self.Get()) {
                // Continent and mine are read at the time of the tap, not captured, because the
                // panel reuses rows and may have bound this one to another mine since Awake.
                OpenPrestigeForMine(item->continent, item->mine);
            }
        };
    }
}

// Only the icon is written here, as it depends on nothing but the indices; the other texts follow
// in Update.
void MapSidebarMineItem::Set(int32_t continentIndex, int32_t mineIndex) {
    continent = continentIndex;
    mine = mineIndex;
    if (engine::Text* icon = mineIconLabel.Get()) {
        icon->SetText(SpriteTags::MineralTag(continent, mine));
    }
    // The panel hides surplus rows, so a reused one has to be switched on again.
    GetGameObject().SetActive(true);
}

void MapSidebarMineItem::Update() {
    WorldMapBehaviour::Update();
    const int32_t g = GlobalMineIndex(continent, mine);
    const SavegameData& save = DataManager::Instance().savegame;
    // A row whose indices match no saved mine keeps its last texts.
    if (g < 0 || static_cast<size_t>(g) >= save.mines.size()) {
        return;
    }
    const MineSavegame& m = save.mines[static_cast<size_t>(g)];
    if (engine::Text* rate = idleRateLabel.Get()) {
        rate->SetText(BigNumberFormatter::FormatNumber(m.IdleCash) + "/s");
    }
    if (engine::Text* count = prestigeCountLabel.Get()) {
        // A mine never prestiged shows no number at all instead of a 0.
        count->SetText(m.PrestigeCount > 0 ? std::to_string(m.PrestigeCount) : std::string());
    }
    if (engine::Text* caption = idleCaptionLabel.Get()) {
        caption->SetText("Idle " + CurrencyName(static_cast<Continent>(continent)));
    }
    if (engine::Text* multiplier = multiplierLabel.Get()) {
        // The same call with -1 fills the current multiplier in the prestige dialog, so row and
        // dialog show the same factor.
        multiplier->SetText(BigNumberFormatter::FormatDecimal(PrestigeIncomeFactor(g, -1)) + "x");
    }
}

}  // namespace deadrock
