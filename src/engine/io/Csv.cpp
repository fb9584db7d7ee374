#include "engine/io/Csv.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

int CsvTable::Column(std::string_view name) const {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CsvReader::CsvReader(std::string_view text) : text_(text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text_.substr(0, kBom.size()) == kBom) {
        text_.remove_prefix(kBom.size());
    }
}

bool CsvReader::Next() {
    cells_.clear();
    while (error_.empty() && pos_ < text_.size()) {
        bool blank = false;
        if (!ReadRecord(blank)) {
            cells_.clear();
            return false;
        }
        if (!blank) {
            return true;
        }
    }
    return false;
}

bool CsvReader::ReadRecord(bool& blank) {
    cells_.clear();
    ownedCells_.clear();
    owned_.clear();
    bool quoted = false;  // a quoted cell makes a record real even when it is empty
    const size_t size = text_.size();
    while (true) {
        if (pos_ < size && text_[pos_] == '"') {
            quoted = true;
            if (!ReadQuoted()) {
                return false;
            }
        } else {
            cells_.push_back(ReadPlain());
        }
        if (pos_ >= size) {
            break;
        }
        const char c = text_[pos_];
        if (c == ',') {
            ++pos_;
            continue;
        }
        // A line end closes the record; CRLF counts as one.
        ++line_;
        pos_ += (c == '\r' && pos_ + 1 < size && text_[pos_ + 1] == '\n') ? 2 : 1;
        break;
    }
    // owned_ is complete now, so the views into it stay valid.
    for (const OwnedCell& cell : ownedCells_) {
        cells_[cell.index] = std::string_view(owned_).substr(cell.begin, cell.length);
    }
    blank = !quoted && cells_.size() == 1 && cells_[0].find_first_not_of(" \t") == std::string_view::npos;
    return true;
}

std::string_view CsvReader::ReadPlain() {
    // Plain text runs to the next separator or line end; a quote inside it is text.
    const size_t size = text_.size();
    const char* data = text_.data();
    size_t end = pos_;
    while (end < size && data[end] != ',' && data[end] != '\n' && data[end] != '\r') {
        ++end;
    }
    const std::string_view cell(data + pos_, end - pos_);
    pos_ = end;
    return cell;
}

bool CsvReader::ReadQuoted() {
    // A quoted cell runs to the next lone quote; doubled quotes stand for one.
    const size_t size = text_.size();
    const size_t start = pos_ + 1;
    bool doubled = false;
    size_t close = start;
    for (size_t i = start;;) {
        const size_t quote = text_.find('"', i);
        if (quote == std::string_view::npos) {
            error_ = fmt::format("unterminated quoted cell starting on line {}", line_);
            return false;
        }
        if (quote + 1 < size && text_[quote + 1] == '"') {
            doubled = true;
            i = quote + 2;
            continue;
        }
        close = quote;
        break;
    }
    const std::string_view inner = text_.substr(start, close - start);
    line_ += static_cast<int>(std::count(inner.begin(), inner.end(), '\n'));
    pos_ = close + 1;

    // Anything between the closing quote and the next separator is kept as written.
    const std::string_view suffix = ReadPlain();
    if (!doubled && suffix.empty()) {
        cells_.push_back(inner);
        return true;
    }
    OwnedCell cell{cells_.size(), owned_.size(), 0};
    for (size_t k = 0; k < inner.size(); ++k) {
        owned_.push_back(inner[k]);
        if (inner[k] == '"') {
            ++k;  // the second quote of a doubled pair
        }
    }
    owned_.append(suffix);
    cell.length = owned_.size() - cell.begin;
    ownedCells_.push_back(cell);
    cells_.emplace_back();  // filled in once the record is complete
    return true;
}

std::optional<CsvTable> ParseCsv(std::string_view text, std::string* error) {
    CsvTable table;
    CsvReader reader(text);
    bool haveHeader = false;
    while (reader.Next()) {
        const std::vector<std::string_view>& cells = reader.Cells();
        if (!haveHeader) {
            table.header.assign(cells.begin(), cells.end());
            haveHeader = true;
            continue;
        }
        std::vector<std::string>& row = table.rows.emplace_back(cells.begin(), cells.end());
        if (row.size() < table.header.size()) {
            row.resize(table.header.size());
        }
    }
    if (reader.Failed()) {
        if (error != nullptr) {
            *error = reader.Error();
        }
        return std::nullopt;
    }
    return table;
}

std::vector<std::string> SplitListCell(std::string_view cell, char separator) {
    std::vector<std::string> items;
    ForEachListItem(
        cell,
        [&](std::string_view item) {
            items.emplace_back(item);
            return true;
        },
        separator);
    return items;
}

}  // namespace engine
