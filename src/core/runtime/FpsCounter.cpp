/*
 * Measures a smoothed frame time and shows it as a text label on the screen. Update feeds the
 * filter, while the overlay pass registered in OnEnable calls AddLabel, which lays the text out
 * afresh. AddLabel and DrawLabel share BuildLayout and the cached font.
 */
#include "core/runtime/FpsCounter.h"

#include <fmt/format.h>

#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Handle.h"
#include "engine/scene/WeakCallback.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextPainter.h"

namespace deadrock {

namespace {

// Above every sorting layer of the world and the interface.
constexpr engine::SortKey kLabelKey{127, 32767, {}};

}  // namespace

// For example, 0.02 gives "20.0 ms (50 fps)".
std::string FpsCounter::LabelFor(float smoothedSeconds) {
    const float fps = smoothedSeconds > 0.0f ? 1.0f / smoothedSeconds : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", smoothedSeconds * 1000.0f, fps);
}

std::string FpsCounter::Label() const {
    return LabelFor(smoothed_);
}

FpsCounter::LabelBox FpsCounter::LabelBoxFor(int screenWidth, int screenHeight) {
    // Two percent of the screen height in whole pixels: 21 for 1080, with the box starting at 1080
    // - 36 = 1044. Heights below 50 give 0, and BuildLayout then returns no layout.
    const int height = 2 * screenHeight / 100;
    LabelBox box;
    box.rect = engine::RectF{0.0f, static_cast<float>(screenHeight - screenHeight / 30),
                             static_cast<float>(screenWidth), static_cast<float>(height)};
    box.fontSize = height;
    return box;
}

// Each frame closes a tenth of the gap: from 0, steady 20 ms frames give 2 ms, then 3.8 ms.
// Unscaled time keeps game speed out of the reading.
void FpsCounter::Update() {
    // Averages frames, not seconds: a per-frame filter is what a frame-time readout wants.
    smoothed_ += (GetTime().UnscaledDeltaTime() - smoothed_) * kSmoothing;
}

void FpsCounter::OnEnable() {
    engine::RenderSystem* renderSystem = &GetWorld().System<engine::RenderSystem>();
    // A nonzero id means the pass is already registered; a second one would draw the label twice.
    if (overlayId_ != 0) {
        return;
    }
    overlayId_ =
        renderSystem->AddOverlayPass(engine::WeakCallback(*this, &FpsCounter::AddLabel), kOverlayOrder);
}

void FpsCounter::OnDisable() {
    if (overlayId_ == 0) {
        return;
    }
    // The id is cleared even when no render system is found, so the next OnEnable registers again.
    if (engine::RenderSystem* renderSystem = GetWorld().FindSystem<engine::RenderSystem>()) {
        renderSystem->RemoveOverlayPass(overlayId_);
    }
    overlayId_ = 0;
}

// The font belongs to one device, so a changed texture cache id discards it. fontMissing_ stops a
// failed load from being retried every frame.
engine::Font* FpsCounter::FontFor(engine::RenderDevice& device) {
    if (fontDevice_ != device.Textures().Id()) {
        font_.reset();
        fontMissing_ = false;
        fontDevice_ = device.Textures().Id();
    }
    if (!font_ && !fontMissing_) {
        font_ = engine::Font::Load(device);
        fontMissing_ = !font_;
    }
    return font_.get();
}

std::optional<engine::TextLayout> FpsCounter::BuildLayout(engine::RenderDevice& device, LabelBox& box) {
    box = LabelBoxFor(device.Width(), device.Height());
    engine::Font* font = FontFor(device);
    if (font == nullptr || box.fontSize <= 0) {
        return std::nullopt;
    }
    engine::TextStyle style;
    style.fontSize = static_cast<float>(box.fontSize);
    style.alignH = engine::TextAlignH::Left;
    style.alignV = engine::TextAlignV::Top;
    style.wrap = false;
    style.richText = false;
    return engine::TextLayout::Build(engine::RichText::Plain(Label()), *font, style, box.rect.w, box.rect.h,
                                     nullptr);
}

void FpsCounter::AddLabel(engine::DrawList& list, engine::RenderDevice& device) {
    LabelBox box;
    std::optional<engine::TextLayout> layout = BuildLayout(device, box);
    if (!layout) {
        return;
    }
    // The layout is placed at the origin; the transform moves it to its screen position.
    const engine::RectF local{0.0f, 0.0f, box.rect.w, box.rect.h};
    engine::TextPainter::Add(list, kLabelKey, *layout, local,
                             engine::RenderDevice::ScreenRectTransform(box.rect));
}

void FpsCounter::DrawLabel(engine::RenderDevice& device) {
    LabelBox box;
    std::optional<engine::TextLayout> layout = BuildLayout(device, box);
    if (layout) {
        engine::TextPainter::DrawInScreenRect(device, *layout, box.rect);
    }
}

}  // namespace deadrock
