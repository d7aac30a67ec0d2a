#pragma once

// The rules of the puzzle are plain values and functions. They know nothing of nodes, time or the store.

#include <array>
#include <vector>

namespace petaloom::rules {

constexpr int kBoardSide = 8;
constexpr int kTileCount = kBoardSide * kBoardSide;

/// A place on the board, or a step across it. Column 0 is on the left, row 0 at the bottom.
struct Tile {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(Tile, Tile) = default;
    friend constexpr Tile operator+(Tile a, Tile b) { return {a.column + b.column, a.row + b.row}; }
    friend constexpr Tile operator-(Tile a, Tile b) { return {a.column - b.column, a.row - b.row}; }

    constexpr bool isOnBoard() const { return column >= 0 && column < kBoardSide && row >= 0 && row < kBoardSide; }
    /// The tile's place in `kAllTiles`.
    constexpr int index() const { return row * kBoardSide + column; }
};

using Tiles = std::vector<Tile>;

/// Row by row from the bottom, each from the left.
inline constexpr auto kAllTiles = [] {
    std::array<Tile, kTileCount> tiles;
    for (int index = 0; index < kTileCount; ++index) tiles[index] = {index % kBoardSide, index / kBoardSide};
    return tiles;
}();

/// One value for every tile, iterated in the order of `kAllTiles`.
template <class T>
class TileMap {
public:
    friend bool operator==(const TileMap&, const TileMap&) = default;

    T& operator[](Tile tile) { return _values[tile.index()]; }
    const T& operator[](Tile tile) const { return _values[tile.index()]; }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }

private:
    std::array<T, kTileCount> _values{};
};

/// The skin of the block on every tile, counted from 1; 0 for an empty tile.
using Grid = TileMap<int>;

}  // namespace petaloom::rules
