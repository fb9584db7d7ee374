/*
 * Gives the render tests solid colours, a colour comparison with readable failures, and textures
 * built from known pixels. Both texture builders fill a temporary SDL surface on the CPU, turn it
 * into a texture bound to the given device, then free the surface. Tests draw those textures, read
 * the image back and compare pixels through Near.
 */
#pragma once

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace rendertest {

inline constexpr SDL_Color kRed{255, 0, 0, 255};
inline constexpr SDL_Color kGreen{0, 255, 0, 255};
inline constexpr SDL_Color kBlue{0, 0, 255, 255};
inline constexpr SDL_Color kWhite{255, 255, 255, 255};
inline constexpr SDL_Color kBlack{0, 0, 0, 255};

inline std::string Describe(SDL_Color c) {
    // The channels are 8-bit integers, which a stream would print as characters; to_string prints
    // them as numbers.
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// Colours within `tolerance` per channel (the software rasteriser rounds).
inline ::testing::AssertionResult Near(SDL_Color actual, SDL_Color expected, int tolerance = 8) {
    // The channels promote to int before subtracting, so 0 - 255 gives -255 instead of wrapping
    // round.
    const std::array<int, 4> d{actual.r - expected.r, actual.g - expected.g, actual.b - expected.b,
                               actual.a - expected.a};
    for (int v : d) {
        // The limit is inclusive and alpha counts too: with the default, a difference of 8 passes
        // and 9 fails.
        if (std::abs(v) > tolerance) {
            return ::testing::AssertionFailure() << Describe(actual) << " is not " << Describe(expected);
        }
    }
    return ::testing::AssertionSuccess();
}

// A texture of `width` x `height` pixels made of four solid quadrants, top-left, top-right, bottom-left,
// bottom-right.
inline std::shared_ptr<engine::Texture> QuadrantTexture(engine::RenderDevice& device, int width, int height,
                                                        std::array<SDL_Color, 4> colors) {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which the writes to
    // p[0]..p[3] rely on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row picks 0 or 2, column adds 0 or 1: in an 8 x 8 texture, pixel (5, 2) gives 0 + 1,
            // the top-right colour. With an odd size the extra row or column goes to the bottom or
            // right.
            const SDL_Color c = colors[(y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1)];
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto texture = engine::Texture::FromSurface(device.Handle(), surface, "quadrants", device.Lifetime());
    SDL_FreeSurface(surface);
    return texture;
}

// A texture whose pixels come from a function of (x, y).
template <class F>
std::shared_ptr<engine::Texture> PaintedTexture(engine::RenderDevice& device, int width, int height,
                                                F&& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Called once per pixel, row by row from the top, so y = 0 is the top row.
            const SDL_Color c = paint(x, y);
            auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    auto texture = engine::Texture::FromSurface(device.Handle(), surface, "painted", device.Lifetime());
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace rendertest
