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
    /// A number read from a cell that holds none sets `garbled`, when there is one.
    TableRow(const CCSVReader& reader, int number, bool* garbled = nullptr)
        : _reader(reader), _number(number), _garbled(garbled) {}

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
    bool* _garbled;
};

/// Hands over each data row in file order. False when the file is missing or empty. A garbled file, with rows
/// that do not have a cell for each column or with numbers that are none, is read as far as it goes and logged once.
bool readTable(const std::string& path, const std::function<void(const TableRow&)>& takeRow);

}  // namespace petaloom
