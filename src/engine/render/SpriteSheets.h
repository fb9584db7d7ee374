#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/SpriteAtlas.h"

namespace engine {

class TextureCache;

// The sprite sheets rich-text tags name (`<sprite="sprites1" name="bolt">`), by sheet name. A sheet is
// loaded on first use from the resource "Atlases/<sheet>" (.json, see SpriteAtlas) or registered
// directly. A sheet that cannot be loaded is logged once and stays empty.
class SpriteSheets {
public:
    static constexpr std::string_view kFolder = "Atlases/";

    explicit SpriteSheets(TextureCache& textures) : textures_(textures) {}

    void Register(std::string sheetName, SpriteAtlas atlas);
    // The sheet, loading it when first asked; null when it does not exist.
    const SpriteAtlas* Sheet(std::string_view sheetName);
    // Null when the sheet or the sprite is missing.
    const Sprite* Find(std::string_view sheetName, std::string_view spriteName);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    TextureCache& textures_;
    // A missing sheet is remembered as nothing so it is searched (and logged) once.
    std::unordered_map<std::string, std::optional<SpriteAtlas>, Hash, std::equal_to<>> sheets_;
};

}  // namespace engine
