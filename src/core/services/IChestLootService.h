#pragma once

#include "core/data/Enums.h"

namespace deadrock {

// The chest rules: what a chest holds when it is opened.
class IChestLootService {
public:
    virtual ~IChestLootService() = default;

    // Opens one chest of the kind from the player's chests; false when there is none.
    virtual bool OpenChest(ChestType type) = 0;
};

}  // namespace deadrock
