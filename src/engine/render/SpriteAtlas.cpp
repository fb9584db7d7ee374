/*
 * Reads an atlas description from JSON into a map from names to sprites that share one texture.
 * The overload taking a cache only looks up the image path and fetches the texture, then passes
 * the same text to the other overload, which parses it again and builds the sprites. Text that is
 * not a JSON object yields nothing, while a bad entry costs only itself.
 */
#include "engine/render/SpriteAtlas.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

using nlohmann::json;

// A missing key, a wrong type and a non-finite number all come back as nothing, so the caller
// alone decides between a default (pixelsPerUnit) and skipping the entry (x, y, w, h).
std::optional<float> NumberField(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return std::nullopt;
    }
    const double value = it->get<double>();
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

// A fixed-size array of finite numbers, or nothing.
template <size_t N>
std::optional<std::array<float, N>> NumberArray(const json& object, const char* key) {
    auto it = object.find(key);
    // The length must match exactly: a border of three numbers is ignored as a whole and the
    // sprite keeps its default.
    if (it == object.end() || !it->is_array() || it->size() != N) {
        return std::nullopt;
    }
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) {
        const json& v = (*it)[i];
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            return std::nullopt;
        }
        values[i] = static_cast<float>(v.get<double>());
    }
    return values;
}

std::optional<json> ParseObject(std::string_view text, std::string_view atlasName) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // which the next line tests.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        LogWarning("sprite atlas '{}' is not a JSON object", atlasName);
        return std::nullopt;
    }
    return document;
}

}  // namespace

std::optional<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, std::string_view atlasName,
                                              TextureCache& textures) {
    std::optional<json> document = ParseObject(text, atlasName);
    if (!document) {
        return std::nullopt;
    }
    auto image = document->find("image");
    if (image == document->end() || !image->is_string() || image->get<std::string>().empty()) {
        LogWarning("sprite atlas '{}' names no image", atlasName);
        return std::nullopt;
    }
    return Parse(text, atlasName, textures.Get(image->get<std::string>()));
}

std::optional<SpriteAtlas> SpriteAtlas::Parse(std::string_view text, std::string_view atlasName,
                                              std::shared_ptr<Texture> texture) {
    std::optional<json> document = ParseObject(text, atlasName);
    if (!document) {
        return std::nullopt;
    }
    SpriteAtlas atlas;
    atlas.name_ = std::string(atlasName);
    // A null texture becomes an empty one, so the calls on texture_ below need no null check.
    atlas.texture_ = texture ? std::move(texture) : std::make_shared<Texture>();
    const float pixelsPerUnit = NumberField(*document, "pixelsPerUnit").value_or(100.0f);
    // Without a valid image there is no size to check against, so the entries are kept and Find
    // still returns them, though they are not drawable.
    const bool knownSize = atlas.texture_->IsValid();
    const float texW = static_cast<float>(atlas.texture_->Width());
    const float texH = static_cast<float>(atlas.texture_->Height());

    auto sprites = document->find("sprites");
    if (sprites == document->end() || !sprites->is_object()) {
        LogWarning("sprite atlas '{}' has no \"sprites\" object", atlasName);
        return atlas;
    }
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        const json& entry = it.value();
        if (!entry.is_object()) {
            LogWarning("sprite atlas '{}': entry '{}' skipped (not an object)", atlasName, it.key());
            continue;
        }
        const auto x = NumberField(entry, "x");
        const auto y = NumberField(entry, "y");
        const auto w = NumberField(entry, "w");
        const auto h = NumberField(entry, "h");
        // The four optionals are tested before any is dereferenced, so this order matters.
        if (!x || !y || !w || !h || *w <= 0.0f || *h <= 0.0f || *x < 0.0f || *y < 0.0f) {
            LogWarning("sprite atlas '{}': entry '{}' skipped (needs x, y and a positive w, h)", atlasName,
                       it.key());
            continue;
        }
        // In a 128 pixel wide image, x 64 with w 96 ends at 160 and is skipped; w 64 ends exactly
        // on the edge and is kept.
        if (knownSize && (*x + *w > texW || *y + *h > texH)) {
            LogWarning("sprite atlas '{}': entry '{}' reaches outside the {}x{} image", atlasName, it.key(),
                       texW, texH);
            continue;
        }
        Sprite sprite(atlas.texture_, RectF{*x, *y, *w, *h}, it.key());
        // A zero or negative value from the file is refused by the setter, which leaves the sprite
        // at its default of 100.
        sprite.SetPixelsPerUnit(pixelsPerUnit);
        if (auto pivot = NumberArray<2>(entry, "pivot")) {
            sprite.SetPivot({(*pivot)[0], (*pivot)[1]});
        }
        if (auto border = NumberArray<4>(entry, "border")) {
            sprite.SetBorder({std::max((*border)[0], 0.0f), std::max((*border)[1], 0.0f),
                              std::max((*border)[2], 0.0f), std::max((*border)[3], 0.0f)});
        }
        atlas.sprites_.insert_or_assign(it.key(), std::move(sprite));
    }
    return atlas;
}

const Sprite* SpriteAtlas::Find(std::string_view spriteName) const {
    // The transparent hash and comparison let the view be looked up without building a string. The
    // result points into the map, so it must not outlive the atlas.
    auto it = sprites_.find(spriteName);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
