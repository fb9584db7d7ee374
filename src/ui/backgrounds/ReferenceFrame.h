#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace deadrock {

// A box of the 1080 x 1920 reference screen inside a canvas, scaled uniformly to fit the screen and
// centred, so that art and layouts made for the reference keep their shape on every phone and tablet:
// on a taller screen the box keeps its size and the screen's extra height is left above and below it,
// on a wider one it shrinks to the screen's height and leaves bands at the sides. Screens built on it
// fill those bands by extending their background (AddBackground).
class ReferenceFrame : public engine::Component {
public:
    static constexpr float kWidth = 1080.0f;
    static constexpr float kHeight = 1920.0f;

    // The uniform scale that fits the reference box into a canvas of that size (canvas units).
    static float FitScale(engine::Vec2 canvasSize);

    // A new frame under `canvasRoot` (a canvas object), fitted at once.
    static ReferenceFrame& Create(engine::GameObject& canvasRoot, const char* name);

    // The background art over the whole frame, extended to the screen's edges: solid sky above and
    // ground below in the art's edge colours, mirrored copies of the art at the sides (the art meets
    // its mirror image seamlessly).
    static engine::Image& AddBackground(ReferenceFrame& frame, const char* sprite, engine::Color skyColor,
                                        engine::Color groundColor);

    // Places the frame for the canvas's current size; runs every frame so that a resized window follows.
    void Fit();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace deadrock
