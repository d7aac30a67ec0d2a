/*
 * Turns a game into two texts of fields parted by slashes, and back. Reading takes one field after
 * another off the front, so it must visit tiles, score and slots in the order in which they are
 * written.
 */
#include "board/rules/SavedGame.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace petaloom::rules {
namespace {

constexpr char kSeparator = '/';

/// Takes the next field off the text and returns the number that it starts with.
int takeField(std::string_view& text) {
    const std::string field(text.substr(0, text.find(kSeparator)));
    // The last field may have no slash after it, and removing more than is left is undefined. An
    // exhausted text stays empty and keeps yielding 0.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return static_cast<int>(std::clamp<long long>(std::strtoll(field.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

}  // namespace

SavedGame SavedGame::read(std::string_view boardText, std::string_view infoText, int skinCount) {
    SavedGame game;
    for (const Tile tile : kAllTiles) {
        const int skin = std::max(takeField(boardText), 0);
        game.grid[tile] = skin > skinCount ? 1 : skin;
    }
    game.score = std::max(takeField(infoText), 0);
    for (int& type : game.tray) {
        type = takeField(infoText);
        // 57 becomes `SLOT_DEAL_NEW` and -1 stays used, but a missing field reads as 0, which is a
        // valid shape.
        if (!isShape(type) && type != SLOT_USED) type = SLOT_DEAL_NEW;
    }
    return game;
}

std::string SavedGame::boardText() const {
    std::string text;
    for (const int skin : grid) text += std::to_string(skin) + kSeparator;
    return text;
}

std::string SavedGame::infoText() const {
    std::string text = std::to_string(score);
    for (const int type : tray) text += kSeparator + std::to_string(type);
    return text;
}

}  // namespace petaloom::rules
