#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace deadrock {

// The state of one collectible worker card.
struct CollectibleSavegame {
    int32_t CollectibleId = 0;
    int32_t Level = 0;  // 0 = not owned
    int32_t Parts = 0;  // parts collected toward the next level

    nlohmann::ordered_json ToJson() const;
    static CollectibleSavegame FromJson(const nlohmann::ordered_json& json);

    bool operator==(const CollectibleSavegame&) const = default;
};

}  // namespace deadrock
