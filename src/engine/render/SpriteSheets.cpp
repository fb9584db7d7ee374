/*
 * Resolves a sprite from a sheet name and a sprite name: Find asks Sheet, which on a miss parses
 * the sheet's text and stores the result, even an empty one.
 */
#include "engine/render/SpriteSheets.h"

#include "engine/io/Resources.h"

namespace engine {

void SpriteSheets::Register(std::string sheetName, SpriteAtlas atlas) {
    // Replaces an entry already there, even one remembered as missing; sprite pointers found in
    // the replaced atlas must not be used afterwards.
    sheets_.insert_or_assign(std::move(sheetName), std::optional<SpriteAtlas>(std::move(atlas)));
}

const SpriteAtlas* SpriteSheets::Sheet(std::string_view sheetName) {
    auto it = sheets_.find(sheetName);
    if (it == sheets_.end()) {
        std::optional<SpriteAtlas> atlas;
        const std::string path = std::string(kFolder) + std::string(sheetName);
        // A missing file is logged by the resources.
        if (auto text = Resources::LoadText(path)) {
            atlas = SpriteAtlas::Parse(*text, sheetName, textures_);
        }
        it = sheets_.emplace(std::string(sheetName), std::move(atlas)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const Sprite* SpriteSheets::Find(std::string_view sheetName, std::string_view spriteName) {
    const SpriteAtlas* atlas = Sheet(sheetName);
    return atlas != nullptr ? atlas->Find(spriteName) : nullptr;
}

}  // namespace engine
