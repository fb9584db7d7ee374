#pragma once

#include <vector>

#include "engine/skeleton/SkeletonColor.h"

namespace engine {

// A bone's place relative to its parent: position, rotation in degrees (counter-clockwise, y up) and scale.
struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    constexpr bool operator==(const BonePose&) const = default;
};

// Everything an animation changes on a skeleton: each bone's local values, each slot's attachment (an
// index into the skeleton data's attachments, -1 for none, before skin replacement) and colour.
struct SkeletonPose {
    std::vector<BonePose> bones;
    std::vector<int> slotAttachments;
    std::vector<SkeletonColor> slotColors;
};

}  // namespace engine
