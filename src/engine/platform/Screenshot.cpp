/*
 * Copies the renderer's pixels into a 24-bit surface in memory and saves that as a PNG, giving up
 * with SDL's message at the first step that fails.
 */
#include "engine/platform/Screenshot.h"

#include <memory>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {

bool SaveScreenshotPng(SDL_Renderer* renderer, const std::filesystem::path& path, std::string& error) {
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 ||
        height <= 0) {
        error = fmt::format("no renderer output to read: {}", SDL_GetError());
        return false;
    }
    // The unique_ptr frees the surface on every return below.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
    if (!surface) {
        error = fmt::format("cannot make a {}x{} surface: {}", width, height, SDL_GetError());
        return false;
    }
    // The null rectangle reads the whole target. The pitch is passed because a surface row may be
    // padded beyond width * 3 bytes.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) !=
        0) {
        error = fmt::format("cannot read the screen: {}", SDL_GetError());
        return false;
    }
    if (path.has_parent_path()) {
        std::error_code ec;
        // The error code keeps this from throwing; a folder that could not be made shows up as a
        // failed save below.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        error = fmt::format("cannot write '{}': {}", path.string(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
