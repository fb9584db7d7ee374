/*
 * Answers interface hit tests by raycasting through the world's event system, and sets or parses
 * colours. The class keeps no state. The pointer tests differ in where the screen point comes
 * from, and report false when there is no event system to ask.
 */
#include "ui/widgets/UIHelpers.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace deadrock {

bool UIHelpers::IsPointerOverUI() {
    engine::World* world = engine::World::Current();
    return world != nullptr && IsPointerOverUI(*world);
}

bool UIHelpers::IsPointerOverUI(engine::World& world) {
    engine::EventSystem* events = world.FindSystem<engine::EventSystem>();
    if (events == nullptr) {
        return false;
    }
    engine::Vec2 position;
    // A finger takes precedence over the mouse, whose pointer id is -1; with several touches only
    // the first in the list is tested.
    if (!events->Touches().empty()) {
        position = events->Touches().front().position;
    } else if (!events->PointerPosition(-1, position)) {
        return false;
    }
    return !events->RaycastAll(position).empty();
}

bool UIHelpers::IsPointerOverUIAt(engine::World& world, engine::Vec2 screenPoint) {
    engine::EventSystem* events = world.FindSystem<engine::EventSystem>();
    return events != nullptr && !events->RaycastAll(screenPoint).empty();
}

void UIHelpers::SetAffordableColor(engine::Text* text, bool affordable) {
    if (text != nullptr) {
        text->color = affordable ? engine::Color::White() : kUnaffordableColor;
    }
}

void UIHelpers::SetSelectedColor(engine::Text* text, bool selected) {
    if (text != nullptr) {
        text->color = selected ? kSelectedColor : engine::Color::White();
    }
}

engine::Color UIHelpers::ParseHtmlColor(std::string_view html) {
    // The short forms double each digit; the engine's parser knows the long ones and the names.
    std::string expanded;
    // The '#' check keeps four- and five-letter colour names out. "#F80" becomes "#FF8800", and
    // "#F808" becomes "#FF880088".
    if ((html.size() == 4 || html.size() == 5) && html.front() == '#') {
        expanded = "#";
        for (char digit : html.substr(1)) {
            expanded += digit;
            expanded += digit;
        }
        // The view now points into expanded, which is declared outside this block so that it is
        // still alive for the parse.
        html = expanded;
    }
    return engine::Color::Parse(html).value_or(engine::Color::White());
}

}  // namespace deadrock
