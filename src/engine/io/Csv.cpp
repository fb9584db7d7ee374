#include "engine/io/Csv.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

int CsvTable::Column(std::string_view name) const {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

bool IsBlankRecord(const std::vector<std::string>& record, bool quoted) {
    if (quoted || record.size() != 1) {
        return false;
    }
    return record[0].find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

std::optional<CsvTable> ParseCsv(std::string_view text, std::string* error) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.substr(0, kBom.size()) == kBom) {
        text.remove_prefix(kBom.size());
    }

    CsvTable table;
    bool haveHeader = false;
    std::vector<std::string> record;
    std::string cell;
    bool recordQuoted = false;  // a quoted cell makes a record real even when it is empty
    int line = 1;

    auto endRecord = [&]() {
        record.push_back(std::move(cell));
        cell.clear();
        if (!IsBlankRecord(record, recordQuoted)) {
            if (!haveHeader) {
                table.header = std::move(record);
                haveHeader = true;
            } else {
                if (record.size() < table.header.size()) {
                    record.resize(table.header.size());
                }
                table.rows.push_back(std::move(record));
            }
        }
        record.clear();
        record.reserve(table.header.size());
        recordQuoted = false;
    };

    size_t i = 0;
    const size_t size = text.size();
    while (i < size) {
        const char c = text[i];
        if (c == '"' && cell.empty()) {
            // A quoted cell: runs to the next lone quote; doubled quotes stand for one.
            const int startLine = line;
            recordQuoted = true;
            ++i;
            bool closed = false;
            while (i < size) {
                const size_t quote = std::min(text.find('"', i), size);
                const std::string_view chunk = text.substr(i, quote - i);
                line += static_cast<int>(std::count(chunk.begin(), chunk.end(), '\n'));
                cell.append(chunk);
                i = quote;
                if (i == size) {
                    break;
                }
                if (i + 1 < size && text[i + 1] == '"') {
                    cell.push_back('"');
                    i += 2;
                    continue;
                }
                ++i;
                closed = true;
                break;
            }
            if (!closed) {
                if (error != nullptr) {
                    *error = fmt::format("unterminated quoted cell starting on line {}", startLine);
                }
                return std::nullopt;
            }
            // Anything between the closing quote and the next separator is kept as written.
            continue;
        }
        if (c == ',') {
            record.push_back(std::move(cell));
            cell.clear();
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRecord();
            ++line;
            i += (c == '\r' && i + 1 < size && text[i + 1] == '\n') ? 2 : 1;
        } else {
            // Plain text runs to the next separator or line end.
            const size_t end = std::min(text.find_first_of(",\r\n", i), size);
            cell.append(text.substr(i, end - i));
            i = end;
        }
    }
    if (!cell.empty() || !record.empty() || recordQuoted) {
        endRecord();
    }
    return table;
}

std::vector<std::string> SplitListCell(std::string_view cell, char separator) {
    constexpr std::string_view kSpaces = " \t";
    auto trim = [&](std::string_view item) {
        const size_t first = item.find_first_not_of(kSpaces);
        if (first == std::string_view::npos) {
            return std::string_view();
        }
        const size_t last = item.find_last_not_of(kSpaces);
        return item.substr(first, last - first + 1);
    };

    std::vector<std::string> items;
    if (trim(cell).empty()) {
        return items;
    }
    size_t start = 0;
    while (true) {
        const size_t end = cell.find(separator, start);
        const std::string_view item =
            cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        items.emplace_back(trim(item));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return items;
}

}  // namespace engine
