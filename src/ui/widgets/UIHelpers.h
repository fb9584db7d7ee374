#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class Text;
class World;
}  // namespace engine

namespace deadrock {

// Small shared helpers of the interface: whether the pointer is over an interface element (world taps
// are ignored there), the text colours of affordable and selected states, and HTML colour strings.
class UIHelpers {
public:
    static constexpr engine::Color kUnaffordableColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kSelectedColor{1.0f, 0.92f, 0.016f, 1.0f};

    // True when the running world has an event system and an interface raycast at the current pointer
    // position (the first finger down, else the mouse) hits at least one element. False without an
    // event system or before the pointer was ever seen.
    static bool IsPointerOverUI();
    static bool IsPointerOverUI(engine::World& world);
    // The same test at a given screen point.
    static bool IsPointerOverUIAt(engine::World& world, engine::Vec2 screenPoint);

    // Opaque white when affordable, red otherwise. A null text is ignored.
    static void SetAffordableColor(engine::Text* text, bool affordable);
    // Yellow when selected, opaque white otherwise. A null text is ignored.
    static void SetSelectedColor(engine::Text* text, bool selected);

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; opaque white for anything else.
    static engine::Color ParseHtmlColor(std::string_view html);
};

}  // namespace deadrock
