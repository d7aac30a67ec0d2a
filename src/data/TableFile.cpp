/*
 * Turns a CSV asset into calls of `takeRow`, one for each row after row 0, whose cells are then
 * read by column name. The rows share one `garbled` flag, which `clamped` sets through a pointer
 * and `readTable` looks at after the last row.
 */
#include "data/TableFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Common.h"

namespace petaloom {

std::string TableRow::text(std::string_view column) const {
    const char* cell = _reader.getDataChar(_number, column);
    return cell ? cell : "";
}

double TableRow::clamped(std::string_view column) const {
    using Limits = std::numeric_limits<int>;
    if (_garbled && !_reader.isNumber(_number, column)) *_garbled = true;
    const double value = _reader.getDataVal(_number, column);
    // `std::clamp` would let NaN through, and casting that to int is undefined, so it is caught
    // first.
    return std::isnan(value) ? 0 : std::clamp<double>(value, Limits::min(), Limits::max());
}

bool readTable(const std::string& path, const std::function<void(const TableRow&)>& takeRow) {
    const auto bytes = assets().read(path);
    if (!bytes) return false;
    if (bytes->empty()) {
        logLine("Script Size = 0 FileName %s", path.c_str());
        return false;
    }
    CCSVReader reader;
    reader.CSVRead(*bytes);
    bool garbled = false;
    for (int row = 1; row < reader.rowCount(); ++row) {
        garbled = garbled || reader.cellCount(row) != reader.cellCount(0);
        takeRow({reader, row, &garbled});
    }
    if (garbled) logLine("The table %s is garbled; what could be read of it is used", path.c_str());
    return true;
}

}  // namespace petaloom
