/*
 * Chooses moves by weighing the board that each possible drop would leave, and makes them by drags
 * and taps. chooseMove scores the placements of the tray's pieces through clutterAfter, and
 * playMove drags the best one and tells whether it was taken. playUntilLost repeats that with the
 * aim turned round, while playLessons obeys the tutorial's hand instead.
 */
#include "rig/Player.h"

#include <stdexcept>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "board/rules/Placing.h"

namespace rig {
namespace {

struct Move {
    int slot;
    Tile corner;
};

const PlayTetris& puzzle() {
    return *gameManager().board();
}

/// How untidy a drop leaves the board: its blocks, and the borders between them and empty tiles.
int clutterAfter(rules::Grid grid, const rules::Tiles& drop) {
    for (const Tile tile : drop) grid[tile] = 1;
    // The full lines are listed before any is emptied, so a row and a column that cross both go.
    for (const auto& line : rules::fullLines(grid)) {
        for (const Tile tile : line) grid[tile] = 0;
    }
    const auto isTaken = [&](Tile tile) { return !tile.isOnBoard() || grid[tile] != 0; };
    int clutter = 0;
    for (const Tile tile : rules::kAllTiles) {
        if (isTaken(tile)) {
            ++clutter;
            continue;
        }
        // Off the board counts as taken, so an empty tile shut in on all four sides adds 8,
        // against 1 for a block.
        for (const Tile side : {Tile{1, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{0, -1}}) clutter += 2 * isTaken(tile + side);
    }
    return clutter;
}

// Relies on a drop listing its tiles in the same order as the shape: first cell (1, 0) landing on
// (4, 2) gives corner (3, 2).
Tile cornerOf(int shape, Tile firstCell) {
    return firstCell - rules::shapeCells(shape).front();
}

std::optional<Move> chooseMove(Aim aim) {
    const rules::Grid grid = puzzle().grid();
    std::optional<Move> best;
    int lowestCost = 0;
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        const TraySlot& piece = puzzle().traySlot(slot);
        if (!piece.holdsPiece()) continue;
        for (const auto& drop : rules::placements(grid, piece.type)) {
            // A big piece is best played while there is room for it.
            const int clutter = clutterAfter(grid, drop) - 4 * static_cast<int>(drop.size());
            const int cost = aim == Aim::Survive ? clutter : -clutter;
            if (best && cost >= lowestCost) continue;
            best = {slot, cornerOf(piece.type, drop.front())};
            lowestCost = cost;
        }
    }
    return best;
}

}  // namespace

bool playMove(Game& game, Aim aim) {
    const auto board = gameManager().board();
    const auto move = chooseMove(aim);
    if (!move) return false;
    // Copied before the drag, because success is judged by what the drag changed.
    const rules::Grid before = board->grid();
    const auto bud = board->traySlot(move->slot).cells.front().sprite;
    game.drag(move->slot, move->corner);
    return !bud->isRunning() && board->grid() != before;
}

void playUntilLost(Game& game) {
    constexpr int kMostRefusals = 20;
    // Counts refusals in a row: a move that is taken sets it back to 0, and the 21st refusal
    // throws.
    for (int refusals = 0; !gameManager().getIsGameEnding();) {
        refusals = playMove(game, Aim::Lose) ? 0 : refusals + 1;
        if (refusals > kMostRefusals) throw std::runtime_error("the board takes no move");
        // A gift balloon may have drifted under the finger.
        if (refusals > 0 && uiManager().IsShow_PupUpUI()) game.pressBack();
        game.wait(0.3f);
    }
}

bool isInLesson() {
    return gameManager().getTutorialIndex() < TUTO_LESSONS_END;
}

void followHand(Game& game) {
    const TraySlot& piece = puzzle().traySlot(kLessonSlot);
    if (!piece.holdsPiece()) return;
    if (const auto target = rules::lessonTarget(puzzle().getTutoIndex())) {
        game.drag(kLessonSlot, cornerOf(piece.type, *target));
    } else if (puzzle().getTutoIndex() == rules::TUTO_TAP_GAUGE) {
        game.tap(game.boardPoint(kGaugePosition));
    } else {
        game.tap(game.slotPoint(kLessonSlot));
    }
}

void playLessons(Game& game) {
    constexpr int kMostSeconds = 60;
    for (int second = 0; isInLesson(); ++second) {
        if (second > kMostSeconds) throw std::runtime_error("the lessons do not end");
        followHand(game);
        game.wait(1);
    }
}

}  // namespace rig
