#pragma once

namespace engine {

// A 2D affine map, the drawing form of a transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr void Apply(float x, float y, float& outX, float& outY) const {
        outX = a * x + c * y + tx;
        outY = b * x + d * y + ty;
    }
};

}  // namespace engine
