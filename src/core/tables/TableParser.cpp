/*
 * Converts design tables between CSV text and typed rows, in both directions. ParseTableText
 * splits the text and passes it to ParseTable, which finds each column by its header name and lets
 * the column's parse function fill one field. WriteTableCsv walks the same columns with their
 * write functions. The link between the two is TableSchema, which lists a table's columns; the
 * type of each bound field picks the ParseCell and WriteCell overload at compile time. Parsing
 * stops at the first error, and the target table is replaced only when every row has been read.
 */
#include "core/tables/TableParser.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <system_error>

#include "core/tables/DesignTables.h"

namespace deadrock {

namespace {

// ---- Cells -------------------------------------------------------------------------------------------

std::string_view Trim(std::string_view text) {
    // Works on the view alone and copies nothing, so the result is valid only as long as the
    // caller's text. A cell of nothing but blanks becomes empty.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Shared by both integer widths. from_chars ignores the locale and accepts neither leading blanks
// nor a plus sign, so blanks are trimmed first and "+5" is refused.
template <class Int>
bool ParseInteger(std::string_view cell, Int& out, std::string& why) {
    const std::string_view text = Trim(cell);
    Int value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Tested first so that a number too large for the type gets its own message and isn't reported
    // as "not a whole number".
    if (ec == std::errc::result_out_of_range) {
        why = fmt::format("\"{}\" is out of range", cell);
        return false;
    }
    // from_chars stops at the first character it can't use and still reports success; comparing
    // end with the end of the text is what refuses "12abc" and "3.0".
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) {
        why = fmt::format("\"{}\" is not a whole number", cell);
        return false;
    }
    // Written only on success, so a failed cell leaves the field as it was.
    out = value;
    return true;
}

// The field's type sets the limit: 3000000000 is out of range for this overload but fine for the
// 64-bit one.
bool ParseCell(std::string_view cell, int32_t& out, std::string& why) {
    return ParseInteger(cell, out, why);
}
bool ParseCell(std::string_view cell, int64_t& out, std::string& why) {
    return ParseInteger(cell, out, why);
}

// Follows the same steps as ParseInteger, but also takes fractions and exponents such as "1e3".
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
    // from_chars reads "inf" and "nan" as valid doubles, so they have to be turned away
    // separately.
    if (!std::isfinite(value)) {
        why = fmt::format("\"{}\" is not a finite number", cell);
        return false;
    }
    out = value;
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The equal length is also what keeps b[i] within bounds in the loop.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold for
        // non-ASCII bytes; hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// An empty cell is an error here, not false. Letter case doesn't matter, so "TRUE" is read as
// well.
bool ParseCell(std::string_view cell, bool& out, std::string& why) {
    const std::string_view text = Trim(cell);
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

// Takes the cell exactly as it is, surrounding blanks included, unlike the overloads that trim. It
// can't fail, and an empty cell gives an empty string.
bool ParseCell(std::string_view cell, std::string& out, std::string&) {
    out.assign(cell);
    return true;
}

// Reads each item with the overload for T. Those overloads must be declared above this template:
// lookup by argument searches only std for these types and would not find ones added further down.
template <class T>
bool ParseCell(std::string_view cell, std::vector<T>& out, std::string& why) {
    std::vector<T> items;
    const std::vector<std::string> parts = engine::SplitListCell(Trim(cell));
    items.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        T item{};
        std::string itemWhy;
        if (!ParseCell(parts[i], item, itemWhy)) {
            // Items are counted from 1 in messages, so a bad second item reads "list item 2: ..."
            // followed by the item's own reason.
            why = fmt::format("list item {}: {}", i + 1, itemWhy);
            return false;
        }
        items.push_back(item);
    }
    // The finished list is handed over in one go; after a bad item the field keeps its old
    // content.
    out = std::move(items);
    return true;
}

void WriteCell(int32_t value, std::string& out) {
    out += fmt::format("{}", value);
}
void WriteCell(int64_t value, std::string& out) {
    out += fmt::format("{}", value);
}
// The default format writes the shortest digits that read back as the same double, so writing and
// parsing again loses nothing.
void WriteCell(double value, std::string& out) {
    out += fmt::format("{}", value);
}
// Cells that were read as 1 or 0 come back out as words, which ParseCell accepts too.
void WriteCell(bool value, std::string& out) {
    out += value ? "true" : "false";
}

void WriteCell(const std::string& value, std::string& out) {
    // Only text with a comma, a quote or a line break needs quoting; the rest is written as it
    // stands.
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        out += value;
        return;
    }
    out += '"';
    for (char c : value) {
        // A quote inside a quoted cell is doubled, so the text a "b" becomes "a ""b""" with its
        // outer quotes.
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

// Joins the items with semicolons: the numbers 1, 2 and 3 become 1;2;3. An empty list writes an
// empty cell.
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
    // Compared with the header letter for letter, including case, and also used in error messages
    // and as the written header.
    std::string_view name;
    // Plain function pointers hide the field's type, so columns for numbers, flags, texts and
    // lists share one type and fit in one array.
    bool (*parse)(std::string_view cell, Row& row, std::string& why);
    void (*write)(const Row& row, std::string& out);
};

// Takes the type of a pointer to member apart. The general template has no body, so binding
// anything else fails to compile.
template <class>
struct MemberOf;
template <class Row, class Value>
struct MemberOf<Value Row::*> {
    using RowType = Row;
    using ValueType = Value;
};

// The member is a template argument and not a function argument, so the lambdas capture nothing
// and can turn into the function pointers that Column holds. A field whose type has no ParseCell
// or WriteCell overload stops the build here.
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

template <>
struct TableSchema<MineFactorsEntity> {
    using Row = MineFactorsEntity::Param;
    // Opens the error messages for this table and is what TableName returns.
    static constexpr std::string_view kName = "MineFactorsEntity";
    // Generic in the table's constness: ParseTable gets a list it can replace, while WriteTableCsv
    // gets a read-only one from the same function.
    static auto& Rows(auto& table) { return table.Params; }
    // The order here decides the order of written columns and of TableColumnNames. Reading goes by
    // name, so a CSV may have its columns in another order. Each column listed must be in the
    // header.
    static constexpr std::array kColumns = {
        Bind<&Row::prestige>("prestige"), Bind<&Row::number>("number"), Bind<&Row::cost>("cost"),
        Bind<&Row::factor>("factor"),     Bind<&Row::reward>("reward"),
    };
};

// The later schemas follow the pattern of the first one; a field added to a row type is neither
// read nor written until it is bound here.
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
    // Names that differ only in case are different columns: this table has "skillID", while
    // SkillEntity has "skillId".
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

// The row type and the list are called Parameter and Parameters here, not Param and Params. The
// shared functions don't notice, because they go through Row and Rows.
template <>
struct TableSchema<CollectiblesData> {
    using Row = CollectiblesData::Parameter;
    static constexpr std::string_view kName = "CollectiblesData";
    static auto& Rows(auto& table) { return table.Parameters; }
    // "levemMax" is the exact name looked for in the header; if the string alone were respelled, a
    // CSV with the old header would fail with a missing column.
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

// A line that held nothing at all (a trailing or blank line) is not a row.
bool IsBlankRow(const std::vector<std::string>& row) {
    // Each table has at least two columns, so a line with one empty cell can't be a real row. A
    // line of bare commas has several cells and is not blank; it goes on to be parsed.
    return row.empty() || (row.size() == 1 && row[0].empty());
}

void SetError(std::string* error, std::string message) {
    // Callers who don't need the reason may pass null.
    if (error != nullptr) {
        *error = std::move(message);
    }
}

}  // namespace

// Works in two stages: first it maps every bound column to a position in the header, then it reads
// the rows through that map. On failure it returns false with one message and leaves the table's
// old rows in place.
template <class Table>
bool ParseTable(const engine::CsvTable& csv, Table& table, std::string* error) {
    using Schema = TableSchema<Table>;
    using Row = typename Schema::Row;
    constexpr size_t kColumnCount = Schema::kColumns.size();

    // Where each field's column sits in the header.
    std::array<size_t, kColumnCount> cellIndex{};
    for (size_t c = 0; c < kColumnCount; ++c) {
        const std::string_view name = Schema::kColumns[c].name;
        // The header's size stands for "not found yet", since no real position can equal it.
        size_t found = csv.header.size();
        for (size_t h = 0; h < csv.header.size(); ++h) {
            if (Trim(csv.header[h]) != name) {
                continue;
            }
            // The search goes on after a match to catch a second one, as it would be unclear which
            // of them to read. Header names that no schema column asks for are ignored.
            if (found != csv.header.size()) {
                SetError(error,
                         fmt::format("{}: column \"{}\" appears twice in the header", Schema::kName, name));
                return false;
            }
            found = h;
        }
        if (found == csv.header.size()) {
            SetError(error, fmt::format("{}: missing column \"{}\"", Schema::kName, name));
            return false;
        }
        // If the header starts "cost,prestige", the entry for prestige, column 0 of
        // MineFactorsEntity, becomes 1.
        cellIndex[c] = found;
    }

    std::vector<Row> rows;
    rows.reserve(csv.rows.size());
    for (size_t r = 0; r < csv.rows.size(); ++r) {
        const std::vector<std::string>& cells = csv.rows[r];
        // Skipped rows still count in r, so the row numbers in messages are positions in csv.rows,
        // starting at 1 and without the header.
        if (IsBlankRow(cells)) {
            continue;
        }
        // Must come before the cells are read: cellIndex holds header positions, and a shorter row
        // would be indexed past its end.
        if (cells.size() != csv.header.size()) {
            SetError(error, fmt::format("{} row {}: {} cells, but the header has {} columns", Schema::kName,
                                        r + 1, cells.size(), csv.header.size()));
            return false;
        }
        // Starts from empty values, so a field with no bound column is never left uninitialised.
        Row row{};
        for (size_t c = 0; c < kColumnCount; ++c) {
            std::string why;
            if (!Schema::kColumns[c].parse(cells[cellIndex[c]], row, why)) {
                SetError(error, fmt::format("{} row {}, column \"{}\": {}", Schema::kName, r + 1,
                                            Schema::kColumns[c].name, why));
                return false;
            }
        }
        rows.push_back(std::move(row));
    }
    // Replaces the old rows and doesn't add to them. A CSV with a header and no rows succeeds and
    // empties the table.
    Schema::Rows(table) = std::move(rows);
    return true;
}

template <class Table>
bool ParseTableText(std::string_view text, Table& table, std::string* error) {
    std::string csvError;
    const std::optional<engine::CsvTable> csv = engine::ParseCsv(text, &csvError);
    // Text that can't be split into cells never reaches ParseTable; the splitter's reason is
    // passed on behind the table's name.
    if (!csv) {
        SetError(error, fmt::format("{}: malformed CSV: {}", TableSchema<Table>::kName, csvError));
        return false;
    }
    return ParseTable(*csv, table, error);
}

// The output has the form ParseTable reads: a header line, then one line per row, each ended by a
// line feed. An empty DailyRewardEntity gives just "currentReward,id" and the line feed.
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
            // Appends straight to the output; quoting, where needed, is done by WriteCell for
            // texts.
            Schema::kColumns[c].write(row, out);
        }
        out += '\n';
    }
    return out;
}

// Names come in schema order. The views point to string literals, so they stay valid after the
// call.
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

// The templates are defined here and not in a header, so other code can link only to the versions
// created by this macro.
#define DEADROCK_TABLE_FUNCTIONS(Table)                                             \
    template bool ParseTable<Table>(const engine::CsvTable&, Table&, std::string*); \
    template bool ParseTableText<Table>(std::string_view, Table&, std::string*);    \
    template std::string WriteTableCsv<Table>(const Table&);                        \
    template std::vector<std::string_view> TableColumnNames<Table>();               \
    template std::string_view TableName<Table>();

// A new table needs a TableSchema above and a line in this list. Without the line, calls from
// elsewhere compile against the declarations but fail to link.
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
