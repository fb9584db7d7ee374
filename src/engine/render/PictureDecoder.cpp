/*
 * Reads an encoded picture's size from its header bytes, then decodes it with SDL_image and makes
 * a texture from the result. Decode always runs the header probe first, so an oversized or unknown
 * picture is refused before its pixels are unpacked, and then checks the decoded surface against
 * the same limit. Every refusal returns null.
 */
#include "engine/render/PictureDecoder.h"

#include <cstdint>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/Log.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

// The caller must have checked that at + count lies inside bytes. Up to four bytes fit the result:
// 01 then 02 gives 1 * 256 + 2 = 258.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

}  // namespace

bool PictureDecoder::ProbeSize(std::string_view encoded, int& width, int& height) {
    constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach exactly to the end of the height: signature 0-7, chunk length 8-11, chunk
    // type 12-15, width 16-19, height 20-23.
    if (encoded.size() >= 24 && encoded.substr(0, 8) == kPng && encoded.substr(12, 4) == "IHDR") {
        const uint32_t w = BigEndian(encoded, 16, 4);
        const uint32_t h = BigEndian(encoded, 20, 4);
        // Larger values would turn negative in the casts below and then pass the maxSide
        // comparison in Decode.
        if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) {
            return false;
        }
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    }
    if (encoded.size() < 4 || static_cast<unsigned char>(encoded[0]) != 0xFF ||
        static_cast<unsigned char>(encoded[1]) != 0xD8) {
        return false;
    }
    // JPEG: walk the segments up to the first frame header.
    size_t at = 2;
    // Four bytes cover the marker and the length, so both reads below stay inside the data.
    while (at + 4 <= encoded.size()) {
        if (static_cast<unsigned char>(encoded[at]) != 0xFF) {
            return false;
        }
        const auto marker = static_cast<unsigned char>(encoded[at + 1]);
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        const uint32_t length = BigEndian(encoded, at + 2, 2);
        // C4, C8 and CC lie within the frame marker range but do not start a frame, so their bytes
        // hold no size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven is the length field (2), precision (1), height (2) and width (2); at + 9 is
            // the end of the width. Height is stored first.
            if (length < 7 || at + 9 > encoded.size()) {
                return false;
            }
            height = static_cast<int>(BigEndian(encoded, at + 5, 2));
            width = static_cast<int>(BigEndian(encoded, at + 7, 2));
            return width > 0 && height > 0;
        }
        if (length < 2) {
            return false;
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // puts the next one at 20.
        at += 2 + length;
    }
    return false;
}

std::shared_ptr<Texture> PictureDecoder::Decode(RenderDevice& device, std::string_view encoded, int maxSide,
                                                std::string name) {
    int width = 0;
    int height = 0;
    if (encoded.size() > static_cast<size_t>(INT32_MAX) || !ProbeSize(encoded, width, height)) {
        LogInfo("picture '{}' is no PNG or JPEG; not shown", name);
        return nullptr;
    }
    if (width > maxSide || height > maxSide) {
        LogInfo("picture '{}' of {} x {} is larger than {} x {}; not shown", name, width, height, maxSide,
                maxSide);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    if (stream == nullptr) {
        return nullptr;
    }
    // SDL_image closes the stream even when decoding fails. The stream reads the caller's bytes in
    // place, so they must stay valid until this returns.
    SDL_Surface* surface = IMG_Load_RW(stream, /*freesrc=*/1);
    if (surface == nullptr) {
        LogInfo("picture '{}' does not decode: {}", name, IMG_GetError());
        return nullptr;
    }
    std::shared_ptr<Texture> texture;
    // The header is only a claim; this tests the size that was really decoded.
    if (surface->w > maxSide || surface->h > maxSide) {
        LogInfo("picture '{}' of {} x {} is larger than {} x {}; not shown", name, surface->w, surface->h,
                maxSide, maxSide);
    } else {
        texture = Texture::FromSurface(device.Handle(), surface, std::move(name), device.Lifetime());
        if (!texture->IsValid()) {
            texture.reset();
        }
    }
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace engine
