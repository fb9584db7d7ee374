#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "BalanceParameters.h"

namespace deadrock::balance {

// One generated design table: the resource name (the file is <name>.csv), the header row and the cells.
struct GeneratedTable {
    std::string name;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

// Builds the fourteen design tables from the parameters, in the game's load order.
std::vector<GeneratedTable> BuildTables(const BalanceParameters& params);

// The CSV text of a table: header, then one line per row, each ending in "\n". Cells holding a comma, a
// quote or a line break are quoted.
std::string FormatCsv(const GeneratedTable& table);

// Writes <folder>/<name>.csv for every table (the folder is created when missing). On failure returns
// false and, when given, fills *error with the file that could not be written.
bool WriteTables(const std::vector<GeneratedTable>& tables, const std::string& folder,
                 std::string* error = nullptr);

// Cell spellings shared by the writer and its readers: shortest text that reads back as the same double.
std::string FormatDouble(double value);

}  // namespace deadrock::balance
