/*
 * Switches one map pin between its locked, purchasable and owned looks and keeps the owned look's
 * text current. SetView and SetLockedView switch the parts that differ and record the view; Update
 * reads that record and rewrites the title for owned pins alone. The continent and the mine's
 * place in it both come from index, and the idle cash comes from the shared savegame.
 */
#include "progression/worldmap/WorldMapMinePin.h"

#include "core/data/DataManager.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "progression/worldmap/MapMineButton.h"
#include "progression/worldmap/WorldMapArt.h"
#include "ui/style/GameTexts.h"

namespace deadrock {

namespace {

// A handle that gives null is skipped, so a pin lacking a part can still change its view.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void ShowText(const engine::Handle<engine::Text>& text, bool shown) {
    if (engine::Text* target = text.Get()) {
        target->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void WorldMapMinePin::Awake() {
    WorldMapBehaviour::Awake();
    // A handle that is already set is kept; the children are searched only when it is empty. The
    // button then gets a handle back to this pin.
    if (mineButton.Get() == nullptr) {
        mineButton = GetGameObject().GetComponentInChildren<MapMineButton>(true);
    }
    if (MapMineButton* button = mineButton.Get()) {
        button->pin = engine::Handle<WorldMapMinePin>(this);
    }
}

std::string WorldMapMinePin::ZoneTitle() const {
    return GameTexts::RegionName(ContinentIndex(), MineIndex()) + " Zone";
}

void WorldMapMinePin::SetView(bool purchasable) {
    view_ = purchasable ? WorldMapRules::PinView::Purchasable : WorldMapRules::PinView::Owned;
    MapMineButton* button = mineButton.Get();
    SetNodePicture(WorldMapArt::kPinNode);
    if (button != nullptr) {
        Show(button->buyOverlay, purchasable);
        ShowText(button->lockLabel, false);
        ShowText(button->titleLabel, true);
        if (engine::Text* title = button->titleLabel.Get()) {
            const std::string tag = SpriteTags::MineralTag(ContinentIndex(), MineIndex());
            // An owned title written here lasts until the next Update, which replaces it with a
            // larger tag and the idle cash. A purchasable title stays as set here.
            title->SetText(purchasable ? ZoneTitle() : "<size=40>" + tag + "</size>\n" + ZoneTitle());
        }
    }
    Show(blur, purchasable);
    Show(mineral, true);
    Show(padlock, false);
}

void WorldMapMinePin::SetLockedView() {
    view_ = WorldMapRules::PinView::Locked;
    SetNodePicture(WorldMapArt::kPinLocked);
    if (MapMineButton* button = mineButton.Get()) {
        Show(button->buyOverlay, false);
        ShowText(button->lockLabel, true);
        ShowText(button->titleLabel, false);
    }
    Show(blur, false);
    Show(mineral, false);
    Show(padlock, true);
}

void WorldMapMinePin::SetNodePicture(const char* sprite) {
    MapMineButton* button = mineButton.Get();
    auto* image = button != nullptr ? button->GetGameObject().GetComponent<engine::Image>() : nullptr;
    // Setting a view again with the same picture leaves the image untouched.
    if (image != nullptr && image->SpritePath() != sprite) {
        image->SetSprite(sprite);
    }
}

void WorldMapMinePin::BringToFront() {
    GetGameObject().SetAsLastSibling();
}

void WorldMapMinePin::Update() {
    WorldMapBehaviour::Update();
    if (view_ != WorldMapRules::PinView::Owned) {
        return;
    }
    MapMineButton* button = mineButton.Get();
    engine::Text* title = button != nullptr ? button->titleLabel.Get() : nullptr;
    if (title == nullptr) {
        return;
    }
    const DataManager& hub = DataManager::Instance();
    std::string text = "<size=60>" + SpriteTags::MineralTag(ContinentIndex(), MineIndex()) + "</size>";
    // The current mine shows no idle cash. The cast turns a negative index into a huge number, so
    // one comparison guards both ends of the mines list.
    if (index != hub.savegame.currentMine && static_cast<size_t>(index) < hub.savegame.mines.size()) {
        const MineSavegame& mine = hub.savegame.mines[static_cast<size_t>(index)];
        const double idle =
            mine.CurrentIdleCashAt(engine::Clock::Current().NowTicks(), hub.savegame.isHavex2Income);
        if (idle > 0.0) {
            text += "\n" + CashIcon(static_cast<Continent>(ContinentIndex())) + " " +
                    BigNumberFormatter::FormatNumber(idle);
        }
    }
    text += "\n" + ZoneTitle();
    title->SetText(text);
}

}  // namespace deadrock
