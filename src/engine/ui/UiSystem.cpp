/*
 * Keeps the resources and the layout state that a world's UI shares. Attach fills in device, font
 * and sheets; Textures, Sheets and LoadSprite all go through Device(), so they come up empty
 * together once the device is gone. In a frame the screen size is set first, then UpdateLayout
 * rebuilds the canvases that RootCanvases finds.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteSheets.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(World& world) {
    (void)world;
}

UiSystem::~UiSystem() = default;

void UiSystem::Attach(RenderDevice& device, std::shared_ptr<Font> font, SpriteSheets* sheets) {
    device_ = &device;
    // A weak token of the device's lifetime: it lets Device() notice that the raw pointer has gone
    // stale without keeping the device alive.
    deviceAlive_ = device.Lifetime();
    font_ = font ? std::move(font) : Font::Load(device);
    if (sheets != nullptr) {
        // Sheets passed in are borrowed and must outlive their use here; a set made by an earlier
        // Attach is dropped.
        ownSheets_.reset();
        sheets_ = sheets;
    } else {
        ownSheets_ = std::make_unique<SpriteSheets>(device.Textures());
        sheets_ = ownSheets_.get();
    }
    SetScreenSize(device.Width(), device.Height());
}

void UiSystem::Detach() {
    device_ = nullptr;
    deviceAlive_.reset();
    font_.reset();
    ownSheets_.reset();
    sheets_ = nullptr;
    drawList_.Clear();
}

RenderDevice* UiSystem::Device() const {
    // An empty weak pointer also counts as expired, so this covers never attached, detached and
    // destroyed alike.
    return deviceAlive_.expired() ? nullptr : device_;
}

TextureCache* UiSystem::Textures() const {
    RenderDevice* device = Device();
    return device ? &device->Textures() : nullptr;
}

SpriteSheets* UiSystem::Sheets() const {
    return Device() ? sheets_ : nullptr;
}

std::optional<Sprite> UiSystem::LoadSprite(std::string_view path) const {
    TextureCache* textures = Textures();
    if (textures == nullptr || path.empty()) {
        return std::nullopt;
    }
    std::shared_ptr<Texture> texture = textures->Get(path);
    if (!texture || !texture->IsValid()) {
        return std::nullopt;
    }
    return Sprite(std::move(texture), std::string(path));
}

void UiSystem::SetScreenSize(int width, int height) {
    // A bad size leaves the last good one in place, so later scale and layout work never sees
    // zero.
    if (width > 0 && height > 0) {
        screenWidth_ = width;
        screenHeight_ = height;
    }
}

std::vector<Canvas*> UiSystem::RootCanvases(const World& world) {
    std::vector<Canvas*> canvases;
    world.VisitObjects(false, [&canvases](GameObject& object) {
        if (Canvas* canvas = object.GetComponent<Canvas>();
            canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRoot()) {
            canvases.push_back(canvas);
        }
        return true;
    });
    // Stable, so canvases with equal sorting orders keep the order in which the visit found them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void UiSystem::UpdateLayout(World& world, bool force) {
    const int64_t frame = world.GetTime().FrameCount();
    // Repeated calls in one frame cost nothing. A change made after the frame's pass waits for the
    // next frame unless the caller forces it.
    if (!force && frame == layoutFrame_ && layoutWidth_ == screenWidth_ && layoutHeight_ == screenHeight_) {
        return;
    }
    // Stored before the rebuild, so an unforced call made from within it returns at once.
    layoutFrame_ = frame;
    layoutWidth_ = screenWidth_;
    layoutHeight_ = screenHeight_;
    for (Canvas* canvas : RootCanvases(world)) {
        if (RectTransform* rect = canvas->GetComponent<RectTransform>()) {
            LayoutRebuilder::Rebuild(*rect);
        }
    }
}

}  // namespace engine
