#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SpriteRenderer;
}

namespace deadrock {

// A frame-by-frame sprite animation, or (with `animate` unset) a set of frames to pick from.
class SpriteFlipbook : public engine::Component {
public:
    bool animate = false;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Sprite> frames;
    int frameIndex = 0;

    static constexpr float kFrameSeconds = 0.2f;

    // Every sprite stored under the resource path: the sprites of its atlas in the atlas's order, or
    // the one image. Shows nothing by itself; starts the frame loop when `animate` is set.
    void LoadFrames(std::string_view path);
    // The same with frames already at hand.
    void SetFrames(std::vector<engine::Sprite> loaded);
    // Shows frames[index] when frames are loaded; an index outside them changes nothing.
    void ShowFrame(int index);

private:
    engine::Routine Animate();
    engine::SpriteRenderer* Renderer();

    uint64_t routine_ = 0;
};

}  // namespace deadrock
