#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace deadrock::atlas {

struct PackSize {
    int32_t w = 0;
    int32_t h = 0;
};

struct PackPlace {
    int32_t x = 0;
    int32_t y = 0;
};

struct PackResult {
    int32_t width = 0;
    int32_t height = 0;
    // In the order of the input sizes.
    std::vector<PackPlace> places;
};

// Shelf packing at a given sheet width: images sorted by height (tallest first) fill rows left to right; a
// row that is full starts a new shelf below the tallest image of the row. `padding` clear pixels separate
// the images from each other and from the sheet's edges, so that filtering never blends neighbours.
inline PackResult PackShelvesAtWidth(const std::vector<PackSize>& sizes, int32_t padding, int32_t width) {
    PackResult result;
    result.width = width;
    result.places.resize(sizes.size());
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so equal sizes keep their listed order and the output does not change between builds.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].h > sizes[b].h; });

    int32_t x = padding;
    int32_t y = padding;
    int32_t shelfHeight = 0;
    for (size_t index : order) {
        const PackSize& s = sizes[index];
        if (x > padding && x + s.w + padding > width) {
            y += shelfHeight + padding;
            x = padding;
            shelfHeight = 0;
        }
        result.places[index] = {x, y};
        x += s.w + padding;
        shelfHeight = std::max(shelfHeight, s.h);
    }
    result.height = sizes.empty() ? 0 : y + shelfHeight + padding;
    return result;
}

// The smallest sheet over the power-of-two widths from the widest image up to one single row, leaving out
// sheets more than twice as wide as tall (long strips waste texture memory on devices that round up).
inline PackResult PackShelves(const std::vector<PackSize>& sizes, int32_t padding) {
    if (sizes.empty()) {
        return {};
    }
    int32_t widest = 0;
    int64_t rowWidth = padding;
    for (const PackSize& s : sizes) {
        widest = std::max(widest, s.w);
        rowWidth += s.w + padding;
    }
    int32_t width = 1;
    while (width < widest + 2 * padding) {
        width *= 2;
    }
    PackResult best = PackShelvesAtWidth(sizes, padding, width);
    while (width < rowWidth && width < (1 << 14)) {
        width *= 2;
        PackResult next = PackShelvesAtWidth(sizes, padding, width);
        const int64_t bestArea = static_cast<int64_t>(best.width) * best.height;
        const int64_t nextArea = static_cast<int64_t>(next.width) * next.height;
        if (next.width <= 2 * next.height && nextArea < bestArea) {
            best = std::move(next);
        }
    }
    return best;
}

}  // namespace deadrock::atlas
