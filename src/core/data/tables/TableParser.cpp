/*
 * Turns CSV text or an already split CSV table into the typed rows of a design table, and writes
 * such rows back as CSV. A TableSchema specialization for each table class ties column names to
 * row fields, and the type of a field selects the ParseCell and WriteCell overloads that handle
 * it. Both parse functions drive a RowReader, whose Bind must succeed on the header before Read is
 * called for the data rows. Rows gather in a local vector that replaces the table's list only once
 * the whole input has read well. The templates are instantiated at the end for the tables named
 * there.
 */
#include "core/data/tables/TableParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "core/data/tables/DesignTables.h"

namespace deadrock {

namespace {

// ---- Cells -------------------------------------------------------------------------------------------

std::string_view Trim(std::string_view text) {
    // Carriage returns count as blanks here, so "12\r" still reads as 12; a line feed is not
    // stripped. Text made only of blanks ends up empty, and the result is a view into the caller's
    // text, not a copy.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Shared by the 32-bit and 64-bit overloads; Int sets the range that is accepted. The value goes
// to `out` only on success, while the messages quote the cell untrimmed, as it stood in the table.
template <class Int>
bool ParseInteger(std::string_view cell, Int& out, std::string& why) {
    const std::string_view text = Trim(cell);
    Int value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        why = fmt::format("\"{}\" is out of range", cell);
        return false;
    }
    // from_chars stops at the first character it can't use and still reports success, so the end
    // position has to be compared too: "1.5" would otherwise read as 1. It takes no leading '+'
    // either, so "+5" fails here.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        why = fmt::format("\"{}\" is not a whole number", cell);
        return false;
    }
    out = value;
    return true;
}

bool ParseCell(std::string_view cell, int32_t& out, std::string& why) {
    return ParseInteger(cell, out, why);
}
bool ParseCell(std::string_view cell, int64_t& out, std::string& why) {
    return ParseInteger(cell, out, why);
}

// Follows the same steps as ParseInteger. With the default format both "0.25" and "1e19" are read,
// and the decimal point does not depend on the locale.
bool ParseCell(std::string_view cell, double& out, std::string& why) {
    const std::string_view text = Trim(cell);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) {
        why = fmt::format("\"{}\" is out of range", cell);
        return false;
    }
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        why = fmt::format("\"{}\" is not a number", cell);
        return false;
    }
    // from_chars accepts "inf" and "nan" as valid numbers, so they get this far and must be turned
    // away separately.
    if (!std::isfinite(value)) {
        why = fmt::format("\"{}\" is not a finite number", cell);
        return false;
    }
    out = value;
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Comparing the sizes first also keeps b[i] in range in the loop below.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative arguments other than EOF, and a plain char may be
        // negative for bytes above 127, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

bool ParseCell(std::string_view cell, bool& out, std::string& why) {
    const std::string_view text = Trim(cell);
    // The tables are written in lower case; the exact forms are checked first as they are the common ones.
    if (text == "true") {
        out = true;
        return true;
    }
    if (text == "false") {
        out = false;
        return true;
    }
    // Only the other spellings get here, such as "1" or "TRUE". An empty cell matches none of the
    // forms and is an error, not false.
    if (text == "1" || EqualsIgnoringCase(text, "true")) {
        out = true;
        return true;
    }
    if (text == "0" || EqualsIgnoringCase(text, "false")) {
        out = false;
        return true;
    }
    why = fmt::format("\"{}\" is not true, false, 1 or 0", cell);
    return false;
}

// Text is taken exactly as given, outer blanks included, and an empty cell gives an empty string.
// This overload can't fail, so its message parameter has no name.
bool ParseCell(std::string_view cell, std::string& out, std::string&) {
    out.assign(cell);
    return true;
}

// Reads each list item with the scalar overload for T. Those overloads must be declared above this
// template: for types such as int32_t or double, argument-dependent lookup would not find ones
// declared later.
template <class T>
bool ParseCell(std::string_view cell, std::vector<T>& out, std::string& why) {
    std::vector<T> items;
    const bool ok = engine::ForEachListItem(Trim(cell), [&](std::string_view part) {
        T item{};
        std::string itemWhy;
        if (!ParseCell(part, item, itemWhy)) {
            // The failing item is not in `items` yet, so size() + 1 is its 1-based position: for
            // whole numbers "4;x;6" gives "list item 2" followed by the reason.
            why = fmt::format("list item {}: {}", items.size() + 1, itemWhy);
            return false;
        }
        items.push_back(item);
        return true;
    });
    if (!ok) {
        return false;
    }
    // Assigned only after the whole list has been read, so a bad item leaves `out` as it was.
    out = std::move(items);
    return true;
}

void WriteCell(int32_t value, std::string& out) {
    out += fmt::format("{}", value);
}
void WriteCell(int64_t value, std::string& out) {
    out += fmt::format("{}", value);
}
// fmt's default form is the shortest text that reads back to the same double, which the round trip
// through ParseCell relies on.
void WriteCell(double value, std::string& out) {
    out += fmt::format("{}", value);
}
// Writes the lower-case words that the bool ParseCell tests first.
void WriteCell(bool value, std::string& out) {
    out += value ? "true" : "false";
}

// Quotes a value only if it holds a comma, a quote or a line break, which would otherwise be taken
// as CSV structure. Inner quotes are doubled: a"b is written as "a""b".
void WriteCell(const std::string& value, std::string& out) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        out += value;
        return;
    }
    out += '"';
    for (char c : value) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

// Joins the items with ';', the separator lists are read with: {4, 5, 6} becomes 4;5;6, and an
// empty list becomes an empty cell. Items are written by the overloads above, which therefore have
// to come first.
template <class T>
void WriteCell(const std::vector<T>& values, std::string& out) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += ';';
        }
        WriteCell(values[i], out);
    }
}

// ---- Column bindings ---------------------------------------------------------------------------------

// One column of a row type: its header name and how a cell reads into and is written from the field.
template <class Row>
struct Column {
    // Compared with the trimmed header cell exactly, including case, and written to the header row
    // without quoting, so it must not contain a comma, a quote or a line break.
    std::string_view name;
    // Plain function pointers keep Column usable in constexpr arrays. On failure `parse` returns
    // false and puts the reason in `why`, without table, row or column; RowReader adds those.
    bool (*parse)(std::string_view cell, Row& row, std::string& why);
    void (*write)(const Row& row, std::string& out);
};

// Splits a pointer-to-member type into its class and field type. The primary template has no
// definition, so passing Bind anything but a pointer to a data member does not compile.
template <class>
struct MemberOf;
template <class Row, class Value>
struct MemberOf<Value Row::*> {
    using RowType = Row;
    using ValueType = Value;
};

// The member is a template argument, so the lambdas capture nothing and convert to the function
// pointers of Column. The overload of ParseCell or WriteCell is fixed at compile time by the
// field's type: changing that type in the row struct changes the accepted cell format with no edit
// here, provided an overload exists.
template <auto Member>
constexpr Column<typename MemberOf<decltype(Member)>::RowType> Bind(std::string_view name) {
    using Row = typename MemberOf<decltype(Member)>::RowType;
    return Column<Row>{
        name,
        [](std::string_view cell, Row& row, std::string& why) { return ParseCell(cell, row.*Member, why); },
        [](const Row& row, std::string& out) { WriteCell(row.*Member, out); },
    };
}

// Per table: its name, row type, row list and columns in field order.
template <class Table>
struct TableSchema;

// Each specialization supplies the same four members: Row, kName, Rows and kColumns. A field left
// out of kColumns is neither read nor written and keeps its default value after parsing.
template <>
struct TableSchema<MineFactorsEntity> {
    using Row = MineFactorsEntity::Param;
    static constexpr std::string_view kName = "MineFactorsEntity";
    // The `auto&` parameter takes const and non-const tables alike: the parse functions assign
    // through the result, and WriteTableCsv gets a const view of the same list.
    static auto& Rows(auto& table) { return table.Params; }
    // The order here sets the column order of WriteTableCsv and TableColumnNames, and the order in
    // which the cells of a row are parsed. It need not match the input, whose columns are found by
    // name. The array's element type is deduced, so entries bound to different row types would not
    // compile.
    static constexpr std::array kColumns = {
        Bind<&Row::prestige>("prestige"), Bind<&Row::number>("number"), Bind<&Row::cost>("cost"),
        Bind<&Row::factor>("factor"),     Bind<&Row::reward>("reward"),
    };
};

template <>
struct TableSchema<CorridorEntity> {
    using Row = CorridorEntity::Param;
    static constexpr std::string_view kName = "CorridorEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::tier>("tier"),
        Bind<&Row::level>("level"),
        Bind<&Row::cost>("cost"),
        Bind<&Row::workers>("workers"),
        Bind<&Row::gainPerSec>("gainPerSec"),
        Bind<&Row::capacity>("capacity"),
        Bind<&Row::walkingSpeed>("walkingSpeed"),
        Bind<&Row::nextUpdate>("nextUpdate"),
        Bind<&Row::reward>("reward"),
    };
};

template <>
struct TableSchema<ElevatorEntity> {
    using Row = ElevatorEntity::Param;
    static constexpr std::string_view kName = "ElevatorEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::level>("level"),
        Bind<&Row::cost>("cost"),
        Bind<&Row::speed>("speed"),
        Bind<&Row::capacity>("capacity"),
        Bind<&Row::loadingSpeed>("loadingSpeed"),
        Bind<&Row::nextUpdate>("nextUpdate"),
        Bind<&Row::reward>("reward"),
    };
};

template <>
struct TableSchema<WarehouseEntity> {
    using Row = WarehouseEntity::Param;
    static constexpr std::string_view kName = "WarehouseEntity";
    static auto& Rows(auto& table) { return table.Params; }
    // The field types decide what each column accepts: 2.5 is fine for capacity or loadingSpeed,
    // which are doubles, but is rejected for level, workers or walkingSpeed, which are int32_t.
    static constexpr std::array kColumns = {
        Bind<&Row::level>("level"),
        Bind<&Row::cost>("cost"),
        Bind<&Row::workers>("workers"),
        Bind<&Row::capacity>("capacity"),
        Bind<&Row::walkingSpeed>("walkingSpeed"),
        Bind<&Row::loadingSpeed>("loadingSpeed"),
        Bind<&Row::nextUpdate>("nextUpdate"),
        Bind<&Row::reward>("reward"),
    };
};

template <>
struct TableSchema<ManagerEntity> {
    using Row = ManagerEntity::Param;
    static constexpr std::string_view kName = "ManagerEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::id>("id"),
        Bind<&Row::name>("name"),
        Bind<&Row::rarity>("rarity"),
        Bind<&Row::effect>("effect"),
        Bind<&Row::positionInArea>("positionInArea"),
        Bind<&Row::multiValue>("multiValue"),
        Bind<&Row::activateTime>("activateTime"),
        Bind<&Row::cooldownTime>("cooldownTime"),
    };
};

template <>
struct TableSchema<ManagerEffectEntity> {
    using Row = ManagerEffectEntity::Param;
    static constexpr std::string_view kName = "ManagerEffectEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::id>("id"),
        Bind<&Row::name>("name"),
        Bind<&Row::position>("position"),
    };
};

template <>
struct TableSchema<ItemsEntity> {
    using Row = ItemsEntity::Param;
    static constexpr std::string_view kName = "ItemsEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::id>("id"),
        Bind<&Row::type>("type"),
        Bind<&Row::cost>("cost"),
        Bind<&Row::activateTime>("activateTime"),
        Bind<&Row::incomeIncreaseFactor>("incomeIncreaseFactor"),
        Bind<&Row::instantCash>("instantCash"),
        Bind<&Row::itemShop>("itemShop"),
        Bind<&Row::cashGainAmount>("cashGainAmount"),
        Bind<&Row::instantCashGainAmount>("instantCashGainAmount"),
        Bind<&Row::skillPoint>("skillPoint"),
        Bind<&Row::skillID>("skillID"),
        Bind<&Row::numberOfChest>("numberOfChest"),
        Bind<&Row::typeOfChest>("typeOfChest"),
    };
};

template <>
struct TableSchema<DailyRewardEntity> {
    using Row = DailyRewardEntity::Param;
    static constexpr std::string_view kName = "DailyRewardEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::currentReward>("currentReward"),
        Bind<&Row::id>("id"),
    };
};

template <>
struct TableSchema<SkillEntity> {
    using Row = SkillEntity::Param;
    static constexpr std::string_view kName = "SkillEntity";
    static auto& Rows(auto& table) { return table.Params; }
    // paramPosX and point are vectors, so their cells hold lists. With "5;10;15" in paramPosX,
    // level 1 has the value 5 at position 0 and level 3 has 15 at position 2. The list lengths are
    // not compared with levelMax here.
    static constexpr std::array kColumns = {
        Bind<&Row::id>("id"),
        Bind<&Row::parent>("parent"),
        Bind<&Row::effect>("effect"),
        Bind<&Row::skillId>("skillId"),
        Bind<&Row::levelMax>("levelMax"),
        Bind<&Row::pointMax>("pointMax"),
        Bind<&Row::paramPosX>("paramPosX"),
        Bind<&Row::paramPosY>("paramPosY"),
        Bind<&Row::point>("point"),
    };
};

template <>
struct TableSchema<CollectiblesData> {
    using Row = CollectiblesData::Parameter;
    static constexpr std::string_view kName = "CollectiblesData";
    // This table calls its list Parameters and its row type Parameter, unlike the others; going
    // through Rows and Row spares the generic code from knowing that.
    static auto& Rows(auto& table) { return table.Parameters; }
    // The name strings must equal the header text letter for letter, "levemMax" included; changing
    // one makes tables with the former header fail with a missing column.
    static constexpr std::array kColumns = {
        Bind<&Row::id>("id"),
        Bind<&Row::type>("type"),
        Bind<&Row::rarity>("rarity"),
        Bind<&Row::variant>("variant"),
        Bind<&Row::levemMax>("levemMax"),
        Bind<&Row::isActive>("isActive"),
        Bind<&Row::secondaryEff>("secondaryEff"),
        Bind<&Row::secondaryEffTar>("secondaryEffTar"),
    };
};

template <>
struct TableSchema<CollectibleProductionFactorsEntity> {
    using Row = CollectibleProductionFactorsEntity::Param;
    static constexpr std::string_view kName = "CollectibleProductionFactorsEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::id>("id"),
        Bind<&Row::level>("level"),
        Bind<&Row::factor>("factor"),
        Bind<&Row::required>("required"),
        Bind<&Row::secondEff>("secondEff"),
    };
};

template <>
struct TableSchema<CollectiblePartsChestsEntity> {
    using Row = CollectiblePartsChestsEntity::Param;
    static constexpr std::string_view kName = "CollectiblePartsChestsEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::id>("id"),
        Bind<&Row::part>("part"),
        Bind<&Row::otherPart>("otherPart"),
        Bind<&Row::cost>("cost"),
    };
};

template <>
struct TableSchema<CollectiblePartsLootTablesEntity> {
    using Row = CollectiblePartsLootTablesEntity::Param;
    static constexpr std::string_view kName = "CollectiblePartsLootTablesEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::id>("id"),   Bind<&Row::rarity>("rarity"), Bind<&Row::amount>("amount"),
        Bind<&Row::min>("min"), Bind<&Row::max>("max"),
    };
};

template <>
struct TableSchema<ExpeditionEntity> {
    using Row = ExpeditionEntity::Param;
    static constexpr std::string_view kName = "ExpeditionEntity";
    static auto& Rows(auto& table) { return table.Params; }
    static constexpr std::array kColumns = {
        Bind<&Row::rarity>("rarity"),           Bind<&Row::minDuration>("minDuration"),
        Bind<&Row::maxDuration>("maxDuration"), Bind<&Row::cashMin>("cashMin"),
        Bind<&Row::cashMax>("cashMax"),         Bind<&Row::totalItems>("totalItems"),
        Bind<&Row::listItems>("listItems"),
    };
};

// Callers may pass null when they only want the bool result; the message is then dropped.
void SetError(std::string* error, std::string message) {
    if (error != nullptr) {
        *error = std::move(message);
    }
}

// Reads the data rows of one table. The header is matched to the row fields once; each row's cells are
// then read straight into a new row, column by column, with no lookup by name.
template <class Table>
class RowReader {
public:
    using Schema = TableSchema<Table>;
    using Row = typename Schema::Row;
    // Sizes the index array and generates the compile-time positions that ReadCells expands over.
    static constexpr size_t kColumnCount = Schema::kColumns.size();

    // Finds each field's column in the header (a list of strings or string views).
    template <class Header>
    bool Bind(const Header& header, std::string& why) {
        // Counts every header cell, ignored columns too, because Read measures the width of data
        // rows against it.
        headerSize_ = header.size();
        for (size_t c = 0; c < kColumnCount; ++c) {
            const std::string_view name = Schema::kColumns[c].name;
            // header.size() is no valid position, so it stands for "not found yet". It also lets
            // the inner loop notice a second match, which would leave it unclear which column
            // feeds the field.
            size_t found = header.size();
            for (size_t h = 0; h < header.size(); ++h) {
                if (Trim(std::string_view(header[h])) != name) {
                    continue;
                }
                if (found != header.size()) {
                    why = fmt::format("{}: column \"{}\" appears twice in the header", Schema::kName, name);
                    return false;
                }
                found = h;
            }
            if (found == header.size()) {
                why = fmt::format("{}: missing column \"{}\"", Schema::kName, name);
                return false;
            }
            // For fields id, name, position and the header "name,note,id,position", the indexes
            // become 2, 0, 3. Nothing refers to "note", so its cells are never parsed.
            cellIndex_[c] = found;
        }
        return true;
    }

    // Reads data row `number` (1-based) and appends it to rows. A row shorter than the header reads as
    // if padded with empty cells; a row that held nothing at all (a lone empty cell) is not a row.
    template <class Cells>
    bool Read(size_t number, const Cells& cells, std::vector<Row>& rows, std::string& why) const {
        // The emptiness test has to come first: cells[0] exists only if it fails. A skipped row
        // appends nothing and still counts as success.
        if (cells.empty() ||
            (std::max(cells.size(), headerSize_) == 1 && std::string_view(cells[0]).empty())) {
            return true;
        }
        // A surplus cell belongs to no named column, so the row is refused instead of losing data
        // silently.
        if (cells.size() > headerSize_) {
            why = fmt::format("{} row {}: {} cells, but the header has {} columns", Schema::kName, number,
                              cells.size(), headerSize_);
            return false;
        }
        // The row is appended before its cells are read, so after a failure `rows` ends with a
        // partly filled row. Callers must discard the whole vector when Read returns false.
        Row& row = rows.emplace_back();
        return ReadCells(number, cells, row, why, std::make_index_sequence<kColumnCount>{});
    }

private:
    // The fold over && runs in field order and stops at the first false, so the message names the
    // first bad column in the order of kColumns, which may not be the leftmost one in the input.
    template <class Cells, size_t... I>
    bool ReadCells(size_t number, const Cells& cells, Row& row, std::string& why,
                   std::index_sequence<I...>) const {
        return (ReadCell<I>(number, cells, row, why) && ...);
    }

    // One column by its compile-time position, so that its parser is called directly.
    template <size_t I, class Cells>
    bool ReadCell(size_t number, const Cells& cells, Row& row, std::string& why) const {
        constexpr auto kParse = Schema::kColumns[I].parse;
        // An index past the end of a short row yields an empty view. A string field takes that as
        // empty text, while a number or bool field rejects it and fails the row.
        const size_t index = cellIndex_[I];
        const std::string_view cell =
            index < cells.size() ? std::string_view(cells[index]) : std::string_view();
        std::string cellWhy;
        // The parser's reason gets its place put in front, for example: WarehouseEntity row 3,
        // column "cost": "abc" is not a number.
        if (!kParse(cell, row, cellWhy)) {
            why = fmt::format("{} row {}, column \"{}\": {}", Schema::kName, number, Schema::kColumns[I].name,
                              cellWhy);
            return false;
        }
        return true;
    }

    // For each field, in kColumns order, the position of its cell within a row. Meaningful only
    // after Bind has returned true.
    std::array<size_t, kColumnCount> cellIndex_{};
    size_t headerSize_ = 0;
};

}  // namespace

template <class Table>
bool ParseTable(const engine::CsvTable& csv, Table& table, std::string* error) {
    RowReader<Table> reader;
    std::string why;
    if (!reader.Bind(csv.header, why)) {
        SetError(error, std::move(why));
        return false;
    }
    std::vector<typename RowReader<Table>::Row> rows;
    // An upper bound, since skipped rows add nothing.
    rows.reserve(csv.rows.size());
    for (size_t r = 0; r < csv.rows.size(); ++r) {
        if (!reader.Read(r + 1, csv.rows[r], rows, why)) {
            SetError(error, std::move(why));
            return false;
        }
    }
    // The only write to the table, reached after every row has succeeded; its former rows are
    // dropped here. Rows keep the input order, and nothing is compared between rows.
    TableSchema<Table>::Rows(table) = std::move(rows);
    return true;
}

template <class Table>
bool ParseTableText(std::string_view text, Table& table, std::string* error) {
    // The rows are read as the text is scanned, with no copy of the document in between.
    engine::CsvReader csv(text);
    RowReader<Table> reader;
    std::string why;
    std::vector<typename RowReader<Table>::Row> rows;
    // Text without any row is bound to an empty header, which fails on the first field: an empty
    // WarehouseEntity text reports the missing column "level".
    bool ok = csv.Next() ? reader.Bind(csv.Cells(), why) : reader.Bind(std::vector<std::string_view>{}, why);
    if (ok) {
        // Merely a size hint: the header line and line breaks inside quoted cells are counted too,
        // and the vector grows by itself if needed.
        rows.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
        // The header has already been consumed, so the first row read here is number 1. Testing
        // `ok` before Next keeps the loop from moving on after a bad row.
        for (size_t number = 1; ok && csv.Next(); ++number) {
            ok = reader.Read(number, csv.Cells(), rows, why);
        }
    }
    // A malformed document is reported as such, even when a row before the fault already failed.
    while (!ok && csv.Next()) {
    }
    // By now Next has returned false on either path, through the row loop or the draining loop
    // above, so the reader has gone as far as it can and this covers the whole text.
    if (csv.Failed()) {
        SetError(error, fmt::format("{}: malformed CSV: {}", TableSchema<Table>::kName, csv.Error()));
        return false;
    }
    if (!ok) {
        SetError(error, std::move(why));
        return false;
    }
    TableSchema<Table>::Rows(table) = std::move(rows);
    return true;
}

// Cells are appended straight to the output by the column writers. A table without rows gives the
// header line alone, which parses back to an empty list.
template <class Table>
std::string WriteTableCsv(const Table& table) {
    using Schema = TableSchema<Table>;
    std::string out;
    for (size_t c = 0; c < Schema::kColumns.size(); ++c) {
        out += c == 0 ? "" : ",";
        out += Schema::kColumns[c].name;
    }
    out += '\n';
    for (const auto& row : Schema::Rows(table)) {
        for (size_t c = 0; c < Schema::kColumns.size(); ++c) {
            if (c > 0) {
                out += ',';
            }
            Schema::kColumns[c].write(row, out);
        }
        out += '\n';
    }
    return out;
}

// The views refer to string literals in the schema, so they stay valid for the whole run of the
// program.
template <class Table>
std::vector<std::string_view> TableColumnNames() {
    std::vector<std::string_view> names;
    for (const auto& column : TableSchema<Table>::kColumns) {
        names.push_back(column.name);
    }
    return names;
}

template <class Table>
std::string_view TableName() {
    return TableSchema<Table>::kName;
}

// The header only declares these templates, so other source files can link to them only for tables
// instantiated here. A new table needs both a TableSchema specialization above and a line below;
// without the line, its callers fail at link time.
#define DEADROCK_TABLE_FUNCTIONS(Table)                                             \
    template bool ParseTable<Table>(const engine::CsvTable&, Table&, std::string*); \
    template bool ParseTableText<Table>(std::string_view, Table&, std::string*);    \
    template std::string WriteTableCsv<Table>(const Table&);                        \
    template std::vector<std::string_view> TableColumnNames<Table>();               \
    template std::string_view TableName<Table>();

DEADROCK_TABLE_FUNCTIONS(MineFactorsEntity)
DEADROCK_TABLE_FUNCTIONS(CorridorEntity)
DEADROCK_TABLE_FUNCTIONS(ElevatorEntity)
DEADROCK_TABLE_FUNCTIONS(WarehouseEntity)
DEADROCK_TABLE_FUNCTIONS(ManagerEntity)
DEADROCK_TABLE_FUNCTIONS(ManagerEffectEntity)
DEADROCK_TABLE_FUNCTIONS(ItemsEntity)
DEADROCK_TABLE_FUNCTIONS(DailyRewardEntity)
DEADROCK_TABLE_FUNCTIONS(SkillEntity)
DEADROCK_TABLE_FUNCTIONS(CollectiblesData)
DEADROCK_TABLE_FUNCTIONS(CollectibleProductionFactorsEntity)
DEADROCK_TABLE_FUNCTIONS(CollectiblePartsChestsEntity)
DEADROCK_TABLE_FUNCTIONS(CollectiblePartsLootTablesEntity)
DEADROCK_TABLE_FUNCTIONS(ExpeditionEntity)

#undef DEADROCK_TABLE_FUNCTIONS

}  // namespace deadrock
