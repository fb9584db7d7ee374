#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Texture.h"

namespace engine {
class World;
}  // namespace engine

namespace deadrock {

// One avatar picture on its way: asked of the device's picture downloader, with what it answered. The
// state is shared with the downloader's answer, so the routine that waits for it may end first (its row
// destroyed) without harm. Secure addresses only; at most 1 MB and 512 x 512 pixels.
class AvatarDownload {
public:
    static constexpr int kMaxSide = 512;

    struct State {
        bool done = false;
        std::optional<std::string> encoded;
    };

    // Asks for the picture; nothing (logged) for an address that is refused or when the device has no
    // downloader.
    static std::shared_ptr<State> Start(const std::string& address);
    // The picture as a texture of the world's interface device (or its scene device); nothing without a
    // device or for a picture that is missing, too large or damaged.
    static std::shared_ptr<engine::Texture> ToTexture(engine::World& world, const State& state,
                                                      const std::string& name);
};

}  // namespace deadrock
