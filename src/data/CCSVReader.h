#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace petaloom {

/// Cuts the text of a CSV table into cells, and finds a cell by its row and the header of its column.
/// Row 0 is the header. A cell may be quoted but never spans lines; "%n" in it stands for a line break.
class CCSVReader {
public:
    /// Any one of the characters ends a field.
    explicit CCSVReader(std::string separators = ",") : _separators(std::move(separators)) {}

    /// Appends the rows of the text, up to its first NUL. False when it is empty.
    bool CSVRead(std::string_view text);

    int rowCount() const { return static_cast<int>(_rows.size()); }
    /// The most cells that any row has.
    int columnCount() const { return _columnCount; }
    /// 0 for a row that does not exist.
    int cellCount(int row) const;

    /// The number that the cell starts with; 0 when there is no such cell or number.
    double getDataVal(int row, std::string_view header) const;
    /// Whether the cell holds a number and nothing else. True when there is no such cell.
    bool isNumber(int row, std::string_view header) const;
    /// Null when there is no such cell, or when it says "-1". The text lasts until the next `CSVRead`.
    const char* getDataChar(int row, std::string_view header) const;

private:
    using Row = std::vector<std::string>;

    Row splitLine(std::string_view line) const;
    /// The row's cells in all columns with that header.
    std::vector<const std::string*> cellsUnder(int row, std::string_view header) const;

    std::vector<Row> _rows;
    std::string _separators;
    int _columnCount = 0;
};

}  // namespace petaloom
