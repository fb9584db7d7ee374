#pragma once

#include <functional>
#include <string>

#include "core/data/tables/ManagerEntity.h"
#include "engine/scene/Handle.h"
#include "ui/dialogs/DialogBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace deadrock {

class CurrencyLabel;
class GameButton;

// "Sell Manager?": the manager, its value and one sell button that pays half of it (a full refund would
// make hiring free: hire, sell, hire again at the same price). A sale pays, tells the managers dialog to
// delete the manager and closes; closing without a sale changes nothing.
class DialogManagerSell : public DialogBase {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Dialog/DialogManagerSell";
    static constexpr const char* kTitle = "Sell Manager?";
    static constexpr double kSellShare = 0.5;

    engine::Handle<CurrencyLabel> priceLabel;
    engine::Handle<engine::Text> nameLabel;
    engine::Handle<engine::Text> rarityLabel;
    engine::Handle<engine::Text> effectLabel;
    engine::Handle<engine::Image> avatarImage;
    engine::Handle<GameButton> sellButton;
    double value = 0.0;
    std::function<void()> onSold;

    static void BuildTemplate(engine::GameObject& root);
    // The effect figure without research: a reduction of v < 1 as whole percent (rounded), else v.
    static double SellEffectValue(double multiValue);

    void Show(double managerValue, const std::string& name, const ManagerEntity::Param& row);
    void Sell(double amount);

protected:
    void Start() override;
};

}  // namespace deadrock
