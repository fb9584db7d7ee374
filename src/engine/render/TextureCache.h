#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL_render.h>

#include "engine/render/Texture.h"

namespace engine {

// Textures of one renderer by extension-less resource path ("Images/UI/Shop/IC" is
// <resources>/Images/UI/Shop/IC.png), loaded on first use and kept for the run. A missing image is
// logged once and gives the null texture (cached too, so it is not searched again).
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::weak_ptr<const void> rendererAlive)
        : renderer_(renderer), rendererAlive_(std::move(rendererAlive)), serial_(NextSerial()) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null; check IsValid() for a missing image.
    std::shared_ptr<Texture> Get(std::string_view path);
    bool Contains(std::string_view path) const;
    // Drops every texture (they stay alive while a sprite still holds them).
    void Clear() { textures_.clear(); }
    // Unique per cache made in this process: a later cache at the address of a gone one (another
    // renderer) is told apart by it, where comparing addresses would reuse the gone renderer's textures.
    uint64_t Serial() const { return serial_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static uint64_t NextSerial() {
        static std::atomic<uint64_t> next{0};
        return ++next;
    }

    SDL_Renderer* renderer_;
    std::weak_ptr<const void> rendererAlive_;
    uint64_t serial_;
    std::unordered_map<std::string, std::shared_ptr<Texture>, Hash, std::equal_to<>> textures_;
};

}  // namespace engine
