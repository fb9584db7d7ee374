#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace deadrock {

// The records of a friends ranking, in ranking order: one per player.
class UserInfoEntity {
public:
    struct Param {
        std::string Name;
        std::string UserId;
        std::string UrlAvatar;  // address of the player's picture
        int32_t Rank = 0;
        int32_t Score = 0;
        int32_t CurrentMine = 0;
        int32_t CurrentShaft = 0;
        int32_t CurrentContinent = 0;
        bool IsMe = false;  // the local player's row

        int32_t ShaftTotalIndex() const { return CurrentShaft + 30 * CurrentMine; }
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
