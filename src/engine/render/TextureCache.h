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
        : renderer_(renderer), rendererAlive_(std::move(rendererAlive)), id_(NextId()) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null; check IsValid() for a missing image.
    std::shared_ptr<Texture> Get(std::string_view path);
    bool Contains(std::string_view path) const;
    // Drops every texture (they stay alive while a sprite still holds them).
    void Clear() { textures_.clear(); }
    // Unique per cache for the run (never reused, unlike an address): whoever keeps textures resolved
    // from a cache compares it to know the textures still belong to the renderer at hand.
    uint64_t Id() const { return id_; }

private:
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    SDL_Renderer* renderer_;
    std::weak_ptr<const void> rendererAlive_;
    uint64_t id_;
    std::unordered_map<std::string, std::shared_ptr<Texture>, Hash, std::equal_to<>> textures_;
};

}  // namespace engine
