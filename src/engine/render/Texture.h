#pragma once

#include <memory>
#include <string>

#include <SDL_render.h>

namespace engine {

// A GPU (or software) texture made with one renderer. A texture without handle is the "null texture" a
// missing image yields: it has no size and draws nothing. Owned through shared_ptr by caches and sprites.
class Texture {
public:
    Texture() = default;
    // Takes ownership of the handle (may be null). `rendererAlive` expires when the renderer is destroyed
    // (which frees its textures itself), so a texture outliving its renderer does not free twice.
    Texture(SDL_Texture* handle, std::string name, std::weak_ptr<const void> rendererAlive = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Loads a PNG file through SDL_image. The null texture (logged) when the file cannot be read.
    static std::shared_ptr<Texture> LoadFile(SDL_Renderer* renderer, const std::string& file,
                                             std::string name, std::weak_ptr<const void> rendererAlive = {});
    // Copies a surface into a new texture (alpha blended, linear filtering).
    static std::shared_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface,
                                                std::string name,
                                                std::weak_ptr<const void> rendererAlive = {});

    bool IsValid() const { return handle_ != nullptr; }
    SDL_Texture* Handle() const { return handle_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The resource path or a description, for logs.
    const std::string& Name() const { return name_; }

private:
    SDL_Texture* handle_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    std::weak_ptr<const void> rendererAlive_;
    bool tracked_ = false;
};

}  // namespace engine
