#pragma once

#include <cstdint>
#include <vector>

#include <SDL_pixels.h>

namespace engine {

// Pixels read back from a render target, 8-bit RGBA rows top-down.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    // Transparent black outside the image.
    SDL_Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return SDL_Color{0, 0, 0, 0};
        }
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return SDL_Color{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

}  // namespace engine
