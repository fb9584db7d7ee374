#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// SDL's colour; only the render layer (engine/render/SdlColor.h) completes it and defines the conversion.
struct SDL_Color;

namespace engine {

// A colour with straight (not premultiplied) alpha, each channel 0..1. Tints multiply channel by channel.
// Free of SDL, so that tweens and skeleton data use the same colour as the renderer.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional), or one of the colour names text tags use
    // (black, blue, green, orange, purple, red, white, yellow, and a few more). Nothing for anything else.
    static std::optional<Color> Parse(std::string_view text);
    // Only the hex forms of Parse: what data files store, where a colour name is a mistake.
    static std::optional<Color> ParseHex(std::string_view text);

    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    // Channels clamped to 0..1 and rounded to bytes; a NaN channel becomes 0. Defined in the render layer;
    // include engine/render/SdlColor.h to call it.
    ::SDL_Color ToSdl() const;
};

}  // namespace engine
