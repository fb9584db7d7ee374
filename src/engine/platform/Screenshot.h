#pragma once

#include <filesystem>
#include <string>

#include <SDL_render.h>

namespace engine {

// Writes what the renderer's current target holds as an RGB PNG (creating missing parent folders).
// Take it after drawing and before presenting: the back buffer is undefined after a present.
// False with a message in `error` when reading the pixels or writing the file failed.
bool SaveScreenshotPng(SDL_Renderer* renderer, const std::filesystem::path& path, std::string& error);

}  // namespace engine
