#include "data/CCSVReader.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>

namespace petaloom {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kAbsent = "-1";

/// Takes the text before `end` off the front, all of it for npos.
std::string_view takeUpTo(std::string_view& rest, std::size_t end) {
    const std::string_view taken = rest.substr(0, end);
    rest.remove_prefix(taken.size());
    return taken;
}

/// Takes a quoted part off the front, if there is one, and returns what it says.
std::string takeQuoted(std::string_view& rest) {
    std::string content;
    while (rest.starts_with('"')) {
        rest.remove_prefix(1);
        content += takeUpTo(rest, rest.find('"'));
        takeUpTo(rest, 1);
        // A quote right after the closing one stands for itself, and the quoting goes on.
        if (rest.starts_with('"')) content += '"';
    }
    return content;
}

std::string withLineBreaks(std::string field) {
    for (auto at = field.find("%n"); at != field.npos; at = field.find("%n", at)) field.erase(at, 1)[at] = '\n';
    return field;
}

/// The tables have a decimal point, whatever the player's locale has.
double leadingNumber(const std::string& cell) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(cell.c_str(), nullptr, plain);
}

/// A number as a table writes one, such as -12, 0.5 or 1e3, with nothing else but spaces around it. Words that
/// the reading of numbers would also take, such as "nan", "inf" or "0x1f", are none.
bool isDecimal(std::string_view cell) {
    std::size_t at = 0;
    const auto skip = [&](auto wanted) {
        const std::size_t from = at;
        while (at < cell.size() && wanted(static_cast<unsigned char>(cell[at]))) ++at;
        return at - from;
    };
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto isDigit = [](unsigned char c) { return std::isdigit(c) != 0; };
    const auto take = [&](std::string_view any) {
        return at < cell.size() && any.find(cell[at]) != any.npos ? (++at, true) : false;
    };
    skip(isSpace);
    take("+-");
    std::size_t digits = skip(isDigit);
    if (take(".")) digits += skip(isDigit);
    if (digits == 0) return false;
    if (take("eE")) {
        take("+-");
        if (skip(isDigit) == 0) return false;
    }
    skip(isSpace);
    return at == cell.size();
}

}  // namespace

bool CCSVReader::CSVRead(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) return false;

    while (!text.empty()) {
        std::string_view line = takeUpTo(text, text.find('\n'));
        const bool endsInLineFeed = !takeUpTo(text, 1).empty();
        if (line.empty()) continue;
        if (endsInLineFeed && line.ends_with('\r')) line.remove_suffix(1);
        _rows.push_back(splitLine(line));
        _columnCount = std::max(_columnCount, static_cast<int>(_rows.back().size()));
    }
    return true;
}

CCSVReader::Row CCSVReader::splitLine(std::string_view line) const {
    Row cells;
    for (bool more = !line.empty(); more; more = !takeUpTo(line, 1).empty()) {
        std::string field = takeQuoted(line);
        field += takeUpTo(line, line.find_first_of(_separators));
        cells.push_back(withLineBreaks(std::move(field)));
    }
    return cells;
}

std::vector<const std::string*> CCSVReader::cellsUnder(int row, std::string_view header) const {
    std::vector<const std::string*> found;
    if (row < 0 || row >= rowCount()) return found;
    const Row& headers = _rows.front();
    const Row& cells = _rows[row];
    for (std::size_t column = 0; column < std::min(headers.size(), cells.size()); ++column) {
        if (headers[column] == header) found.push_back(&cells[column]);
    }
    return found;
}

int CCSVReader::cellCount(int row) const {
    return row >= 0 && row < rowCount() ? static_cast<int>(_rows[row].size()) : 0;
}

double CCSVReader::getDataVal(int row, std::string_view header) const {
    const auto cells = cellsUnder(row, header);
    return cells.empty() ? 0 : leadingNumber(*cells.front());
}

bool CCSVReader::isNumber(int row, std::string_view header) const {
    const auto cells = cellsUnder(row, header);
    return cells.empty() || isDecimal(*cells.front());
}

const char* CCSVReader::getDataChar(int row, std::string_view header) const {
    for (const std::string* cell : cellsUnder(row, header)) {
        if (*cell != kAbsent) return cell->c_str();
    }
    return nullptr;
}

}  // namespace petaloom
