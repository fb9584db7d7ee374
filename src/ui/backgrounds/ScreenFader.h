#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace deadrock {

// Draws one flat colour over the whole screen, above everything else, whose opacity moves on by
// fadeSpeed per second of drawing: it starts opaque and fades out unless BeginFade turns it round. The
// opacity advances on every overlay pass, so a frame drawn twice fades twice as far.
class ScreenFader : public engine::Component {
public:
    // The colour drawn over the screen; its own alpha is replaced by `alpha`.
    engine::Color fadeTexture = engine::Color::Black();
    float fadeSpeed = 0.5f;
    int drawDepth = -1000;
    float alpha = 1.0f;
    int fadeDirection = -1;

    // -1 fades out, +1 fades in; returns the speed so a caller can wait for the end of the fade.
    float BeginFade(int direction);
    // One overlay pass of `frameSeconds`: moves the opacity on and gives the colour to draw.
    engine::Color Pass(float frameSeconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t overlayId_ = 0;
};

}  // namespace deadrock
