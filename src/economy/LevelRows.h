#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace deadrock {

// Puts the design rows of one area in level order: entry i is the row of level i + 1, for levels 1 up to
// the highest level present (at most maxLevel). A level the table lacks reuses the row below it (the
// first row for missing low levels), so that no lookup ever lands outside the table; the data validator
// reports such gaps. Rows outside 1..maxLevel are ignored; a repeated level keeps its last row.
template <typename Row>
std::vector<const Row*> ArrangeByLevel(const std::vector<const Row*>& rows, int32_t maxLevel) {
    int32_t highest = 0;
    for (const Row* row : rows) {
        if (row->level >= 1 && row->level <= maxLevel) {
            highest = std::max(highest, row->level);
        }
    }
    std::vector<const Row*> byLevel(static_cast<size_t>(highest), nullptr);
    for (const Row* row : rows) {
        if (row->level >= 1 && row->level <= highest) {
            byLevel[static_cast<size_t>(row->level - 1)] = row;
        }
    }
    const Row* last = nullptr;
    for (const Row* row : byLevel) {
        if (row != nullptr) {
            last = row;
            break;
        }
    }
    for (const Row*& row : byLevel) {
        if (row == nullptr) {
            row = last;
        }
        last = row;
    }
    return byLevel;
}

}  // namespace deadrock
