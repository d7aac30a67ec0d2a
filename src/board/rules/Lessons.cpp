/*
 * Builds the four lesson boards once, as constants, and maps a tutorial step to the tile where its
 * piece must go. Each lesson joins a drawn board, a shape number from the shape table and the
 * tiles which that shape has to cover.
 */
#include "board/rules/Lessons.h"

#include <string_view>

namespace petaloom::rules {
namespace {

/// The rows are given as they look, top row first; a digit is a block of that skin.
Lesson makeLesson(const std::array<std::string_view, kBoardSide>& rows, int shape, Tiles targets) {
    Lesson lesson{{}, shape, std::move(targets)};
    for (const Tile tile : kAllTiles) {
        // The drawing runs downwards and board rows count upwards, so the index is flipped: tile
        // row 0 reads `rows[7]`, row 7 reads `rows[0]`.
        const char skin = rows[kBoardSide - 1 - tile.row][tile.column];
        if (skin != '.') lesson.grid[tile] = skin - '0';
    }
    return lesson;
}

}  // namespace

// clang-format off
const Lesson kOneRowLesson = makeLesson({
    "........",
    "........",
    "........",
    "55555.44",
    "........",
    "........",
    "........",
    "........"}, 4, {{5, 4}});

// Shape 28 is the upright domino. With its corner on column 6, row 3 it closes the gap in both
// rows.
const Lesson kTwoRowsLesson = makeLesson({
    "........",
    "........",
    "........",
    "333333.3",
    "444444.4",
    "........",
    "........",
    "........"}, 28, {{6, 3}, {6, 4}});

const Lesson kThreeColumnsLesson = makeLesson({
    "...555..",
    "...115..",
    "...115..",
    "...444..",
    "........",
    "...999..",
    "...999..",
    "...999.."}, 3, {{3, 3}, {4, 3}, {5, 3}});

// Its piece fits only after two turns.
const Lesson kRotationLesson = makeLesson({
    "...33...",
    "...33...",
    "...33...",
    "444..666",
    "444.1666",
    "...11...",
    "...11...",
    "...11..."}, 10, {{3, 3}, {4, 4}, {3, 4}});
// clang-format on

std::optional<Tile> lessonTarget(int step) {
    switch (step) {
        case TUTO_ONE_ROW: return kOneRowLesson.targets.front();
        case TUTO_TWO_ROWS: return kTwoRowsLesson.targets.front();
        case TUTO_THREE_COLUMNS: return kThreeColumnsLesson.targets.front();
        // This target is for the turned piece: two turns take shape 10 through 8 to 9, whose
        // corner then lies on column 3, row 3.
        case TUTO_LAST_DROP: return kRotationLesson.targets.front();
        default: return std::nullopt;
    }
}

}  // namespace petaloom::rules
