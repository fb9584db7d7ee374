#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CurrencyLabel.h"

namespace deadrock {

// Pairs an amount label with a plain text for the templates that show a value under a caption (the
// cards of the mine overview). It only holds the two; the owner fills them.
class EmptyCurrencyLabel : public engine::Component {
public:
    engine::Handle<CurrencyLabel> currencyLabel;
    engine::Handle<engine::Text> textLabel;
};

}  // namespace deadrock
