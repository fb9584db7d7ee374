/*
 * Passes the sign's title, price and affordable look on to its text and currency label; the label
 * holds the amount, so the sign keeps no copy of its own.
 */
#include "mine/shafts/NewShaftSign.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CurrencyLabel.h"

namespace deadrock {

void NewShaftSign::Awake() {
    WorldButton::Awake();
    if (engine::Text* title = titleText.Get()) {
        title->SetText(kTitle);
    }
}

void NewShaftSign::SetPrice(double amount, bool formatted) {
    if (CurrencyLabel* label = priceLabel.Get()) {
        label->SetAmount(amount, formatted, true);
    }
}

double NewShaftSign::GetPrice() const {
    CurrencyLabel* label = priceLabel.Get();
    // A sign without a label reads as price 0.
    return label != nullptr ? label->amount : 0.0;
}

void NewShaftSign::SetAffordable(bool affordable) {
    if (CurrencyLabel* label = priceLabel.Get()) {
        label->SetAffordable(affordable);
    }
}

}  // namespace deadrock
