#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace deadrock {

// Names the parts of a dialog's window, as the dialog's template lays them out: the full-screen dimmer
// behind the window (a button: tapping it closes the dialog), the window that pops in, its header
// pictures, title and close button. Any part may be missing; users test before use.
class DialogFrame : public engine::Component {
public:
    engine::Handle<engine::Button> background;
    engine::Handle<engine::GameObject> window;
    engine::Handle<engine::Image> windowImage;
    engine::Handle<engine::Image> headerImage;
    engine::Handle<engine::Image> altHeaderImage;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> subtitleText;
    engine::Handle<engine::Button> closeButton;

    // The dimmer whose colour the dialog animates: the background button's image.
    engine::Image* BackgroundImage() const;

    // Shows the header picture, hides the alternative one and writes the title.
    void SetTitle(const std::string& title);
};

}  // namespace deadrock
