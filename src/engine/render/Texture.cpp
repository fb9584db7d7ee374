/*
 * Ties an SDL texture to its size and to the lifetime of the renderer that made it. LoadFile
 * decodes an image into a surface and passes it to FromSurface, which turns it into a texture; a
 * failure in either step still gives a Texture object, just without a handle.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include "engine/io/Log.h"

namespace engine {

Texture::Texture(SDL_Texture* handle, std::string name, std::weak_ptr<const void> rendererAlive)
    : handle_(handle),
      name_(std::move(name)),
      rendererAlive_(rendererAlive),
      tracked_(!rendererAlive.expired()) {
    if (handle_ != nullptr && SDL_QueryTexture(handle_, nullptr, nullptr, &width_, &height_) != 0) {
        width_ = 0;
        height_ = 0;
    }
}

Texture::~Texture() {
    // An empty weak_ptr also reads as expired, so tracked_ tells a texture given no live token,
    // which is destroyed here, from one whose renderer has gone since, whose handle is left alone.
    if (handle_ != nullptr && (!tracked_ || !rendererAlive_.expired())) {
        SDL_DestroyTexture(handle_);
    }
}

std::shared_ptr<Texture> Texture::LoadFile(SDL_Renderer* renderer, const std::string& file, std::string name,
                                           std::weak_ptr<const void> rendererAlive) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        LogWarning("image '{}' could not be read: {}", file, IMG_GetError());
        return std::make_shared<Texture>(nullptr, std::move(name));
    }
    auto texture = FromSurface(renderer, surface, std::move(name), std::move(rendererAlive));
    // The texture has its own copy of the pixels, so the surface is freed whether or not that step
    // worked.
    SDL_FreeSurface(surface);
    return texture;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string name,
                                              std::weak_ptr<const void> rendererAlive) {
    SDL_Texture* handle = nullptr;
    if (renderer != nullptr && surface != nullptr) {
        handle = SDL_CreateTextureFromSurface(renderer, surface);
        if (handle == nullptr) {
            LogWarning("texture '{}' could not be made: {}", name, SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
        }
    }
    return std::make_shared<Texture>(handle, std::move(name), std::move(rendererAlive));
}

}  // namespace engine
