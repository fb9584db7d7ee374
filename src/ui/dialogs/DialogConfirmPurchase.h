#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/tables/ItemsEntity.h"
#include "core/services/PurchaseMode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/dialogs/DialogBase.h"

namespace deadrock {

class GameButton;

// Asks the player to confirm a payment in gems before it is made, and doubles as a plain question dialog
// with a title, two lines of text and a picture. One action button, OK; the close button and the dimmed
// background close it without effect. The opener assigns onConfirm right after one of the show
// operations; OK closes the dialog first and then runs it, once.
class DialogConfirmPurchase : public DialogBase {
public:
    static constexpr std::string_view kTemplatePath = "Prefabs/Dialog/DialogConfirmPurchase";
    static constexpr const char* kTitle = "Confirm Purchase";
    static constexpr const char* kOkCaption = "OK";
    static constexpr const char* kGemPicture = "Images/UI/Purchase/super cash";
    static constexpr const char* kShaftPicture = "Images/UI/Purchase/Shaft";
    static constexpr const char* kCashPicture = "Images/UI/Purchase/cash";
    static constexpr const char* kBarrierPicture = "Images/UI/Icons/bolt";
    static constexpr float kShopItemSpacing = 20.0f;

    // What the dialog reads of a skill-shop row.
    class SkillPointOffer {
    public:
        virtual ~SkillPointOffer() = default;
        // The rich-text icon of the points on sale.
        virtual std::string SkillPointIconText() const = 0;
        virtual bool IsTenPointRow() const = 0;
    };

    engine::Handle<engine::VerticalLayoutGroup> contentLayout;
    engine::Handle<engine::Image> mainImage;
    engine::Handle<engine::Image> barrierImage;
    engine::Handle<GameButton> okButton;
    engine::Handle<engine::Text> cashIconText;
    engine::Handle<engine::Text> skillPointText;
    engine::Handle<engine::GameObject> tenTimesBadge;
    engine::Handle<engine::Text> detailText;
    engine::Handle<engine::Text> promptText;
    std::function<void()> onConfirm;

    // The template's builder: the frame, the picture area, the two texts and the OK button.
    static void BuildTemplate(engine::GameObject& root);

    // Shows and fills the dialog for a gem payment. `item` matters for ShopItem only, `skillShopEntry`
    // (a component that is a SkillPointOffer) for SkillPoints only. Clears onConfirm.
    void ShowPurchase(double price, PurchaseMode mode, const ItemsEntity::Param* item,
                      engine::Handle<engine::Component> skillShopEntry = {});
    // Shows and fills the dialog as a plain question. Clears onConfirm.
    void ShowMessage(const std::string& title, const std::string& detail, const std::string& prompt,
                     const std::string& imagePath, float imageScale);
    // The OK handler: closes, then runs onConfirm once. A gem payment the balance no longer covers runs
    // nothing and opens the not-enough-gems dialog instead.
    void Confirm();

    // The price of the payment being asked for; nothing for a plain question.
    std::optional<double> PendingPrice() const { return pendingPrice_; }

    // The detail line of an income boost: factor and the boost's duration behind the clock icon.
    static std::string IncomeBoostDetail(double factor, int64_t seconds);

protected:
    void Awake() override;

private:
    void SetShown(engine::Component* part, bool shown);
    void SetMainPicture(std::string_view path);

    std::optional<double> pendingPrice_;
};

}  // namespace deadrock
