/*
 * Registers an overlay pass while enabled; each pass moves the opacity through Pass and fills the
 * device's screen rectangle with the result. BeginFade only changes the direction, so a fade
 * turned round midway continues from the opacity it had reached. overlayId_ ties OnEnable to
 * OnDisable, with 0 meaning that no pass is registered.
 */
#include "ui/backgrounds/ScreenFader.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Affine2D.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WeakCallback.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace deadrock {

float ScreenFader::BeginFade(int direction) {
    fadeDirection = direction;
    return fadeSpeed;
}

engine::Color ScreenFader::Pass(float frameSeconds) {
    // A NaN step would stick in alpha for good, since clamping does not remove it.
    const float step = std::isfinite(frameSeconds) ? frameSeconds : 0.0f;
    // At 0.5 per second a full fade takes two seconds; the clamp then holds the end value however
    // long the passes go on.
    alpha = std::clamp(alpha + static_cast<float>(fadeDirection) * fadeSpeed * step, 0.0f, 1.0f);
    engine::Color color = fadeTexture;
    color.a = alpha;
    return color;
}

void ScreenFader::OnEnable() {
    engine::RenderSystem* render = &GetWorld().System<engine::RenderSystem>();
    if (overlayId_ != 0) {
        return;
    }
    auto draw = [](ScreenFader& fader, engine::DrawList& list, engine::RenderDevice& device) {
        const engine::Color color = fader.Pass(fader.GetTime().DeltaTime());
        if (color.a <= 0.0f) {
            return;
        }
        list.AddRect(engine::SortKey{}, device.ScreenRect(), engine::Affine2D{}, color);
    };
    // Drawn last of the overlays: the highest order goes on top.
    overlayId_ = render->AddOverlayPass(engine::WeakCallback(*this, draw), -drawDepth);
}

void ScreenFader::OnDisable() {
    if (overlayId_ == 0) {
        return;
    }
    if (engine::RenderSystem* render = GetWorld().FindSystem<engine::RenderSystem>()) {
        render->RemoveOverlayPass(overlayId_);
    }
    overlayId_ = 0;
}

}  // namespace deadrock
