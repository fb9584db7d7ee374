/*
 * Builds the confirmation dialog's template, fills it for a gem payment or a plain question, and
 * runs the opener's action when OK is pressed. ShowPurchase and ShowMessage share the same parts,
 * so each switches parts on or off again for its own use. pendingPrice_ tells the two apart later:
 * set, it makes Confirm check the balance first; empty, the action runs unchecked. Because both
 * show operations empty onConfirm, an action assigned before them is lost.
 */
#include "ui/dialogs/DialogConfirmPurchase.h"

#include "core/controller/GameController.h"
#include "core/data/assets/SpriteTags.h"
#include "core/data/format/BigNumberFormatter.h"
#include "engine/io/Log.h"
#include "engine/scene/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/dialogs/DialogTemplates.h"
#include "ui/style/GameTexts.h"
#include "ui/style/IconCatalog.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

namespace {

constexpr float kBodyWidth = 800.0f;

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position and would keep the loop from ending.
    if (from.empty()) {
        return text;
    }
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again and the loop ends.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

// ---- Template ----

void DialogConfirmPurchase::BuildTemplate(engine::GameObject& root) {
    auto& dialog = root.AddComponent<DialogConfirmPurchase>();
    const DialogTemplates::Frame frame = DialogTemplates::BuildFrame(root);
    engine::GameObject& content = *frame.content;

    engine::RectTransform& body =
        DialogTemplates::AddRect(content, "Body", {0.0f, -10.0f}, {kBodyWidth, 700.0f}, {0.5f, 1.0f});
    body.pivot = {0.5f, 1.0f};
    // The layout stacks the body's direct children: picture, detail and prompt. What lies inside
    // the picture area is placed by hand, so the alternatives can share the same spot.
    auto& layout = body.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    dialog.contentLayout = &layout;

    // The picture area: the main picture, or in its place the cash icons or the skill-point icon.
    engine::RectTransform& picture =
        DialogTemplates::AddRect(body.GetGameObject(), "Picture", {0.0f, 0.0f}, {kBodyWidth, 300.0f});
    engine::GameObject& area = picture.GetGameObject();
    dialog.mainImage =
        &DialogTemplates::AddImage(area, "MainImage", kCashPicture, {0.0f, 0.0f}, {240.0f, 200.0f});
    engine::Image& barrier =
        DialogTemplates::AddImage(area, "BarrierImage", kBarrierPicture, {150.0f, -80.0f}, {128.0f, 128.0f});
    barrier.GetGameObject().SetActive(false);
    dialog.barrierImage = &barrier;
    engine::Text& cashIcons =
        DialogTemplates::AddText(area, "CashIcons", {0.0f, 0.0f}, {kBodyWidth, 240.0f}, 150.0f);
    cashIcons.GetGameObject().SetActive(false);
    dialog.cashIconText = &cashIcons;
    engine::Text& skillPoint =
        DialogTemplates::AddText(area, "SkillPoint", {0.0f, 0.0f}, {kBodyWidth, 260.0f}, 200.0f);
    skillPoint.GetGameObject().SetActive(false);
    dialog.skillPointText = &skillPoint;
    engine::Image& badge = DialogTemplates::AddImage(area, "TenTimes", DialogTemplates::kBadgeSprite,
                                                     {110.0f, 90.0f}, {84.0f, 84.0f});
    engine::Text& badgeText =
        DialogTemplates::AddText(badge.GetGameObject(), "Label", {0.0f, 2.0f}, {84.0f, 84.0f}, 34.0f);
    badgeText.color = engine::Color::White();
    badgeText.bold = true;
    badgeText.outlineWidth = 4.0f;
    badgeText.outlineColor = DialogTemplates::kInk;
    badgeText.wrap = false;
    badgeText.SetText("x10");
    badge.GetGameObject().SetActive(false);
    dialog.tenTimesBadge = &badge.GetGameObject();

    engine::Text& detail =
        DialogTemplates::AddText(body.GetGameObject(), "Detail", {0.0f, 0.0f}, {kBodyWidth, 90.0f});
    detail.GetGameObject().SetActive(false);
    dialog.detailText = &detail;
    dialog.promptText =
        &DialogTemplates::AddText(body.GetGameObject(), "Prompt", {0.0f, 0.0f}, {kBodyWidth, 240.0f});

    dialog.okButton = &DialogTemplates::AddButton(content, "OkButton", DialogTemplates::kGreenButtonSprite,
                                                  kOkCaption, {0.0f, 90.0f}, {360.0f, 110.0f});
    // The caption carries the price: it shrinks to fit a long one.
    if (engine::Text* caption = dialog.okButton->LabelText()) {
        caption->wrap = false;
        caption->autoSize = true;
        caption->autoSizeMin = 28.0f;
        // Narrower than the 360-wide button, which leaves 60 units free at the ends; autoSize
        // shrinks the text no further than 28.
        caption->GetComponent<engine::RectTransform>()->sizeDelta.x = 300.0f;
    }
    // Anchored to the bottom edge of the content, while the body hangs from the top, so the two
    // keep to their own ends when the content's height changes.
    dialog.okButton->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 0.0f},
                                                                                       {0.5f, 0.0f});
}

// ---- Dialog ----

void DialogConfirmPurchase::Awake() {
    DialogBase::Awake();
    // Only OK is bound here; the base has already bound the close button and background to Close,
    // which leaves onConfirm unrun.
    if (GameButton* ok = okButton.Get()) {
        ok->clickAction = engine::WeakCallback(*this, &DialogConfirmPurchase::Confirm);
    }
}

void DialogConfirmPurchase::SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

void DialogConfirmPurchase::SetMainPicture(std::string_view path) {
    if (engine::Image* image = mainImage.Get()) {
        image->SetSprite(path);
    }
}

std::string DialogConfirmPurchase::IncomeBoostDetail(double factor, int64_t seconds) {
    // The price pattern, with the duration behind the clock instead of a price behind the gem.
    const std::string pattern =
        ReplaceAll(GameTexts::BuyIncomeBoostFormat(), SpriteTags::SuperCashTag(), SpriteTags::ClockTag());
    // The countdown form ends each part with a blank; in a sentence the last one is dropped.
    std::string duration = BigNumberFormatter::FormatDuration(seconds, false);
    while (!duration.empty() && duration.back() == ' ') {
        duration.pop_back();
    }
    return GameTexts::Format(pattern, factor, duration);
}

// Opens the dialog and clears the old payment, then switches the parts for the mode, then writes
// texts and picture. Parts whose handle is null are skipped.
void DialogConfirmPurchase::ShowPurchase(double price, PurchaseMode mode, const ItemsEntity::Param* item,
                                         engine::Handle<engine::Component> skillShopEntry) {
    Show();
    // A payment set up for an earlier opening must never run for this one.
    onConfirm = nullptr;
    pendingPrice_ = price;
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(kTitle);
    }
    // The button says what pressing it costs.
    if (GameButton* ok = okButton.Get()) {
        ok->SetLabel(GameTexts::Format("{0} {1}{2}", kOkCaption, SpriteTags::SuperCashTag(), price));
    }

    const bool shopItem = mode == PurchaseMode::ShopItem;
    // The item is read only when the mode is ShopItem, and null there leaves both flags false, so
    // the dereferences in the switch are reached with a non-null item only.
    const bool instantCash = shopItem && item != nullptr && item->type == ItemsEntity::kInstantCash;
    const bool incomeBoost = shopItem && item != nullptr && item->type == ItemsEntity::kIncomeBoost;
    const bool skillPoints = mode == PurchaseMode::SkillPoints;
    SetShown(barrierImage.Get(), mode == PurchaseMode::RemoveBarrier);
    SetShown(detailText.Get(), shopItem);
    SetShown(cashIconText.Get(), instantCash);
    SetShown(skillPointText.Get(), skillPoints);
    // A GameObject, not a Component, so SetShown cannot take it. Off at first for every mode; the
    // SkillPoints case turns it on for a ten-point row.
    if (engine::GameObject* badge = tenTimesBadge.Get()) {
        badge->SetActive(false);
    }
    // Cash icons and skill-point icon take the main picture's place. The two flags exclude each
    // other, because instant cash needs the ShopItem mode and skill points have their own, so no
    // more than one of the three is switched on.
    SetShown(mainImage.Get(), !instantCash && !skillPoints);
    if (engine::VerticalLayoutGroup* layout = contentLayout.Get()) {
        // With the detail line shown, 300 + 90 + 240 plus two gaps of 20 make 670, which fits the
        // body's 700.
        layout->spacing = shopItem ? kShopItemSpacing : 0.0f;
    }

    engine::Text* prompt = promptText.Get();
    engine::Text* detail = detailText.Get();
    auto setPrompt = [prompt](const std::string& text) {
        if (prompt != nullptr) {
            prompt->SetText(text);
        }
    };
    auto setDetail = [detail](const std::string& text) {
        if (detail != nullptr) {
            detail->SetText(text);
        }
    };

    switch (mode) {
        case PurchaseMode::UnlockShaft:
            SetMainPicture(kGemPicture);
            setPrompt(GameTexts::Format(GameTexts::UnlockShaftPrompt(), price));
            break;
        case PurchaseMode::RemoveBarrier:
            SetMainPicture(kShaftPicture);
            setPrompt(GameTexts::Format(GameTexts::RemoveBarrierPrompt(), price));
            break;
        case PurchaseMode::ShopItem:
            if (instantCash) {
                if (engine::Text* icons = cashIconText.Get()) {
                    icons->SetText(InstantCashIcons(item->instantCash));
                }
                setPrompt(GameTexts::Format(GameTexts::BuyInstantCashFormat(), price));
                setDetail(GameTexts::Format(
                    GameTexts::BuyFormat(),
                    BigNumberFormatter::FormatNumber(InstantCashForSeconds(item->instantCash)) + " " +
                        CurrentCashIcon()));
            } else if (incomeBoost) {
                const double factor = item->incomeIncreaseFactor;
                // The cast drops any fraction, so a factor of 2.5 looks up the icon for 2, while
                // the texts below are given the full 2.5.
                SetMainPicture(IconCatalog::GetBoostIcon(static_cast<int64_t>(factor), item->activateTime));
                setPrompt(GameTexts::Format(GameTexts::BuyIncomeBoostFormat(), factor, price));
                setDetail(IncomeBoostDetail(factor, item->activateTime));
            }
            break;
        case PurchaseMode::SkillPoints: {
            // The handle is only known to hold a component, hence the run-time cast. An empty
            // handle or a component that is no SkillPointOffer gives null, and the dialog then
            // asks about 1 point without an icon.
            const auto* offer = dynamic_cast<const SkillPointOffer*>(skillShopEntry.Get());
            if (offer == nullptr) {
                engine::LogWarning("skill-point purchase without a skill-shop row");
            }
            const std::string icon = offer != nullptr ? offer->SkillPointIconText() : std::string();
            const bool tenPoints = offer != nullptr && offer->IsTenPointRow();
            if (engine::Text* points = skillPointText.Get()) {
                points->SetText(icon);
            }
            if (engine::GameObject* badge = tenTimesBadge.Get()) {
                badge->SetActive(tenPoints);
            }
            setPrompt(
                GameTexts::Format(GameTexts::ConfirmBuyWithGems(), icon + (tenPoints ? "10" : "1"), price));
            break;
        }
        case PurchaseMode::PayAtOnce:
            break;
    }

    if (engine::Image* image = mainImage.Get()) {
        // Undoes the scaled size that ShowMessage may have left on the shared picture. Without a
        // sprite the old size stays.
        if (image->GetSprite() != nullptr) {
            image->SetNativeSize();
        }
        image->GetTransform().SetLocalScale(engine::Vector3::One());
    }
}

void DialogConfirmPurchase::ShowMessage(const std::string& title, const std::string& detail,
                                        const std::string& prompt, const std::string& imagePath,
                                        float imageScale) {
    Show();
    onConfirm = nullptr;
    // Empty means no payment, so Confirm skips the balance check even if the last opening was a
    // purchase.
    pendingPrice_.reset();
    if (DialogFrame* frame = GetFrame()) {
        frame->SetTitle(title);
    }
    if (GameButton* ok = okButton.Get()) {
        ok->SetLabel(kOkCaption);
    }
    SetShown(barrierImage.Get(), false);
    if (engine::GameObject* badge = tenTimesBadge.Get()) {
        badge->SetActive(false);
    }
    SetShown(skillPointText.Get(), false);
    SetShown(cashIconText.Get(), false);
    if (engine::Text* text = detailText.Get()) {
        text->GetGameObject().SetActive(true);
        text->SetText(detail);
    }
    if (engine::Text* text = promptText.Get()) {
        text->SetText(prompt);
    }
    if (engine::Image* image = mainImage.Get()) {
        image->GetGameObject().SetActive(true);
        image->SetSprite(imagePath);
        // Sized from the picture itself, so repeated openings never compound the scale.
        if (image->GetSprite() != nullptr) {
            image->SetNativeSize();
            // SetNativeSize has to come first, because the factor multiplies the size it sets: a
            // native size of 200 x 100 with an imageScale of 0.5 ends up as 100 x 50 on each
            // opening.
            if (auto* rect = image->GetRectTransform()) {
                rect->sizeDelta = {rect->sizeDelta.x * imageScale, rect->sizeDelta.y * imageScale};
            }
        }
    }
}

void DialogConfirmPurchase::Confirm() {
    // Taken before anything runs, so that the action can run only once whatever it opens.
    std::function<void()> action = std::move(onConfirm);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    onConfirm = nullptr;
    const std::optional<double> price = pendingPrice_;
    pendingPrice_.reset();
    // Closed before the action, because an action that opens this same dialog again would
    // otherwise be hidden by a Close that follows it.
    Close();
    // The balance is checked at this moment, not when the dialog opened: with a price of 50 and 40
    // gems left, the action is dropped. A plain question has no price and goes straight on.
    if (price.has_value() && !HasEnoughSuperCash(*price)) {
        // The gems went elsewhere while the dialog was open.
        if (DialogController* registry = controller.Get()) {
            registry->ShowNotEnoughSuperCash();
        }
        return;
    }
    // If the opener assigned nothing, OK merely closes the dialog.
    if (action) {
        action();
    }
}

}  // namespace deadrock
