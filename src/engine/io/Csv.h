#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A parsed CSV document: the header row and the data rows (RFC 4180 quoting, CRLF or LF line ends).
struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    // Index of a header column, or -1.
    int Column(std::string_view name) const;
};

// Parses CSV text. On a malformed document (an unterminated quote) returns nothing and sets error.
std::optional<CsvTable> ParseCsv(std::string_view text, std::string* error = nullptr);

// Splits a list cell "a;b;c" into its items; an empty cell is an empty list.
std::vector<std::string> SplitListCell(std::string_view cell, char separator = ';');

}  // namespace engine
