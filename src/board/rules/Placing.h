#pragma once

// Where pieces fit, which lines they fill, and which tiles an item reaches.

#include <optional>

#include "board/rules/Shapes.h"

namespace petaloom::rules {

/// The tiles that a shape covers with the corner of its box on `corner`. They may lie off the board.
Tiles coveredTiles(int type, Tile corner);
/// Whether all the tiles are on the board and empty.
bool areFree(const Grid& grid, const Tiles& tiles);
/// Every way to put the shape on the board, from the bottom row up.
std::vector<Tiles> placements(const Grid& grid, int type);
bool fits(const Grid& grid, int type);
/// The placement that is left when the whole tray has exactly one.
std::optional<Tiles> lastPlacement(const Grid& grid, const SlotTypes& tray);

Tiles rowTiles(int row);
Tiles columnTiles(int column);
/// The three by three tiles around one, as far as they are on the board.
Tiles tilesAround(Tile centre);
/// Those of the tiles that hold a block.
Tiles withBlocks(const Grid& grid, Tiles tiles);

/// The rows, then the columns.
std::vector<Tiles> fullLines(const Grid& grid);

}  // namespace petaloom::rules
