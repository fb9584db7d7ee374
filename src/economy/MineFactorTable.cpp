/*
 * Indexes the factor rows by (number, prestige) and falls back to 1.0 on lookup.
 */
#include "economy/MineFactorTable.h"

#include <cmath>

namespace deadrock {

MineFactorTable::MineFactorTable(const MineFactorsEntity& table) {
    for (const MineFactorsEntity::Param& row : table.Params) {
        factors_[{row.number, row.prestige}] = row.factor;
    }
}

double MineFactorTable::FactorOf(int32_t mineIndex, int32_t prestigeCount) const {
    const auto it = factors_.find({mineIndex, prestigeCount});
    // An unusable row still replaces an earlier good one for its pair, and the answer is then 1.
    if (it == factors_.end() || !std::isfinite(it->second) || it->second < 0.0) {
        return 1.0;
    }
    return it->second;
}

}  // namespace deadrock
