#pragma once

#include "engine/scene/Handle.h"
#include "ui/widgets/WorldButton.h"

namespace engine {
class Text;
}

namespace deadrock {

class CurrencyLabel;

// The sign in a shaft that is not open yet: "New shaft" and a price; the shaft uses one for its cash
// price and one for its gem offer.
class NewShaftSign : public WorldButton {
public:
    static constexpr const char* kTitle = "New shaft";

    engine::Handle<engine::Text> titleText;
    engine::Handle<CurrencyLabel> priceLabel;

    void SetPrice(double amount, bool formatted);
    double GetPrice() const;
    void SetAffordable(bool affordable);

protected:
    void Awake() override;
};

}  // namespace deadrock
