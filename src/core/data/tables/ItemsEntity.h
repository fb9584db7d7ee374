#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace deadrock {

// Rows of "Data/Item": everything the player can hold in the inventory or buy in the gem shop.
// What a row grants depends on its type:
//   0 gems (cashGainAmount), 1 income boost (incomeIncreaseFactor for activateTime seconds),
//   2 instant cash (the income of instantCash seconds), 3 a fixed cash amount (instantCashGainAmount),
//   4 skill points (skillPoint of continent skillID), 5 chests (numberOfChest of kind typeOfChest).
class ItemsEntity {
public:
    enum ItemType : int32_t {
        kGems = 0,
        kIncomeBoost = 1,
        kInstantCash = 2,
        kFixedCash = 3,
        kSkillPoints = 4,
        kChests = 5,
    };

    struct Param {
        int32_t id = 0;
        int32_t type = 0;
        double cost = 0.0;                   // price in gems in the shop
        int64_t activateTime = 0;            // boost duration in seconds (a BoostDuration)
        double incomeIncreaseFactor = 0.0;   // boost income factor (a BoostFactor)
        int64_t instantCash = 0;             // seconds of income paid at once
        bool itemShop = false;               // sold in the gem shop
        double cashGainAmount = 0.0;         // gems granted
        double instantCashGainAmount = 0.0;  // cash granted
        int64_t skillPoint = 0;              // skill points granted
        int32_t skillID = 0;                 // continent of those skill points
        int32_t numberOfChest = 0;           // chests granted
        int32_t typeOfChest = 0;             // their ChestType

        // The one-line text of what the item grants ("x2 Income for 1h ", "50 Gem", ...); empty for
        // the types that have no description of their own.
        std::string ItemDescription() const;

        bool operator==(const Param&) const = default;
    };

    std::vector<Param> Params;
};

}  // namespace deadrock
