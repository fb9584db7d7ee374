#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// A sorting group: its members sort among themselves and, as one block, by the group's own layer and
// order against everything else. Id 0 means "no group"; give each live group its own id.
struct SortingGroupKey {
    int layer = 0;
    int order = 0;
    uint16_t id = 0;
};

// Where an item draws: by sorting layer, then order in layer, then its sorting group, then (for equal
// keys) the order the items were added, which is the hierarchy order when the scene is walked
// depth-first. Layers are -128..127 and orders -32768..32767 (clamped).
struct SortKey {
    int layer = 0;
    int order = 0;
    SortingGroupKey group{};

    constexpr uint64_t Packed() const {
        const bool grouped = group.id != 0;
        const int outerLayer = grouped ? group.layer : layer;
        const int outerOrder = grouped ? group.order : order;
        const uint64_t innerLayer = grouped ? Layer(layer) : 0;
        const uint64_t innerOrder = grouped ? Order(order) : 0;
        return (Layer(outerLayer) << 56) | (Order(outerOrder) << 40) |
               (static_cast<uint64_t>(group.id) << 24) | (innerLayer << 16) | innerOrder;
    }

private:
    static constexpr uint64_t Layer(int v) { return static_cast<uint64_t>(std::clamp(v, -128, 127) + 128); }
    static constexpr uint64_t Order(int v) {
        return static_cast<uint64_t>(std::clamp(v, -32768, 32767) + 32768);
    }
};

}  // namespace engine
