// The player's language and its numbered texts.

#include "core/Texts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/GameManager.h"
#include "data/TableFile.h"

namespace petaloom {
namespace {

// English is left out on purpose of the search: "en" takes the same fallback branch in
// chooseLanguage as an unknown code, and that branch also sets its font. A code added here needs a
// Language_<code>.csv table.
constexpr std::array kTranslations = {"ko", "ja", "de", "es", "pt", "ru", "zh", "ar", "it", "zt", "fr"};
constexpr const char* kEnglishFont = "fonts/ArimaKoshi-Bold.ttf";

/// A field such as "%d" or "%02d".
struct IntegerField {
    // Starts at 1 because the percent sign has already been matched.
    std::size_t length = 1;
    int width = 0;
    bool zeroPadded = false;
};

/// The field that the text starts with, if it starts with one.
std::optional<IntegerField> leadingField(std::string_view words) {
    if (!words.starts_with('%')) return {};
    IntegerField field;
    const auto accept = [&](std::string_view characters) {
        const bool found = field.length < words.size() && characters.find(words[field.length]) != characters.npos;
        if (found) ++field.length;
        return found;
    };
    // The zero must be tried before the width. For "%02d" the length grows from 1 to 4, with
    // zeroPadded set and width 2. The width is one digit at most, so "%12d" is no field and stays
    // in the text as written.
    field.zeroPadded = accept("0");
    if (accept("123456789")) field.width = words[field.length - 1] - '0';
    accept("l");
    if (!accept("diu")) return {};
    return field;
}

}  // namespace

// Both ways through the loop shorten the pattern, so it ends. "%02d/%d" with 5 and 12 gives
// "05/12". Once the values run out, further fields are copied literally, and surplus values are
// ignored.
std::string fillIntegers(std::string_view pattern, std::initializer_list<int> values) {
    std::string filled;
    const int* value = values.begin();
    while (!pattern.empty()) {
        if (const auto field = leadingField(pattern); field && value != values.end()) {
            // The values are plain ints, so an "l" in the pattern is accepted but not passed on. A
            // width of 0 adds no padding.
            filled += formatted(field->zeroPadded ? "%0*d" : "%*d", field->width, *value++);
            pattern.remove_prefix(field->length);
        } else {
            filled += pattern.front();
            // Both signs of "%%" go at once, or the second could begin a field: "%%d" comes out as
            // "%d".
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return filled;
}

std::string text(int number) {
    if (const char* words = gameManager().getText_at_Index(number)) return words;
    assets().reportMissing(formatted("text %d", number));
    return "";
}

std::string text(int number, std::initializer_list<int> values) {
    return fillIntegers(text(number), values);
}

void GameManager::chooseLanguage() {
    host().call("getLocaleInfo");  // The host sets the code before it returns.
    if (std::ranges::find(kTranslations, _strLanguageCode) == kTranslations.end()) {
        _strLanguageCode = "en";
        FontName = kEnglishFont;
    }
    logLine("getLocaleInfo = %s", _strLanguageCode.c_str());
    CSV_ReadScriptInfo(formatted("Language_%s.csv", _strLanguageCode.c_str()));
}

bool GameManager::CSV_ReadScriptInfo(const std::string& fileName) {
    _vecScriptText.clear();
    return readTable(fileName, [this](const TableRow& row) {
        // Rows with an empty Text take no number. If the third row is empty, the fourth becomes
        // text 3.
        if (std::string words = row.text("Text"); !words.empty()) _vecScriptText.push_back(std::move(words));
    });
}

const char* GameManager::getText_at_Index(int number) const {
    // Numbers count from 1. The pointer is into _vecScriptText, so it lasts only until the next
    // CSV_ReadScriptInfo; text() returns a copy.
    return number >= 1 && number <= std::ssize(_vecScriptText) ? _vecScriptText[number - 1].c_str() : nullptr;
}

}  // namespace petaloom
