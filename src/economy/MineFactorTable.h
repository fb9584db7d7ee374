#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "core/data/tables/MineFactorsEntity.h"

namespace deadrock {

// The production factor of each mine index at each prestige count (the same rows serve all continents).
class MineFactorTable {
public:
    MineFactorTable() = default;
    explicit MineFactorTable(const MineFactorsEntity& table);

    // The factor of (mine index, prestige count); 1 when the table has no usable row for it. A later row
    // with the same pair replaces an earlier one.
    double FactorOf(int32_t mineIndex, int32_t prestigeCount) const;

private:
    std::map<std::pair<int32_t, int32_t>, double> factors_;
};

}  // namespace deadrock
