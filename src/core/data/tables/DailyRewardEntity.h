#pragma once

#include <cstdint>
#include <vector>

namespace deadrock {

// Rows of "Data/ItemDailyReward": which item each daily reward grants.
class DailyRewardEntity {
public:
    struct Param {
        int32_t currentReward = 0;  // number of the daily reward
        int32_t id = 0;             // the item granted

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
