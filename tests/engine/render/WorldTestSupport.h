#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace worldtest {

inline constexpr double kFrame = 1.0 / 60.0;

// A world drawn by a render system to an off-screen target a tenth of the reference screen (108 x 192
// pixels, so 10 pixels per world unit), seen by a main camera at the origin.
struct WorldFixture {
    explicit WorldFixture(int width = 108, int height = 192)
        : device(engine::RenderDevice::CreateOffscreen(width, height)) {
        engine::Resources::SetRoot(DEADROCK_RESOURCE_DIR);
        world.MakeCurrent();
        if (device) {
            system = &world.System<engine::RenderSystem>();
            system->Attach(*device);
        }
        cameraObject = &world.CreateObject("Main Camera");
        cameraObject->SetTag("MainCamera");
        camera = &cameraObject->AddComponent<engine::CameraComponent>();
        camera->SetBackgroundColor(engine::Color::Black());
    }

    bool Ready() const { return device != nullptr && system != nullptr; }

    // A sprite of one colour, `units` world units square.
    engine::Sprite Solid(SDL_Color color, float units = 1.0f) {
        auto texture = rendertest::PaintedTexture(*device, 4, 4, [color](int, int) { return color; });
        engine::Sprite sprite(texture);
        sprite.SetPixelsPerUnit(4.0f / units);
        return sprite;
    }

    // A white square tinted `color` (the tint tells the items of a draw list apart).
    engine::SpriteRenderer& AddSprite(const std::string& name, SDL_Color color,
                                      engine::GameObject* parent = nullptr) {
        engine::GameObject& object = world.CreateObject(name, parent);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>(Solid(rendertest::kWhite));
        renderer.SetColor(engine::Color::FromBytes(color.r, color.g, color.b, color.a));
        return renderer;
    }

    // The screen pixel (top-left origin) where a world point lands.
    SDL_Color PixelAtWorld(const engine::PixelImage& image, float x, float y) const {
        const engine::Vec2 p = camera->WorldToScreen({x, y});
        return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    engine::World world;
    std::unique_ptr<engine::RenderDevice> device;
    engine::RenderSystem* system = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::CameraComponent* camera = nullptr;
};

// The tints of the world list's items in drawing order. Every item of these tests is one sprite quad,
// so the items' vertices are equal runs of the shared buffer in insertion order.
inline std::vector<SDL_Color> DrawnTints(engine::DrawList& list) {
    std::vector<SDL_Color> tints;
    if (list.ItemCount() == 0) {
        return tints;
    }
    const auto& vertices = list.Mesh().vertices;
    EXPECT_EQ(vertices.size() % list.ItemCount(), 0u);
    const size_t perItem = vertices.size() / list.ItemCount();
    for (uint32_t index : list.SortedOrder()) {
        tints.push_back(vertices[index * perItem].color);
    }
    return tints;
}

}  // namespace worldtest
