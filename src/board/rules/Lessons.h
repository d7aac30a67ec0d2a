#pragma once

// The prepared boards that teach the game, and what they let the player do.

#include <optional>

#include "board/rules/Tile.h"

namespace petaloom::rules {

/// The board's `TutoIndex` while a lesson runs, and after a new game has begun.
enum LessonStep : int {
    TUTO_NOT_STARTED = 0,
    TUTO_ONE_ROW = 1,
    TUTO_TWO_ROWS = 2,
    TUTO_THREE_COLUMNS = 3,
    TUTO_ROTATION_SET_UP = 3,
    TUTO_TAP_GAUGE = 4,
    TUTO_FIRST_TURN = 5,
    TUTO_SECOND_TURN = 6,
    TUTO_TURNING = 7,
    TUTO_LAST_DROP = 9,
    TUTO_NEW_GAME = 20,
};

struct Lesson {
    Grid grid;
    int shape = 0;  ///< What the tray offers.
    Tiles targets;  ///< Where the piece belongs, in the order of its cells.
};

extern const Lesson kOneRowLesson;
extern const Lesson kTwoRowsLesson;
extern const Lesson kThreeColumnsLesson;
extern const Lesson kRotationLesson;

/// Where the piece's first cell must land at this step; nothing for a step that awaits no drop.
std::optional<Tile> lessonTarget(int step);

}  // namespace petaloom::rules
