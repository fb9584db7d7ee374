#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/RectF.h"
#include "engine/scene/Component.h"

namespace engine {
class DrawList;
class Font;
class RenderDevice;
class TextLayout;
}  // namespace engine

namespace deadrock {

// A debug aid: the smoothed frame time and rate, drawn in white along the bottom of the screen over
// everything else (an overlay pass of the world's render system, when there is one).
class FpsCounter : public engine::Component {
public:
    // Where the label goes on a screen of w x h pixels, and its font size.
    struct LabelBox {
        engine::RectF rect;
        int fontSize = 0;
    };
    static constexpr float kSmoothing = 0.1f;
    static constexpr int kOverlayOrder = 1000;

    // Seconds per frame, smoothed over the last frames; 0 before the first frame.
    float Smoothed() const { return smoothed_; }
    // "16.7 ms (60 fps)". Before any frame was measured the rate reads 0 rather than infinity.
    std::string Label() const;
    static std::string LabelFor(float smoothedSeconds);
    static LabelBox LabelBoxFor(int screenWidth, int screenHeight);

    // Adds the label to a frame being built / draws it straight onto the device.
    void AddLabel(engine::DrawList& list, engine::RenderDevice& device);
    void DrawLabel(engine::RenderDevice& device);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::optional<engine::TextLayout> BuildLayout(engine::RenderDevice& device, LabelBox& box);
    engine::Font* FontFor(engine::RenderDevice& device);

    float smoothed_ = 0.0f;
    std::shared_ptr<engine::Font> font_;
    uint64_t fontDevice_ = 0;  // the texture cache id of the device the font was made for
    bool fontMissing_ = false;
    uint64_t overlayId_ = 0;
};

}  // namespace deadrock
