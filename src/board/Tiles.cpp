// The tiles, the blocks on them and their highlights.

#include "board/PlayTetris.h"
#include "board/Shared.h"

namespace petaloom {

rules::Grid PlayTetris::grid() const {
    rules::Grid skins;
    for (const Tile tile : rules::kAllTiles) skins[tile] = _board[tile].state;
    return skins;
}

std::optional<rules::Tile> PlayTetris::tileAt(Vec2 point) const {
    for (const Tile tile : rules::kAllTiles) {
        const Vec2 away = point - tileCentre(tile);
        // The comparison is strict: a point exactly 40 pixels from the centre, on the edge between
        // two tiles, belongs to neither.
        if (std::abs(away.x) < kTileSize / 2 && std::abs(away.y) < kTileSize / 2) return tile;
    }
    return std::nullopt;
}

Ref<Sprite> PlayTetris::addBlock(Tile tile, int skin) {
    // The letter picks one of three pictures for the skin at random. Only the skin is kept in the
    // cell's state, so a block may show another picture when a saved game is taken up again.
    const std::string frame = formatted("block_%c%02d.png", randomInt('c', 'e'), skin);
    BoardCell& cell = _board[tile];
    cell.state = skin;
    cell.block = _tileLayer->add(Sprite::createFromSheet(frame), tileCentre(tile), 200 - tile.index());
    cell.block->setScale(kBlockScale);
    return cell.block;
}

void PlayTetris::addBlocks(const rules::Grid& skins) {
    for (const Tile tile : rules::kAllTiles) {
        if (skins[tile] != 0) addBlock(tile, skins[tile]);
    }
}

// Empties the tile at once, but the sprite stays on the tile layer: whoever takes it must see to
// its removal.
Ref<Sprite> PlayTetris::takeBlock(Tile tile) {
    _board[tile].state = 0;
    return std::exchange(_board[tile].block, nullptr);
}

void PlayTetris::markBlocks(const Tiles& tiles) {
    for (const Tile tile : tiles) CheckMap[tile] = true;
}

rules::Tiles PlayTetris::takeMarks() {
    Tiles marked;
    for (const Tile tile : rules::kAllTiles) {
        // Every mark is cleared, also on a tile without a block, so a second call returns nothing.
        // The result keeps the order of `kAllTiles`, which the saw's bloom reverses when it runs
        // backwards.
        if (std::exchange(CheckMap[tile], false) && _board[tile].block) marked.push_back(tile);
    }
    return marked;
}

void PlayTetris::hidePreviews() {
    for (const BoardCell& cell : _board) {
        cell.bright->setVisible(false);
        cell.select->setVisible(false);
        // The blinking set going by `Check_AbleBlock_LastOne` repeats forever, so hiding the
        // sprite is not enough to end it.
        cell.last->stopAllActions();
        cell.last->setVisible(false);
    }
}

}  // namespace petaloom
