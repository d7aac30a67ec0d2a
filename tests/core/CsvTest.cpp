/*
 * Feeds small texts to the CSV reader and compares the cells, counts and numbers it gives back. A
 * read adds rows to what the reader holds, row 0 supplies the header names, and lookups go by row
 * number and header. Numbers are taken from the reader directly or through a TableRow.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/TableFile.h"

namespace petaloom {
namespace {

/// The cells under "A" and "B" as "a|b;a|b;", with "~" for an absent one.
std::string dataCells(std::string_view csv) {
    CCSVReader reader;
    reader.CSVRead(csv);
    const auto cell = [&](int row, const char* header) {
        const char* words = reader.getDataChar(row, header);
        return std::string(words ? words : "~");
    };
    std::string cells;
    for (int row = 1; row < reader.rowCount(); ++row) cells += cell(row, "A") + "|" + cell(row, "B") + ";";
    return cells;
}

TEST(Csv, CutsTextIntoCells) {
    using namespace std::string_view_literals;
    // A repeated header means its last column, and a cell of -1 counts as absent. Half a byte
    // order mark stays glued to the header, so A is not found. A quote is special only at the
    // start of a cell, and the line's end closes it if nothing else does. The zero byte ends the
    // text.
    const std::pair<std::string_view, const char*> cases[] = {
        {"A,B\r\n1,Hello\r\n2,World", "1|Hello;2|World;"},
        {"A,B\n1,Hello\n2,World\n", "1|Hello;2|World;"},
        {"\xEF\xBB\xBF"
         "A,B\r\n1,2\r\n",
         "1|2;"},
        {"\xEF\xBB"
         "A,B\r\n1,2\r\n",
         "~|2;"},
        {"\n\nA,B\n\n\n1,2\n", "1|2;"},
        {"A,B\r\n\r\n1,2\r\n", "~|~;1|2;"},
        {"A,B\nshort\ntrailing,\n", "short|~;trailing|;"},
        {"A,B\n\"x,y\"z,w\n", "x,yz|w;"},
        {"A,B\n\"say \"\"hi\"\"\",\"\"\n", "say \"hi\"|;"},
        {"A,B\n\"never,closed\nin\"side,2\n", "never,closed|~;in\"side|2;"},
        {"A,B\none%ntwo%n,100%\n", "one\ntwo\n|100%;"},
        {"A,B,A\n-1,-1,second\n", "second|~;"},
        {"A,B\n1,2\0003,4\n"sv, "1|2;"},
    };
    for (const auto& [csv, expected] : cases) EXPECT_EQ(dataCells(csv), expected) << csv;
}

TEST(Csv, AppendsToWhatItHoldsAndRefusesAnEmptyText) {
    CCSVReader reader(";,");
    EXPECT_FALSE(reader.CSVRead(""));
    EXPECT_FALSE(reader.CSVRead("\xEF\xBB\xBF"));
    EXPECT_EQ(reader.getDataChar(0, "A"), nullptr);
    EXPECT_TRUE(reader.CSVRead("A;B"));
    EXPECT_TRUE(reader.CSVRead("1,2;3"));
    EXPECT_EQ(reader.getDataVal(1, "B"), 2);
    // The count follows the three cells of the appended row, not the two of the header.
    EXPECT_EQ(reader.columnCount(), 3);
    EXPECT_EQ(reader.getDataVal(2, "B"), 0);
    EXPECT_EQ(reader.getDataVal(-1, "B"), 0);
}

TEST(Csv, NumbersAreTruncatedAndClamped) {
    const std::pair<std::string, int> cases[] = {
        {"-1", -1},         {"2.9", 2},        {"-2.9", -2},       {" +12px", 12},    {"none", 0}, {"", 0},
        {"1e300", INT_MAX}, {"-3e9", INT_MIN}, {"1e999", INT_MAX}, {"-inf", INT_MIN}, {"nan", 0},
    };
    for (const auto& [cell, expected] : cases) {
        CCSVReader reader;
        // The comma after the cell matters when the cell is empty: without it the line would be
        // blank and dropped, leaving no row 1.
        reader.CSVRead("A,B\n" + cell + ",\n");
        const TableRow row(reader, 1);
        EXPECT_EQ(row.integer("A"), expected) << cell;
        EXPECT_TRUE(std::isfinite(row.real("A"))) << cell;
    }
}

}  // namespace
}  // namespace petaloom
