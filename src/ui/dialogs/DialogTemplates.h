#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class World;
}  // namespace engine

namespace deadrock {

class DialogFrame;
class GameButton;

// Building blocks of the dialog templates ("Prefabs/Dialog/..."), which are C++ builders: the common
// window (dimmer, wooden window, title ribbon, close button, content box) and the small parts dialogs
// put in it, all in the art's reference sizes.
class DialogTemplates {
public:
    static constexpr const char* kWindowSprite = "Images/UI/Common/window";
    static constexpr const char* kHeaderSprite = "Images/UI/Common/header_ribbon";
    static constexpr const char* kDimSprite = "Images/UI/Common/dim";
    static constexpr const char* kCloseSprite = "Images/UI/Common/close_button";
    static constexpr const char* kGreenButtonSprite = "Images/UI/Common/button_green";
    static constexpr const char* kBadgeSprite = "Images/UI/Common/badge";

    // Text colours of the style sheet.
    static constexpr engine::Color kBodyTextColor = engine::Color::FromBytes(0x5a, 0x3a, 0x24);
    static constexpr engine::Color kInk = engine::Color::FromBytes(0x2b, 0x1d, 0x14);

    struct FrameStyle {
        engine::Vec2 windowSize{960.0f, 1100.0f};
        float windowY = 0.0f;  // the window's centre above the screen's centre
    };

    // What BuildFrame made.
    struct Frame {
        DialogFrame* frame = nullptr;
        engine::GameObject* window = nullptr;
        // The DialogContentBox: stretched over the window inside its border.
        engine::GameObject* content = nullptr;
    };

    // Registers a dialog template unless the world has one under that path (the features' registration
    // functions use it for their dialogs).
    static void Register(engine::World& world, std::string_view path,
                         std::function<void(engine::GameObject&)> builder);

    // Makes `root` a full-screen dialog root and builds the frame under it: "Frame" (the DialogFrame)
    // with "Background" (dimmer button), "Window" (with "Header"/"Title", "AltHeader", "Subtitle",
    // "Close" and "Content").
    static Frame BuildFrame(engine::GameObject& root, const FrameStyle& style);
    static Frame BuildFrame(engine::GameObject& root);

    // A child with a rect transform at a point of its parent (the centre by default).
    static engine::RectTransform& AddRect(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                          engine::Vec2 size, engine::Vec2 anchor = {0.5f, 0.5f});
    static engine::Image& AddImage(engine::GameObject& parent, std::string name, std::string_view sprite,
                                   engine::Vec2 position, engine::Vec2 size);
    // Body text on the parchment, centred.
    static engine::Text& AddText(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                 engine::Vec2 size, float fontSize = 44.0f);
    // A button with its picture and an outlined white label.
    static GameButton& AddButton(engine::GameObject& parent, std::string name, std::string_view sprite,
                                 const std::string& label, engine::Vec2 position,
                                 engine::Vec2 size = {300.0f, 110.0f});
};

}  // namespace deadrock
