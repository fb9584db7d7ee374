/*
 * Draws one reward slot of an expedition card, either covered or showing a single item. The card
 * sets its own handle on the slot first, then calls SetRevealed, and calls ShowItem for the slot
 * that is open. ShowItem looks the item up by id, switches on the parts its type needs and fills
 * them; the gem amount comes from the owning card's rarity and not from the item row.
 */
#include "progression/expedition/ExpeditionItemComponent.h"

#include "core/data/DataManager.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/io/Log.h"
#include "engine/ui/RectTransform.h"
#include "progression/expedition/ExpeditionComponent.h"
#include "progression/expedition/ExpeditionManager.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/IconCatalog.h"

namespace deadrock {

namespace {

// The box is 40 wider than the slot and does not wrap, so a longer amount may reach past the frame
// but stays on one line.
engine::Handle<engine::Text> SlotText(engine::GameObject& parent, const char* name, engine::Vec2 at,
                                      float font) {
    engine::Text& text =
        DialogTemplates::AddText(parent, name, at, {ExpeditionItemComponent::kSize + 40.0f, 40.0f}, font);
    text.color = engine::Color::White();
    text.bold = true;
    text.outlineWidth = 3.0f;
    text.outlineColor = DialogTemplates::kInk;
    text.wrap = false;
    return engine::Handle<engine::Text>(&text);
}

void Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

}  // namespace

// The content and the cover are separate children of the root, so SetRevealed can switch one
// without the other; the frame belongs to neither and stays visible.
void ExpeditionItemComponent::BuildTemplate(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kSize, kSize};
    auto& slot = root.AddComponent<ExpeditionItemComponent>();
    DialogTemplates::AddImage(root, "Frame", "Images/UI/Worldmap/wm_slot", {0.0f, 0.0f}, {kSize, kSize});
    engine::GameObject& inner =
        DialogTemplates::AddRect(root, "Content", {0.0f, 0.0f}, {kSize, kSize}).GetGameObject();
    slot.content = engine::Handle<engine::GameObject>(&inner);
    slot.slotIcon = engine::Handle<engine::Image>(
        &DialogTemplates::AddImage(inner, "Icon", kGemPicture, {0.0f, 8.0f}, {96.0f, 96.0f}));
    slot.slotIcon->preserveAspect = true;
    slot.cashIconText = SlotText(inner, "CashIcon", {0.0f, 16.0f}, 60.0f);
    slot.factorText = SlotText(inner, "Factor", {0.0f, 40.0f}, 28.0f);
    slot.amountText = SlotText(inner, "Amount", {0.0f, -48.0f}, 26.0f);
    // Shares its place with the amount text, which works because ShowItem does not show both for
    // the same type.
    slot.durationText = SlotText(inner, "Duration", {0.0f, -48.0f}, 26.0f);
    engine::Image& shade = DialogTemplates::AddImage(root, "Cover", "Images/UI/Worldmap/wm_slot_cover",
                                                     {0.0f, 0.0f}, {kSize, kSize});
    slot.cover = engine::Handle<engine::GameObject>(&shade.GetGameObject());
}

void ExpeditionItemComponent::SetRevealed(bool revealed) {
    if (engine::GameObject* shown = content.Get()) {
        shown->SetActive(revealed);
    }
    if (engine::GameObject* hidden = cover.Get()) {
        hidden->SetActive(!revealed);
    }
}

// An unknown id gives type -1, which hides all five parts and ends in the default case. The cases
// that read row are therefore reached only when it was found.
void ExpeditionItemComponent::ShowItem(int32_t id) {
    itemId = id;
    const ItemsEntity::Param* row = DataManager::Instance().FindItem(id);
    const int32_t type = row != nullptr ? row->type : -1;
    // Sets every part on each call, on or off, so a reused slot keeps nothing from its previous
    // item.
    Show(slotIcon.Get(), type == ItemsEntity::kGems || type == ItemsEntity::kIncomeBoost);
    Show(cashIconText.Get(), type == ItemsEntity::kInstantCash);
    Show(factorText.Get(), type == ItemsEntity::kIncomeBoost);
    Show(amountText.Get(), type == ItemsEntity::kGems || type == ItemsEntity::kInstantCash);
    Show(durationText.Get(), type == ItemsEntity::kIncomeBoost);
    switch (type) {
        case ItemsEntity::kGems: {
            const ExpeditionComponent* owner = card.Get();
            // The upper limit belongs to the expedition's rarity. A slot without a card falls back
            // to rarity 0, and a missing row shows 0.
            const ExpeditionEntity::Param* expedition =
                ExpeditionManager::RowOf(owner != nullptr ? owner->expedition.Rarity : 0);
            slotIcon->SetSprite(kGemPicture);
            amountText->SetText("Up to " +
                                BigNumberFormatter::FormatNumber(expedition ? expedition->cashMax : 0.0) +
                                " " + SpriteTags::SuperCashTag());
            break;
        }
        case ItemsEntity::kIncomeBoost: {
            // Drops any fraction, so a factor of 2 is written as "2x" and not with decimals; the
            // same whole number selects the icon.
            const auto factor = static_cast<int64_t>(row->incomeIncreaseFactor);
            slotIcon->SetSprite(IconCatalog::GetBoostIcon(factor, row->activateTime));
            durationText->SetText(SpriteTags::ClockTag() +
                                  BigNumberFormatter::FormatDuration(row->activateTime));
            factorText->SetText(std::to_string(factor) + "x" + SpriteTags::MultiplierTag());
            break;
        }
        case ItemsEntity::kInstantCash:
            // The cash reward is shown as a span of time, not as a sum of money.
            amountText->SetText(BigNumberFormatter::FormatDuration(row->instantCash));
            cashIconText->SetText(CurrentCashIcon());
            break;
        default:
            // The slot stays an empty frame for such an item, and the log names the id to look for
            // in the item data.
            engine::LogWarning("expedition slot {}: no item of a kind a slot shows", id);
            break;
    }
}

}  // namespace deadrock
