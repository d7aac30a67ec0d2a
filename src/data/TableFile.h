#pragma once

// Reads a CSV table among the assets, row by row.

#include <functional>
#include <string>
#include <string_view>

#include "data/CCSVReader.h"

namespace petaloom {

/// One data row. An absent cell reads as "" or 0; numbers are clamped to the range of int, and NaN is 0.
class TableRow {
public:
    TableRow(const CCSVReader& reader, int number) : _reader(reader), _number(number) {}

    /// Counted from 1.
    int number() const { return _number; }
    std::string text(std::string_view column) const;
    /// Truncated towards zero.
    int integer(std::string_view column) const { return static_cast<int>(clamped(column)); }
    float real(std::string_view column) const { return static_cast<float>(clamped(column)); }

private:
    double clamped(std::string_view column) const;

    const CCSVReader& _reader;
    int _number;
};

/// Hands over each data row in file order. False when the file is missing or empty.
bool readTable(const std::string& path, const std::function<void(const TableRow&)>& takeRow);

}  // namespace petaloom
