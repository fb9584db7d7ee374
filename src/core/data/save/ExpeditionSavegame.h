#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace deadrock {

namespace savejson {
class JsonTextWriter;
}

// One expedition, offered or running.
struct ExpeditionSavegame {
    int32_t Rarity = 0;           // an ExpeditionRarity
    std::vector<int32_t> ItemID;  // item ids of the rewards
    int64_t StartTime = 0;        // tick
    int64_t Duration = 0;         // seconds

    nlohmann::ordered_json ToJson() const;
    // The same text as ToJson().dump(), written directly.
    void WriteJson(savejson::JsonTextWriter& out) const;
    static ExpeditionSavegame FromJson(const nlohmann::ordered_json& json);

    bool operator==(const ExpeditionSavegame&) const = default;
};

}  // namespace deadrock
