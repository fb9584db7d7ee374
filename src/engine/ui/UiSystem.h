#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/WorldSystem.h"

namespace engine {

class Canvas;
class Font;
class RenderDevice;
class SpriteSheets;
class TextureCache;
class World;

// What the UI of one World shares: the render device its images and texts load from, the game font, the
// rich-text sprite sheets, the screen size, the draw list reused from frame to frame and the layout
// pass counter. world.System<UiSystem>() gives the world's own, made on first use; it goes away with the
// world.
// Without an attached device everything still lays out and takes hits; images and texts just have no
// pictures (tests of logic run that way).
class UiSystem : public WorldSystem {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Uses the device's textures; loads the game font and makes sprite sheets when none are given. The
    // device is held weakly: once it is gone the UI draws nothing until another is attached.
    void Attach(RenderDevice& device, std::shared_ptr<Font> font = nullptr, SpriteSheets* sheets = nullptr);
    void Detach();
    RenderDevice* Device() const;
    TextureCache* Textures() const;
    const std::shared_ptr<Font>& GetFont() const { return font_; }
    SpriteSheets* Sheets() const;

    // The sprite of a whole image by resource path; nothing without a device or when the image is missing.
    std::optional<Sprite> LoadSprite(std::string_view path) const;

    // Non-positive sizes are ignored. 1080 x 1920 until told otherwise.
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }

    // The world's root canvases that are active, in drawing order (sorting order, then hierarchy).
    static std::vector<Canvas*> RootCanvases(const World& world);

    // Runs the layout pass over every canvas once per frame (again when forced or when the screen size
    // changed).
    void UpdateLayout(World& world, bool force = false);
    int LayoutPass() const { return layoutPass_; }
    int NextLayoutPass() { return ++layoutPass_; }

    DrawList& Scratch() { return drawList_; }

private:
    std::weak_ptr<const void> deviceAlive_;
    RenderDevice* device_ = nullptr;
    std::shared_ptr<Font> font_;
    std::unique_ptr<SpriteSheets> ownSheets_;
    SpriteSheets* sheets_ = nullptr;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    int layoutPass_ = 0;
    int64_t layoutFrame_ = -1;
    int layoutWidth_ = 0;
    int layoutHeight_ = 0;
    DrawList drawList_;
};

}  // namespace engine
