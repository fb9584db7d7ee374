/*
 * Builds and runs the dialog that sells one manager. Show takes the manager's value, name and
 * table row, fills the labels and stores the value; the sell button later hands half of that
 * stored value to Sell. Sell pays into the current cash, shows a toast, runs onSold and closes, in
 * that order. The price label and the payment both use kSellShare, so the figure shown is the sum
 * paid.
 */
#include "mine/managers/DialogManagerSell.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"
#include "ui/style/IconCatalog.h"
#include "ui/widgets/CurrencyLabel.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

// Both arrays are indexed by rarity minus one, so rarity 1 gives Junior and 3 gives Executive.
// Their length must match the range check in Show.
constexpr std::array<const char*, 3> kRankNames{"Junior", "Senior", "Executive"};
constexpr std::array<engine::Color, 3> kRankColors{engine::Color::FromBytes(0xFF, 0x99, 0x2B),
                                                   engine::Color::FromBytes(0xFF, 0x50, 0x44),
                                                   engine::Color::FromBytes(0x21, 0xC8, 0xFF)};

}  // namespace

void DialogManagerSell::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogManagerSell>();
    DialogTemplates::FrameStyle style;
    style.windowSize = {900.0f, 1000.0f};
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root, style);
    engine::GameObject& content = *frame.content;
    dialog.avatarImage = &DialogTemplates::AddImage(content, "Avatar", "", {0.0f, 210.0f}, {240.0f, 240.0f});
    engine::Text& name = DialogTemplates::AddText(content, "Name", {0.0f, 50.0f}, {760.0f, 64.0f}, 46.0f);
    name.bold = true;
    name.color = DialogTemplates::kInk;
    dialog.nameLabel = &name;
    dialog.rarityLabel = &DialogTemplates::AddText(content, "Rarity", {0.0f, -15.0f}, {760.0f, 56.0f}, 40.0f);
    dialog.effectLabel = &DialogTemplates::AddText(content, "Effect", {0.0f, -80.0f}, {760.0f, 56.0f}, 40.0f);
    engine::Text& price = DialogTemplates::AddText(content, "Price", {0.0f, -160.0f}, {760.0f, 64.0f}, 48.0f);
    price.bold = true;
    dialog.priceLabel = &price.GetGameObject().AddComponent<CurrencyLabel>();
    dialog.sellButton =
        &DialogTemplates::AddButton(content, "SellButton", DialogTemplates::kGreenButtonSprite, "Sell",
                                    {0.0f, -290.0f}, {380.0f, 120.0f});
}

// Below 1 the value is the factor left after a reduction: 0.75 gives round(0.25 * 100) = 25. From
// 1 up it passes unchanged, so 2.5 stays 2.5.
double DialogManagerSell::SellEffectValue(double multiValue) {
    return multiValue < 1.0 ? std::round((1.0 - multiValue) * 100.0) : multiValue;
}

void DialogManagerSell::Start() {
    DialogBase::Start();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(kTitle);
    }
    if (GameButton* sell = sellButton.Get()) {
        // The value is read at the click, not captured here, so the button pays for whatever Show
        // stored last.
        sell->clickAction = [self = engine::Handle<DialogManagerSell>(this)] {
            if (DialogManagerSell* dialog = self.Get()) {
                dialog->Sell(dialog->value * kSellShare);
            }
        };
    }
}

void DialogManagerSell::Show(double managerValue, const std::string& name, const ManagerEntity::Param& row) {
    DialogBase::Show();
    // NaN, infinite and negative values become 0, so the price and the payment start from a finite
    // number.
    value = std::isfinite(managerValue) && managerValue > 0.0 ? managerValue : 0.0;
    if (CurrencyLabel* price = priceLabel.Get()) {
        price->SetResourceType(CurrentCashType());
        price->SetAmount(value * kSellShare);
    }
    if (engine::Text* label = nameLabel.Get()) {
        label->SetText(name);
    }
    // A rarity outside 1 to 3 would index past the rank arrays; the label then keeps its present
    // text and color.
    if (engine::Text* label = rarityLabel.Get(); label != nullptr && row.rarity >= 1 && row.rarity <= 3) {
        label->SetText(kRankNames[static_cast<size_t>(row.rarity - 1)]);
        label->color = kRankColors[static_cast<size_t>(row.rarity - 1)];
    }
    if (engine::Image* avatar = avatarImage.Get()) {
        const std::string_view path = IconCatalog::GetAreaManagerAvatar(row.positionInArea, row.rarity);
        if (!path.empty()) {
            avatar->SetSprite(path);
        }
    }
    if (engine::Text* label = effectLabel.Get()) {
        // The effect's category is used directly as the index of the format, so the order of the
        // formats must follow the category values.
        const auto group = static_cast<size_t>(IconCatalog::GetEffectCategory(row.effect));
        label->SetText(fmt::format(fmt::runtime(GameTexts::ManagerEffectFormats()[group]),
                                   BigNumberFormatter::FormatNumber(SellEffectValue(row.multiValue))));
    }
}

void DialogManagerSell::Sell(double amount) {
    if (!std::isfinite(amount) || amount < 0.0) {
        amount = 0.0;
    }
    AddCurrentCash(amount);
    ShowToast(fmt::format("Sell Manager For {} {}",
                          SpriteTags::ResourceTag(static_cast<int32_t>(CurrentCashType())),
                          BigNumberFormatter::FormatNumber(amount)));
    if (onSold) {
        // The callback is moved out and the member cleared before the call, so it runs once per
        // assignment, and a handler that sets onSold again does not have its new value wiped.
        const std::function<void()> sold = std::move(onSold);
        onSold = nullptr;
        sold();
    }
    Close();
}

}  // namespace deadrock
