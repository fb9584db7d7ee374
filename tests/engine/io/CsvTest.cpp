/*
 * Checks CSV reading at three levels: ParseCsv, which gives a whole table with the header apart
 * from the rows; CsvReader, which steps through the records as views; and the helpers that split a
 * list held in one cell. The table-driven tests set a text beside its expected cells and run each
 * case under a trace, so a failure names its case. With the reader, Next must return true before
 * Cells is read, and once it returns false, Failed tells a fault from the ordinary end.
 */
#include "engine/io/Csv.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A line counts as blank only if it holds nothing but unquoted whitespace. "   " is skipped, while
// a line with just a pair of quotes is a row, padded to two empty cells under the header a,b, and
// ",," gives three empty cells.
TEST(CsvTest, ParsesQuotingLineEndsAndPadding) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> header;
        Rows rows;
    };
    const std::vector<Case> cases = {
        {"plain lf", "id,name\n1,Dig\n2,Lift\n", {"id", "name"}, {{"1", "Dig"}, {"2", "Lift"}}},
        {"no trailing newline", "id,name\n1,Dig", {"id", "name"}, {{"1", "Dig"}}},
        {"crlf", "id,name\r\n1,Dig\r\n", {"id", "name"}, {{"1", "Dig"}}},
        {"quoted comma", "a,b\n\"x,y\",z\n", {"a", "b"}, {{"x,y", "z"}}},
        {"doubled quotes", "a\n\"say \"\"hi\"\"\"\n", {"a"}, {{"say \"hi\""}}},
        {"newline inside quotes",
         "a,b\n\"two\nlines\",\"crlf\r\nkept\"\n",
         {"a", "b"},
         {{"two\nlines", "crlf\r\nkept"}}},
        {"blank lines skipped", "a,b\n\n1,2\r\n\r\n   \n3,4\n\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        {"bom skipped", "\xEF\xBB\xBFid,v\n1,2\n", {"id", "v"}, {{"1", "2"}}},
        {"short rows padded", "a,b,c\n1\n1,2\n", {"a", "b", "c"}, {{"1", "", ""}, {"1", "2", ""}}},
        {"long rows kept", "a\n1,2\n", {"a"}, {{"1", "2"}}},
        {"empty cells", "a,b,c\n,,\n", {"a", "b", "c"}, {{"", "", ""}}},
        {"quoted empty row is a row", "a,b\n\"\"\n", {"a", "b"}, {{"", ""}}},
        {"quote inside a plain cell is text", "a\nx\"y\n", {"a"}, {{"x\"y"}}},
        {"spaces kept", "a,b\n 1 , 2\n", {"a", "b"}, {{" 1 ", " 2"}}},
        {"list cell", "id,list\n1,\"a;b\"\n", {"id", "list"}, {{"1", "a;b"}}},
        {"empty document", "", {}, {}},
        {"header only", "a,b\r\n", {"a", "b"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<CsvTable> table = ParseCsv(c.text, &error);
        // This includes the empty text, which gives a table without header or rows and is not an
        // error.
        ASSERT_TRUE(table.has_value()) << error;
        EXPECT_EQ(table->header, c.header);
        EXPECT_EQ(table->rows, c.rows);
    }
}

TEST(CsvTest, UnterminatedQuoteIsAnErrorNamingItsLine) {
    std::string error;
    EXPECT_FALSE(ParseCsv("a,b\n1,2\n3,\"open\nnever closed\n", &error).has_value());
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    // The error pointer may be left out.
    EXPECT_FALSE(ParseCsv("\"").has_value());
}

// The reader hands out views: plain and simply quoted cells point into the text itself, cells whose
// quotes were undone are held by the reader, and all of a record's cells stay valid together.
TEST(CsvTest, ReaderBorrowsTheTextAndOwnsOnlyUnquotedCells) {
    // A named string, because the cells point into it and it has to outlive the reader.
    const std::string text = "plain,\"simple\",\"a\"\"b\",\"c\"\"d\"\"\",\"e\"tail,\"\"\n\n2,\"x\ny\"\n";
    const auto inText = [&](std::string_view cell) {
        // The end is compared with <= since a cell may finish exactly where the text does.
        return cell.data() >= text.data() && cell.data() + cell.size() <= text.data() + text.size();
    };
    CsvReader reader(text);
    ASSERT_TRUE(reader.Next());
    const std::vector<std::string_view>& cells = reader.Cells();
    // A doubled quote becomes one, and text after a closing quote joins the cell, so "e"tail reads
    // as etail.
    EXPECT_EQ(cells, (std::vector<std::string_view>{"plain", "simple", "a\"b", "c\"d\"", "etail", ""}));
    EXPECT_TRUE(inText(cells[0]));
    EXPECT_TRUE(inText(cells[1]));
    EXPECT_FALSE(inText(cells[2]));
    EXPECT_FALSE(inText(cells[3]));
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(reader.Cells(), (std::vector<std::string_view>{"2", "x\ny"}));
    EXPECT_FALSE(reader.Next());
    EXPECT_FALSE(reader.Failed());
    EXPECT_FALSE(reader.Next()) << "the end stays the end";
}

TEST(CsvTest, ReaderGivesTheRecordsBeforeAFaultThenFails) {
    CsvReader reader("a,b\n1,2\n\n3,\"open\n");
    ASSERT_TRUE(reader.Next());
    ASSERT_TRUE(reader.Next());
    EXPECT_EQ(reader.Cells(), (std::vector<std::string_view>{"1", "2"}));
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(reader.Cells().empty());
    EXPECT_NE(reader.Error().find("line 4"), std::string::npos) << reader.Error();
    EXPECT_FALSE(reader.Next());
}

// Names match by exact case, and -1 stands for a column that is not there.
TEST(CsvTest, ColumnFindsHeaderIndex) {
    const std::optional<CsvTable> table = ParseCsv("Id,Level,Cost\n");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->Column("Id"), 0);
    EXPECT_EQ(table->Column("Cost"), 2);
    EXPECT_EQ(table->Column("cost"), -1);
    EXPECT_EQ(table->Column(""), -1);
}

// A blank cell is an empty list, but once a separator appears, empty items count: "a;;b" gives
// three items and "a;" gives two.
TEST(CsvTest, SplitListCellTrimsItems) {
    struct Case {
        std::string cell;
        char separator;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"", ';', {}},
        {"   ", ';', {}},
        {"7", ';', {"7"}},
        {"1;2;3", ';', {"1", "2", "3"}},
        {" a ; b\t;c ", ';', {"a", "b", "c"}},
        {"a;;b", ';', {"a", "", "b"}},
        {"a;", ';', {"a", ""}},
        {"x|y", '|', {"x", "y"}},
        {"x;y", '|', {"x;y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(SplitListCell(c.cell, c.separator), c.items);
    }
    std::vector<std::string_view> seen;
    // A callback that returns false ends the walk and makes the whole call return false, so "3" is
    // never visited.
    EXPECT_FALSE(ForEachListItem("1;stop;3", [&](std::string_view item) {
        seen.push_back(item);
        return item != "stop";
    }));
    EXPECT_EQ(seen, (std::vector<std::string_view>{"1", "stop"}));
}

}  // namespace
}  // namespace engine
