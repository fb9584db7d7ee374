#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "economy/LevelSeries.h"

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

// The same for the whole row list of a one-area table.
template <typename Row>
std::vector<const Row*> ArrangeTableByLevel(const std::vector<Row>& table, int32_t maxLevel) {
    std::vector<const Row*> rows;
    rows.reserve(table.size());
    for (const Row& row : table) {
        rows.push_back(&row);
    }
    return ArrangeByLevel(rows, maxLevel);
}

// The cost, reward and milestone columns of rows in level order.
template <typename Row>
LevelSeries SeriesOf(const std::vector<const Row*>& rows) {
    std::vector<LevelSeries::Row> series;
    series.reserve(rows.size());
    for (const Row* row : rows) {
        series.push_back({row->cost, row->reward, row->nextUpdate});
    }
    return LevelSeries(series);
}

// One column of rows in level order, read with LevelSeries::Index: entry 0 repeats level 1 (or holds 0
// when there are no rows), so that a lookup in an empty table still answers.
template <typename Row, typename T>
std::vector<T> ColumnOf(const std::vector<const Row*>& rows, T Row::*field) {
    std::vector<T> column;
    column.reserve(rows.size() + 1);
    column.push_back(rows.empty() ? T{} : rows.front()->*field);
    for (const Row* row : rows) {
        column.push_back(row->*field);
    }
    return column;
}

}  // namespace deadrock
