/*
 * Looks a path up in the map and, on a miss, finds the PNG, loads it with this cache's renderer
 * and stores what comes back.
 */
#include "engine/render/TextureCache.h"

#include "engine/io/Log.h"
#include "engine/io/Resources.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::Get(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) {
        return it->second;
    }
    std::shared_ptr<Texture> texture;
    if (auto file = Resources::Find(path, {".png"})) {
        texture = Texture::LoadFile(renderer_, file->string(), std::string(path), rendererAlive_);
    } else {
        LogWarning("image '{}' not found in the resources", path);
        texture = std::make_shared<Texture>(nullptr, std::string(path));
    }
    textures_.emplace(std::string(path), texture);
    return texture;
}

// Also true for a missing image once Get has been asked for it, so it does not prove that the
// picture exists.
bool TextureCache::Contains(std::string_view path) const {
    return textures_.find(path) != textures_.end();
}

}  // namespace engine
