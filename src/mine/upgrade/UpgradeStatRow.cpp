/*
 * Builds one row of the upgrade dialog and redraws it from the figures passed in. BuildTemplate
 * lays out the panel, the icon and three texts and stores handles to them; SetStatKind then picks
 * icon and name, and Show fills in value and gain. Show remembers the last figures and switches,
 * so a caller may repeat it every frame. The handles are tested before use, and a part that is
 * gone is skipped.
 */
#include "mine/upgrade/UpgradeStatRow.h"

#include <string>

#include "core/data/assets/ThemePaths.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"
#include "ui/widgets/CurrencyLabel.h"

namespace deadrock {

namespace {

constexpr float kRowWidth = 840.0f;
constexpr float kRowHeight = 100.0f;

}  // namespace

void UpgradeStatRow::BuildTemplate(engine::GameObject& root) {
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {kRowWidth, kRowHeight};
    // The layout element repeats the size of the rect, so a layout group that sizes its children
    // by preference also arrives at 840 by 100.
    auto& element = root.AddComponent<engine::LayoutElement>();
    element.preferredWidth = kRowWidth;
    element.preferredHeight = kRowHeight;
    auto& panel = root.AddComponent<engine::Image>();
    panel.SetSprite("Images/UI/Common/panel");
    panel.type = engine::Image::Type::Sliced;
    panel.SetBorder({28.0f, 28.0f, 28.0f, 28.0f});
    panel.color = {0.42f, 0.3f, 0.22f, 1.0f};
    auto& row = root.AddComponent<UpgradeStatRow>();
    row.icon = &DialogTemplates::AddImage(root, "Icon", "", {-370.0f, 0.0f}, {84.0f, 84.0f});
    engine::Text& name = DialogTemplates::AddText(root, "Name", {-170.0f, 0.0f}, {300.0f, 60.0f}, 36.0f);
    name.alignH = engine::TextAlignH::Left;
    name.color = engine::Color::White();
    name.wrap = false;
    name.autoSize = true;
    name.autoSizeMin = 20.0f;
    row.nameText = &name;
    engine::Text& value = DialogTemplates::AddText(root, "Value", {95.0f, 0.0f}, {270.0f, 60.0f}, 36.0f);
    value.alignH = engine::TextAlignH::Right;
    value.wrap = false;
    value.color = engine::Color::White();
    row.valueLabel = &value.GetGameObject().AddComponent<CurrencyLabel>();
    engine::Text& after = DialogTemplates::AddText(root, "After", {350.0f, 0.0f}, {170.0f, 60.0f}, 34.0f);
    after.alignH = engine::TextAlignH::Left;
    after.wrap = false;
    after.autoSize = true;
    after.autoSizeMin = 18.0f;
    after.color = engine::Color::FromBytes(0x7d, 0xe0, 0x5a);
    row.afterText = &after;
}

std::string_view UpgradeStatRow::IconPath(UpgradeStatKind kind) {
    const auto index = static_cast<size_t>(kind);
    // The table is read only after the bounds check; a kind beyond its end gives an empty path.
    return index < ThemePaths::UpgradeStatIcons.size() ? ThemePaths::UpgradeStatIcons[index]
                                                       : std::string_view();
}

void UpgradeStatRow::SetStatKind(UpgradeStatKind kind) {
    statKind = kind;
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(IconPath(kind));
    }
    const auto index = static_cast<size_t>(kind);
    // A kind without a name leaves the text as it was, although the icon has already been set.
    if (engine::Text* name = nameText.Get(); name != nullptr && index < GameTexts::StatNames().size()) {
        name->SetText(GameTexts::StatNames()[index]);
    }
}

void UpgradeStatRow::Show(double value, double gain, bool integer, bool withIcon, bool perSecond,
                          bool plusSign, bool showGain, bool bold, bool highlighted) {
    // Packs the seven switches into one number for a single comparison: integer and perSecond
    // alone give 1 + 4 = 5. The result lies between 0 and 127, so the initial shownFlags_ of -1
    // matches no call and the first one always draws.
    const int32_t flags = (integer ? 1 : 0) | (withIcon ? 2 : 0) | (perSecond ? 4 : 0) | (plusSign ? 8 : 0) |
                          (showGain ? 16 : 0) | (bold ? 32 : 0) | (highlighted ? 64 : 0);
    if (value == shownValue_ && gain == shownGain_ && flags == shownFlags_) {
        return;
    }
    // Mask 7 covers integer, withIcon and perSecond, the switches passed to SetAmount. Turning on
    // highlighted alone changes 5 to 69; 5 ^ 69 is 64, and 64 & 7 is 0, so the amount is not set
    // again.
    const bool relabel = value != shownValue_ || ((flags ^ shownFlags_) & 7) != 0;
    shownValue_ = value;
    shownGain_ = gain;
    shownFlags_ = flags;
    if (CurrencyLabel* label = valueLabel.Get()) {
        if (relabel) {
            label->SetAmount(value, !integer, withIcon, perSecond ? "/s" : "");
        }
        label->SetHighlighted(highlighted);
        if (engine::Text* text = label->GetTextComponent()) {
            text->bold = bold;
        }
    }
    if (engine::Text* after = afterText.Get()) {
        after->GetGameObject().SetActive(showGain);
        if (showGain) {
            // The cast drops the fraction, so an integer gain of 3.9 reads 3. A gain of 5 then
            // becomes +5 or 5/s by plusSign alone; perSecond affects just the value's suffix.
            const std::string figure =
                integer ? std::to_string(static_cast<int64_t>(gain)) : BigNumberFormatter::FormatNumber(gain);
            after->SetText(plusSign ? "+" + figure : figure + "/s");
        }
    }
}

}  // namespace deadrock
