#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Sprite.h"

namespace engine {

class TextureCache;

// Named regions of one PNG. The atlas file is JSON:
//
//   {
//     "image": "Images/Atlases/sprites1",      resource path of the PNG, without extension
//     "pixelsPerUnit": 100,                    optional, for every sprite (default 100)
//     "sprites": {
//       "bolt":  { "x": 0, "y": 0, "w": 64, "h": 64 },
//       "frame": { "x": 64, "y": 0, "w": 96, "h": 96,
//                  "pivot": [0.5, 0.5],        optional, 0..1 from the bottom-left (default centre)
//                  "border": [24, 24, 24, 24]  optional 9-slice border: left, bottom, right, top pixels
//                }
//     }
//   }
//
// x and y are pixels from the image's top-left. Entries that are not objects, lack a size, or reach
// outside the image are skipped with a log line; the rest of the atlas still loads.
class SpriteAtlas {
public:
    SpriteAtlas() = default;

    // Nothing (logged) when the text is not such a JSON object or names no image. A missing image gives an
    // atlas whose sprites draw nothing.
    static std::optional<SpriteAtlas> Parse(std::string_view json, std::string_view atlasName,
                                            TextureCache& textures);
    // The same with the texture already at hand (tests, generated atlases).
    static std::optional<SpriteAtlas> Parse(std::string_view json, std::string_view atlasName,
                                            std::shared_ptr<Texture> texture);

    const std::string& Name() const { return name_; }
    // Null when the atlas has no sprite of that name.
    const Sprite* Find(std::string_view spriteName) const;
    size_t Size() const { return sprites_.size(); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::string, Sprite, Hash, std::equal_to<>> sprites_;
};

}  // namespace engine
