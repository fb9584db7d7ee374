#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Csv.h"

namespace deadrock {

// Reading and writing the design tables as CSV. The header row names the row fields; the columns are
// matched by name, so their order is free and extra columns are ignored. Cells: whole numbers in plain
// decimal, reals in decimal or exponent form ("1.5", "1e19", finite only), booleans true/false/1/0 in any
// case, lists ';'-separated. Blank lines are skipped.
//
// Table is any of the fourteen table classes of DesignTables.h.

// Replaces the rows of `table` with the rows of `csv`. On failure (a missing or repeated column, a cell
// that does not read as its type, a row with a different number of cells than the header) the table is
// left unchanged, false is returned and *error names the table, the data row (1-based) and the column.
template <class Table>
bool ParseTable(const engine::CsvTable& csv, Table& table, std::string* error = nullptr);

// The same from CSV text; a malformed document is reported like a bad cell.
template <class Table>
bool ParseTableText(std::string_view text, Table& table, std::string* error = nullptr);

// The CSV text of a table: the header row, then one line per row, lines ending in "\n". Reals are
// written in their shortest exact form, so that parsing the text gives back equal rows.
template <class Table>
std::string WriteTableCsv(const Table& table);

// The column names of a table's rows, in field order.
template <class Table>
std::vector<std::string_view> TableColumnNames();

// The class name the errors use ("CorridorEntity").
template <class Table>
std::string_view TableName();

}  // namespace deadrock
