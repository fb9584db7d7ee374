#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace deadrock {

namespace savejson {
class JsonTextWriter;
}

// The state of one collectible worker card.
struct CollectibleSavegame {
    int32_t CollectibleId = 0;
    int32_t Level = 0;  // 0 = not owned
    int32_t Parts = 0;  // parts collected toward the next level

    nlohmann::ordered_json ToJson() const;
    // The same text as ToJson().dump(), written directly.
    void WriteJson(savejson::JsonTextWriter& out) const;
    static CollectibleSavegame FromJson(const nlohmann::ordered_json& json);

    bool operator==(const CollectibleSavegame&) const = default;
};

}  // namespace deadrock
