#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/widgets/GameButton.h"

namespace deadrock {

// One line of the settings dialog: a caption and up to three buttons laid out by the template. Only the
// caption and the main button are driven by code; the other two are decoration where a row has them.
class SettingsOptionRow : public engine::Component {
public:
    engine::Handle<engine::Text> caption;
    engine::Handle<GameButton> mainButton;
    engine::Handle<GameButton> secondButton;
    engine::Handle<GameButton> thirdButton;
};

}  // namespace deadrock
