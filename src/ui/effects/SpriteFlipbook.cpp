/*
 * Frames come in through LoadFrames or straight through SetFrames, where both ways meet. SetFrames
 * replaces the list, stops the running loop and starts a new one if the flipbook animates. Animate
 * then steps frameIndex and draws through ShowFrame, which callers can also use to pick a frame
 * themselves.
 */
#include "ui/effects/SpriteFlipbook.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace deadrock {

namespace {

// The sprites of the atlas at `path` in the order its file lists them; empty when it has no atlas.
std::vector<engine::Sprite> AtlasFrames(std::string_view path, engine::TextureCache& textures) {
    std::vector<engine::Sprite> result;
    if (!engine::Resources::Find(path, {".json"})) {
        return result;
    }
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        return result;
    }
    const std::optional<engine::SpriteAtlas> atlas = engine::SpriteAtlas::Parse(*text, path, textures);
    // The file is parsed a second time because ordered_json keeps the keys in file order. With
    // exceptions turned off, bad JSON gives a discarded value, which is tested below.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!atlas || document.is_discarded() || !document.contains("sprites") ||
        !document["sprites"].is_object()) {
        return result;
    }
    for (const auto& entry : document["sprites"].items()) {
        if (const engine::Sprite* sprite = atlas->Find(entry.key())) {
            result.push_back(*sprite);
        }
    }
    return result;
}

}  // namespace

// Looked up on first use and kept; null when the object has no sprite renderer, and ShowFrame then
// does nothing.
engine::SpriteRenderer* SpriteFlipbook::Renderer() {
    if (!spriteRenderer) {
        spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
    return spriteRenderer.Get();
}

void SpriteFlipbook::LoadFrames(std::string_view path) {
    std::vector<engine::Sprite> loaded;
    engine::RenderDevice* device = GetWorld().System<engine::RenderSystem>().Device();
    // Without a device the list stays empty, and SetFrames below still clears the old frames and
    // stops the loop.
    if (device == nullptr) {
        engine::LogWarning("no renderer to load the frames \"{}\"", path);
    } else {
        engine::TextureCache& textures = device->Textures();
        loaded = AtlasFrames(path, textures);
        if (loaded.empty()) {
            engine::Sprite whole(textures.Get(path), std::string(path));
            if (whole.IsDrawable()) {
                loaded.push_back(std::move(whole));
            }
        }
    }
    SetFrames(std::move(loaded));
}

void SpriteFlipbook::SetFrames(std::vector<engine::Sprite> loaded) {
    frames = std::move(loaded);
    frameIndex = 0;
    // Stopping first keeps two loops from stepping the same index. This ends every routine of the
    // component, not just the frame loop.
    StopAllRoutines();
    routine_ = 0;
    // Without frames there is nothing to step through (and no count to wrap by).
    if (animate && !frames.empty() && GetGameObject().ActiveInHierarchy()) {
        routine_ = StartRoutine(Animate());
    }
}

void SpriteFlipbook::ShowFrame(int index) {
    if (index < 0 || static_cast<size_t>(index) >= frames.size()) {
        return;
    }
    if (engine::SpriteRenderer* renderer = Renderer()) {
        renderer->SetSprite(frames[static_cast<size_t>(index)]);
    }
}

engine::Routine SpriteFlipbook::Animate() {
    for (;;) {
        // The wait comes first, so after SetFrames three frames are shown in the order 1, 2, 0.
        co_await engine::WaitSeconds(kFrameSeconds);
        // The list is public and may have been emptied during the wait; the modulo below would
        // then divide by zero.
        if (frames.empty()) {
            co_return;
        }
        const int count = static_cast<int>(frames.size());
        frameIndex = (frameIndex + 1) % count;
        // frameIndex can be set from outside, and % keeps the sign: -5 with 3 frames gives -1,
        // which becomes 2.
        if (frameIndex < 0) {
            frameIndex += count;
        }
        ShowFrame(frameIndex);
    }
}

}  // namespace deadrock
