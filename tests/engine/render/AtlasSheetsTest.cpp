/*
 * Tests the sprite sheets from two sides. The first test runs PackShelves on made-up sizes and
 * checks the layout it returns. The second reads the manifest in the source tree and compares the
 * packed sheets in the resource folder, JSON and PNG, with the source images pixel by pixel. Both
 * use WellPlaced to judge the spacing, and SpriteAtlas::Parse must accept the same JSON.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/render/SpriteAtlas.h"
#include "tools/atlas/ShelfPacker.h"

namespace {

namespace fs = std::filesystem;
using deadrock::atlas::PackResult;
using deadrock::atlas::PackShelves;
using deadrock::atlas::PackSize;

// Used both as the packer's input and as the gap demanded of the packed sheets, so the sheets on
// disk must be packed with at least this much.
constexpr int32_t kPadding = 2;

struct Rect {
    int x, y, w, h;
};

// Each image inside the sheet with `padding` clear pixels to the edges and between any two images.
::testing::AssertionResult WellPlaced(const std::vector<Rect>& rects, int width, int height, int padding) {
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& a = rects[i];
        // The padding is required at all four edges: with 2 pixels, an image 128 wide at x 2 needs
        // a sheet at least 132 wide.
        if (a.x < padding || a.y < padding || a.x + a.w + padding > width || a.y + a.h + padding > height) {
            return ::testing::AssertionFailure() << "image " << i << " at " << a.x << "," << a.y
                                                 << " is not inside the padded " << width << "x" << height;
        }
        // Starting after i compares each pair once and never an image with itself.
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& b = rects[j];
            // A gap along one axis is enough. With padding 2, an image at x 2 that is 16 wide ends
            // at 18, so a neighbour at x 20 is apart and one at x 19 is not, unless they are clear
            // of each other vertically.
            const bool apart = a.x + a.w + padding <= b.x || b.x + b.w + padding <= a.x ||
                               a.y + a.h + padding <= b.y || b.y + b.h + padding <= a.y;
            if (!apart) {
                return ::testing::AssertionFailure()
                       << "images " << i << " and " << j << " are closer than " << padding << " px";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The sizes include a single image, many equal ones, very wide and very tall ones, and tiny ones.
// Just the width has to be a power of two; the height merely has to hold the images and their
// padding.
TEST(AtlasPackingTest, ShelvesKeepImagesPaddedInsideThePowerOfTwoWidth) {
    const std::vector<std::vector<PackSize>> inputs = {
        {{128, 128}},
        std::vector<PackSize>(15, PackSize{128, 128}),
        {{500, 20}, {16, 16}, {16, 40}, {300, 300}, {1, 1}, {64, 200}, {250, 8}},
        {{1000, 10}, {10, 1000}},
        {{3, 7}, {7, 3}, {5, 5}, {2, 9}, {9, 2}, {4, 4}, {6, 1}, {1, 6}},
    };
    for (const auto& sizes : inputs) {
        const PackResult packed = PackShelves(sizes, kPadding);
        ASSERT_EQ(packed.places.size(), sizes.size());
        EXPECT_GT(packed.width, 0);
        // A power of two has a single bit set, so clearing its lowest bit leaves zero: 512 & 511
        // is 0, while 768 & 767 is 512. Zero would pass as well, which is why the width is first
        // checked to be positive.
        EXPECT_EQ(packed.width & (packed.width - 1), 0) << packed.width;
        std::vector<Rect> rects;
        for (size_t i = 0; i < sizes.size(); ++i) {
            // Places are matched to sizes by index, so the packer has to return them in input
            // order even if it lays them out in another.
            rects.push_back({packed.places[i].x, packed.places[i].y, sizes[i].w, sizes[i].h});
        }
        EXPECT_TRUE(WellPlaced(rects, packed.width, packed.height, kPadding)) << sizes.size() << " images";
    }
    EXPECT_TRUE(PackShelves({}, kPadding).places.empty());
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns a converted copy, and the surface first loaded is freed on return. An unreadable file
// gives an empty pointer, which callers must test.
SurfacePtr LoadRgba(const fs::path& file) {
    SurfacePtr loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!loaded) {
        // The deleter is a function pointer, so it has to be supplied even for an empty result; it
        // is not called on null.
        return {nullptr, &SDL_FreeSurface};
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
}

// Both surfaces must be RGBA32, and the rectangle must lie inside the sheet and be no larger than
// the image, since nothing is checked here. Rows are compared one at a time because the sheet and
// the image have different pitches. Alpha is part of the comparison.
bool SameRegion(const SDL_Surface* sheet, const Rect& r, const SDL_Surface* image) {
    for (int row = 0; row < r.h; ++row) {
        const auto* a = static_cast<const uint8_t*>(sheet->pixels) + (r.y + row) * sheet->pitch + r.x * 4;
        const auto* b = static_cast<const uint8_t*>(image->pixels) + row * image->pitch;
        if (std::memcmp(a, b, static_cast<size_t>(r.w) * 4) != 0) {
            return false;
        }
    }
    return true;
}

struct ManifestEntry {
    std::string sheet;
    std::string name;
    std::string image;
};

// The sheets' manifest, read the way the packer reads it.
std::vector<ManifestEntry> ReadManifest() {
    // If the file cannot be opened, the loop reads nothing and the result is empty, which the test
    // refuses.
    std::ifstream in(fs::path(DEADROCK_SOURCE_DIR) / "tools/atlas/sheets.txt");
    std::vector<ManifestEntry> entries;
    std::string sheet;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.front() == '[') {
            // Takes the text between the brackets: for "[ab]" the closing one is at 3, so two
            // characters are taken from position 1. It applies to the entries that follow until
            // the next heading.
            sheet = line.substr(1, line.find(']') - 1);
            continue;
        }
        // The line is cut at its first space, so a sprite name cannot contain one but an image
        // path can: "a b/c d" gives "a" and "b/c d".
        const size_t split = line.find(' ');
        entries.push_back({sheet, line.substr(0, split), line.substr(split + 1)});
    }
    return entries;
}

// A missing file gives an empty string, which the JSON check in the test then refuses.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Walks the manifest once and loads a sheet when its name first comes up. The rectangles of that
// sheet are gathered on the way and judged together when the sheet is finished.
TEST(AtlasSheetsTest, PackedSheetsHoldEveryListedImageUnchanged) {
    const fs::path root = DEADROCK_RESOURCE_DIR;
    const std::vector<ManifestEntry> manifest = ReadManifest();
    ASSERT_FALSE(manifest.empty());

    std::string currentSheet;
    SurfacePtr sheetImage(nullptr, &SDL_FreeSurface);
    nlohmann::json document;
    std::vector<Rect> rects;
    // Does nothing before the first sheet is loaded. Each listed sprite has already been found in
    // the JSON by the time this runs, so a differing count points to entries the manifest does not
    // list.
    const auto checkPlacement = [&] {
        if (sheetImage) {
            EXPECT_TRUE(WellPlaced(rects, sheetImage->w, sheetImage->h, kPadding)) << currentSheet;
            EXPECT_EQ(document["sprites"].size(), rects.size()) << currentSheet << " has entries not listed";
        }
    };
    for (const ManifestEntry& entry : manifest) {
        // Entries of one sheet have to stand together. If a sheet came back later in the manifest,
        // each part would be counted against the whole JSON and fail.
        if (entry.sheet != currentSheet) {
            checkPlacement();
            currentSheet = entry.sheet;
            rects.clear();
            const std::string json = ReadText(root / "Atlases" / (currentSheet + ".json"));
            // With exceptions turned off, bad JSON gives a discarded value, which is not an object
            // and so fails the next check.
            document = nlohmann::json::parse(json, nullptr, false);
            ASSERT_TRUE(document.is_object()) << currentSheet;
            EXPECT_EQ(document.value("image", ""), "Atlases/" + currentSheet);
            sheetImage = LoadRgba(root / "Atlases" / (currentSheet + ".png"));
            ASSERT_TRUE(sheetImage) << currentSheet << ": " << IMG_GetError();
            // The engine's reader takes the file as written.
            auto atlas = engine::SpriteAtlas::Parse(json, currentSheet, std::shared_ptr<engine::Texture>());
            ASSERT_TRUE(atlas.has_value());
            EXPECT_EQ(atlas->Size(), document["sprites"].size());
        }
        SCOPED_TRACE(currentSheet + "/" + entry.name);
        ASSERT_TRUE(document["sprites"].contains(entry.name));
        const nlohmann::json& r = document["sprites"][entry.name];
        // The fallbacks make a missing field fail instead of throwing: x or y of -1 breaks the
        // bounds check, and a width or height of 0 does not match the source image.
        const Rect rect{r.value("x", -1), r.value("y", -1), r.value("w", 0), r.value("h", 0)};
        SurfacePtr source = LoadRgba(root / (entry.image + ".png"));
        ASSERT_TRUE(source) << entry.image;
        ASSERT_EQ(rect.w, source->w);
        ASSERT_EQ(rect.h, source->h);
        // Must come before SameRegion, which would otherwise read outside the sheet's pixels.
        ASSERT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= sheetImage->w &&
                    rect.y + rect.h <= sheetImage->h);
        EXPECT_TRUE(SameRegion(sheetImage.get(), rect, source.get()));
        rects.push_back(rect);
    }
    // The loop checks a sheet when the next one begins, so the last one has to be checked here.
    checkPlacement();
}

}  // namespace
