#pragma once

// Compares a rendered frame with a golden PNG kept in tests/data. A frame matches when at most
// `maxShare` of its pixels differ by more than `tolerance` in any colour channel, which absorbs the
// rasteriser's small antialiasing differences but catches a moved, missing or recoloured widget.
// Run the tests with DEADROCK_UPDATE_GOLDEN=1 to take the rendered pictures as the new goldens (look at
// them first: the actual picture is saved beside the build).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/PixelImage.h"

namespace testsupport {

// Share of pixels whose channels differ by more than `tolerance` (b is RGBA32 of the same size).
inline double DifferingShare(const engine::PixelImage& a, const SDL_Surface* b, int tolerance) {
    size_t differing = 0;
    for (int y = 0; y < a.height; ++y) {
        const auto* row = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a.width; ++x) {
            const SDL_Color p = a.At(x, y);
            const uint8_t* q = row + x * 4;
            if (std::abs(p.r - q[0]) > tolerance || std::abs(p.g - q[1]) > tolerance ||
                std::abs(p.b - q[2]) > tolerance) {
                ++differing;
            }
        }
    }
    return static_cast<double>(differing) / (static_cast<double>(a.width) * a.height);
}

// `actual` is where the caller saved the frame as PNG; `goldenFile` is the file name in tests/data.
inline void ExpectMatchesGolden(const engine::PixelImage& frame, const std::filesystem::path& actual,
                                const std::string& goldenFile, int tolerance = 40, double maxShare = 0.002) {
    const std::filesystem::path golden =
        std::filesystem::path(DEADROCK_SOURCE_DIR) / "tests/data" / goldenFile;
    if (const char* update = std::getenv("DEADROCK_UPDATE_GOLDEN"); update != nullptr && update[0] == '1') {
        std::filesystem::copy_file(actual, golden, std::filesystem::copy_options::overwrite_existing);
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(golden.string().c_str()),
                                                                SDL_FreeSurface);
    ASSERT_NE(loaded, nullptr) << "no golden picture; look at " << actual
                               << " and run with DEADROCK_UPDATE_GOLDEN=1";
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> expected(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(expected->w, frame.width);
    ASSERT_EQ(expected->h, frame.height);
    EXPECT_LT(DifferingShare(frame, expected.get(), tolerance), maxShare)
        << "compare " << actual << " with " << golden;
}

}  // namespace testsupport
