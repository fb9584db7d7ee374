#pragma once

#include <string_view>

#include "core/controller/GameBehaviour.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace deadrock {

// Puts the shine sweep on the first button among its children when it starts: the button's flash
// effect, made from its template when the button has none yet, drawn as a 300-unit-wide band of
// white at 80 % opacity.
class FlashHighlightButton : public GameBehaviour {
public:
    static constexpr std::string_view kFlashTemplate = "Prefabs/Effects/FlashEffect";
    // The name the template's copy carries (the last part of its path).
    static constexpr std::string_view kFlashObjectName = "FlashEffect";
    static constexpr float kFlashWidth = 300.0f;
    static constexpr float kFlashAlpha = 0.8f;

    // The flash effect object on or below the button, made from the template under the button when
    // there is none; nullptr when the template is unknown.
    static engine::GameObject* FlashEffectOf(engine::Button& button);

protected:
    void Start() override;
};

}  // namespace deadrock
