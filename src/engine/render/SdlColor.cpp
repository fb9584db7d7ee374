/*
 * Turns float colour channels into SDL bytes, clamped to 0..1 and rounded to nearest, so 0.5
 * becomes 128.
 */
#include "engine/render/SdlColor.h"

namespace engine {

namespace {

uint8_t ToByte(float v) {
    if (!(v > 0.0f)) {
        return 0;  // negative or NaN
    }
    if (v >= 1.0f) {
        return 255;
    }
    return static_cast<uint8_t>(v * 255.0f + 0.5f);
}

}  // namespace

SDL_Color Color::ToSdl() const {
    return SDL_Color{ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace engine
