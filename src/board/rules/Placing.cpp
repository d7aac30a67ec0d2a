/*
 * Finds room for a shape by trying its corner on each board tile and keeping the positions whose
 * cells are all on the board and empty. Rows, columns and item areas come from filtering the same
 * list of tiles. The grid is only read here.
 */
#include "board/rules/Placing.h"

#include <algorithm>

namespace petaloom::rules {
namespace {

template <class Test>
Tiles tilesWhere(Test test) {
    Tiles tiles;
    std::ranges::copy_if(kAllTiles, std::back_inserter(tiles), test);
    return tiles;
}

}  // namespace

Tiles coveredTiles(int type, Tile corner) {
    Tiles tiles = shapeCells(type);
    for (Tile& tile : tiles) tile = tile + corner;
    return tiles;
}

bool areFree(const Grid& grid, const Tiles& tiles) {
    // The board test has to come first: column 8 of row 0 has index 8, which is really column 0 of
    // row 1, and other steps outside would leave the array. An empty list counts as free.
    return std::ranges::all_of(tiles, [&](Tile tile) { return tile.isOnBoard() && grid[tile] == 0; });
}

std::vector<Tiles> placements(const Grid& grid, int type) {
    std::vector<Tiles> found;
    // A type such as `SLOT_USED` has no cells, and no cells count as free, so without this test it
    // would yield 64 empty placements.
    if (!isShape(type)) return found;
    for (const Tile corner : kAllTiles) {
        if (auto tiles = coveredTiles(type, corner); areFree(grid, tiles)) found.push_back(std::move(tiles));
    }
    return found;
}

bool fits(const Grid& grid, int type) {
    return isShape(type) &&
           std::ranges::any_of(kAllTiles, [&](Tile corner) { return areFree(grid, coveredTiles(type, corner)); });
}

std::optional<Tiles> lastPlacement(const Grid& grid, const SlotTypes& tray) {
    std::optional<Tiles> last;
    for (const int type : tray) {
        for (auto& tiles : placements(grid, type)) {
            // Placements count per slot, so two slots with the same shape give two even on
            // identical tiles. The search stops at the second one; none at all also returns
            // nothing.
            if (last) return std::nullopt;
            last = std::move(tiles);
        }
    }
    return last;
}

Tiles rowTiles(int row) {
    return tilesWhere([row](Tile tile) { return tile.row == row; });
}

Tiles columnTiles(int column) {
    return tilesWhere([column](Tile tile) { return tile.column == column; });
}

Tiles tilesAround(Tile centre) {
    return tilesWhere([centre](Tile tile) {
        return std::abs(tile.column - centre.column) <= 1 && std::abs(tile.row - centre.row) <= 1;
    });
}

Tiles withBlocks(const Grid& grid, Tiles tiles) {
    // The lookup is unchecked, so the tiles must be on the board.
    std::erase_if(tiles, [&](Tile tile) { return grid[tile] == 0; });
    return tiles;
}

std::vector<Tiles> fullLines(const Grid& grid) {
    std::vector<Tiles> lines;
    for (const auto lineTiles : {rowTiles, columnTiles}) {
        for (int number = 0; number < kBoardSide; ++number) {
            Tiles blocks = withBlocks(grid, lineTiles(number));
            // A row and a column that cross are both reported, and their shared tile is in both
            // lists.
            if (blocks.size() == kBoardSide) lines.push_back(std::move(blocks));
        }
    }
    return lines;
}

}  // namespace petaloom::rules
