#pragma once

#include <cstddef>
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

// Reads CSV text one record at a time without copying it: a cell is a view into the text, except a
// quoted cell whose quotes had to be undone, which the reader holds itself. Blank lines are skipped; a
// leading byte order mark is ignored. The text must outlive the reader.
//
//     CsvReader reader(text);
//     while (reader.Next()) { use(reader.Cells()); }
//     if (reader.Failed()) { report(reader.Error()); }
class CsvReader {
public:
    explicit CsvReader(std::string_view text);

    // Moves to the next record; false at the end of the text or on a malformed document.
    bool Next();

    // The cells of the current record; valid until the next call of Next.
    const std::vector<std::string_view>& Cells() const { return cells_; }

    // The document is malformed (an unterminated quote); Error says where.
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }

private:
    // A cell whose quotes were undone: its place in the record and its text in owned_.
    struct OwnedCell {
        size_t index;
        size_t begin;
        size_t length;
    };

    bool ReadRecord(bool& blank);
    std::string_view ReadPlain();
    bool ReadQuoted();

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    std::vector<std::string_view> cells_;
    std::vector<OwnedCell> ownedCells_;
    std::string owned_;
    std::string error_;
};

// Parses CSV text. On a malformed document (an unterminated quote) returns nothing and sets error.
// Rows shorter than the header are padded with empty cells; longer ones are kept as they are.
std::optional<CsvTable> ParseCsv(std::string_view text, std::string* error = nullptr);

// Calls visit(item) for every item of a list cell "a;b;c", each trimmed of spaces and tabs; an empty
// cell is an empty list. Stops early, returning false, when visit returns false.
template <class Visitor>
bool ForEachListItem(std::string_view cell, Visitor&& visit, char separator = ';') {
    auto trim = [](std::string_view item) {
        const size_t first = item.find_first_not_of(" \t");
        if (first == std::string_view::npos) {
            return std::string_view();
        }
        const size_t last = item.find_last_not_of(" \t");
        return item.substr(first, last - first + 1);
    };
    if (trim(cell).empty()) {
        return true;
    }
    while (true) {
        const size_t end = cell.find(separator);
        if (!visit(trim(cell.substr(0, end)))) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        cell.remove_prefix(end + 1);
    }
}

// Splits a list cell "a;b;c" into its items; an empty cell is an empty list.
std::vector<std::string> SplitListCell(std::string_view cell, char separator = ';');

}  // namespace engine
