/*
 * Builds the collect panel's row template and binds a row to one mine. Set writes what stays fixed
 * while the panel is open; the idle cash of other mines and the boost text are filled in by
 * MapCollectSidebar::Update.
 */
#include "progression/collect/MineListRow.h"

#include "core/data/DataManager.h"
#include "core/data/assets/SpriteTags.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/worldmap/WorldMapLayout.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

void MineListRow::BuildTemplate(engine::GameObject& root) {
    using L = WorldMapLayout;
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {L::kPanelWidth - 40.0f, L::kRowHeight};
    auto& row = root.AddComponent<MineListRow>();
    // Shared setup for the four labels; wrapping is off so that a long name or number stays on one
    // line.
    auto text = [&](const char* name, engine::Vec2 at, engine::Vec2 size, float font,
                    engine::TextAlignH align) {
        engine::Text& t = DialogTemplates::AddText(root, name, at, size, font);
        t.alignH = align;
        t.wrap = false;
        return engine::Handle<engine::Text>(&t);
    };
    row.mineIconLabel =
        text("MineIcon", {-290.0f, 0.0f}, {110.0f, 110.0f}, 80.0f, engine::TextAlignH::Center);
    row.captionLabel = text("Caption", {40.0f, 40.0f}, {520.0f, 44.0f}, 32.0f, engine::TextAlignH::Left);
    row.idleCashLabel = text("IdleCash", {40.0f, 0.0f}, {520.0f, 50.0f}, 40.0f, engine::TextAlignH::Left);
    row.boostLabel = text("Boost", {40.0f, -42.0f}, {520.0f, 40.0f}, 30.0f, engine::TextAlignH::Left);
    // Half the row height down, then back up by 3, half of the line's own height of 6: a row
    // height of 160 would give -77.
    engine::Image& line =
        DialogTemplates::AddImage(root, "Separator", "Images/UI/Worldmap/wm_separator",
                                  {0.0f, -L::kRowHeight * 0.5f + 3.0f}, {L::kPanelWidth - 80.0f, 6.0f});
    row.separator = engine::Handle<engine::GameObject>(&line.GetGameObject());
}

void MineListRow::Set(int32_t continentIndex, int32_t mineIndex) {
    continent = continentIndex;
    mine = mineIndex;
    const SavegameData& save = DataManager::Instance().savegame;
    if (engine::Text* icon = mineIconLabel.Get()) {
        icon->SetText(SpriteTags::MineralTag(continent, mine));
    }
    // Both numbers must match, because mine numbers repeat: mine 2 exists in continent 0 and again
    // in continent 1.
    isCurrent = continent == save.CurrentContinent() && mine == save.CurrentMineIndex();
    if (engine::Text* caption = captionLabel.Get()) {
        caption->SetText(GameTexts::RegionName(continent, mine));
        // Set both ways, since a reused row may have stood for the current mine before.
        caption->GetGameObject().SetActive(!isCurrent);
    }
    if (engine::Text* idle = idleCashLabel.Get(); idle != nullptr && isCurrent) {
        idle->SetText("Current Mine");
    }
}

}  // namespace deadrock
