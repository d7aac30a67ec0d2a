/*
 * Compares what the running game shows with what it holds, and throws with a message at the first
 * mismatch. checkAlways also works without a board, while checkAtRest and the census need one and
 * count what settles only once it rests. The census keeps its memory between calls: takeAtRest
 * splits the scene into board, windows and remainder, gives each count to enter, and passes the
 * windows on to follow as well.
 */
#include "soak/Invariants.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <stdexcept>

#include "board/PlayTetris.h"
#include "board/Shared.h"
#include "soak/Screen.h"

namespace soak {
namespace {

/// Far more than any scene needs; it catches a flood that does not wait for the board to rest.
constexpr std::size_t kMostNodes = 3000;
// The first count already sets a record, as records start at 0: counts of 10, 11, 12 and so on
// throw at 18, the ninth.
constexpr int kMostRecords = 8;
/// Growths of one class of window, from one rest to the next with no new kind of node, beyond its shrinkings.
constexpr int kMostGrowths = 3;

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::size_t countNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.getChildren()) count += countNodes(*child);
    return count;
}

bool showsSkin(const Ref<Sprite>& sprite, int skin) {
    // Skin 3 needs a name that ends in 03.png; a null sprite or one that is not running fails.
    return sprite && sprite->isRunning() && sprite->getImageName().ends_with(formatted("%02d.png", skin));
}

void checkSprites(const PlayTetris& board) {
    for (const Tile tile : rules::kAllTiles) {
        const BoardCell& cell = board.cellAt(tile);
        if (cell.state == 0) {
            require(!cell.block, "sprites disagree with the board: an empty tile has a block");
        } else {
            require(showsSkin(cell.block, cell.state) && cell.block->isShown() &&
                        cell.block->getPosition() == board.tileCentre(tile),
                    "sprites disagree with the board: a tile does not show its block");
        }
    }
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        const TraySlot& piece = board.traySlot(slot);
        const auto hasSprite = [](const PieceCell& cell) { return showsSkin(cell.sprite, cell.colour); };
        // An empty slot passes; a held piece needs as many cells as its shape, so a missing sprite
        // cannot hide behind a short list.
        require(!piece.holdsPiece() || (piece.cells.size() == rules::shapeCells(piece.type).size() &&
                                        std::ranges::all_of(piece.cells, hasSprite)),
                "sprites disagree with the tray: a piece does not show its shape");
    }
}

/// The sprites that the blocks and the pieces account for.
std::size_t budsInPlay(const PlayTetris& board) {
    std::size_t buds = std::ranges::count_if(board.grid(), [](int skin) { return skin != 0; });
    for (int slot = 0; slot < rules::kSlotCount; ++slot) buds += board.traySlot(slot).cells.size();
    return buds;
}

/// What tells one kind of node from another: its class and, for a picture, the picture's name without its numbers,
/// which change as a sprite is animated or shows another item.
std::string kindOf(const Node& node) {
    std::string kind = nameOf(node);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        // block_03.png and block_12.png both become block_.png, so a change of number alone brings
        // no new kind.
        kind += ' ';
        std::ranges::copy_if(sprite->getImageName(), std::back_inserter(kind), [](char c) { return !std::isdigit(c); });
    }
    return kind;
}

void gatherKinds(const Node& node, std::set<std::string>& kinds) {
    kinds.insert(kindOf(node));
    for (const auto& child : node.getChildren()) gatherKinds(*child, kinds);
}

}  // namespace

void checkAlways(const Game& game) {
    const GameManager& manager = gameManager();
    require(game.coins() >= 0, "the coins are negative");
    require(
        std::min({manager.getUserItem_1_Count(), manager.getUserItem_2_Count(), manager.getUserItem_3_Count()}) >= 0,
        "an item count is negative");
    // Tested here rather than through require, whose message argument would read the first element
    // even of an empty set.
    if (!assets().missing().empty()) throw std::runtime_error("an asset is missing: " + *assets().missing().begin());
    require(countNodes(*director().getScene()) <= kMostNodes, "nodes pile up in the scene");
    if (manager.board()) checkSprites(*manager.board());
}

void checkAtRest(const Game& game) {
    const PlayTetris& board = *gameManager().board();
    const std::size_t budsShown = std::ranges::count_if(game.all<Sprite>(), [](const auto& sprite) {
        return sprite->getImageName().starts_with("block_") && sprite->isShown() && sprite->getOpacity() > 0;
    });
    require(budsShown == budsInPlay(board), "sprites disagree with the board: too many or too few are on show");
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        const TraySlot& piece = board.traySlot(slot);
        require(!piece.holdsPiece() || distance(piece.anchor->getPosition(), slotHome(slot)) < 1,
                "sprites disagree with the tray: a piece is not in its slot");
    }
}

void Census::takeAtRest() {
    std::erase_if(_records, [](const auto& entry) { return entry.first.expired(); });
    std::erase_if(_likenesses, [](const auto& entry) { return entry.first.expired(); });
    const auto& board = gameManager().board();
    // Blocks and pieces come and go with play, so their sprites are taken off before the count can
    // set a record.
    enter(board, countNodes(*board) - budsInPlay(*board));
    // The board and each window are taken off, which needs them to be separate parts of the scene:
    // 500 nodes with a board of 200 and windows of 80 and 40 leave 180.
    std::size_t elsewhere = countNodes(*director().getScene()) - countNodes(*board);
    for (const auto& window : uiManager().getChildren()) {
        enter(window, countNodes(*window));
        follow(window);
        elsewhere -= countNodes(*window);
    }
    enter(director().getScene(), elsewhere);
}

void Census::follow(const Ref<Node>& window) {
    Likeness now{countNodes(*window), {}};
    gatherKinds(*window, now.kinds);
    const auto last = _likenesses.find(window);
    if (last != _likenesses.end() && last->second.kinds == now.kinds && last->second.nodes != now.nodes) {
        int& growths = _growths[nameOf(*window)];
        // Held at 0 or more, so early shrinking earns no credit: up, up, down, up, up, up gives 1,
        // 2, 1, 2, 3, 4 and throws.
        growths = std::max(0, growths + (now.nodes > last->second.nodes ? 1 : -1));
        if (growths > kMostGrowths) {
            throw std::runtime_error(
                formatted("nodes pile up: %s has grown to %zu, with no new kind of node, "
                          "%d times more than it shrank",
                          nameOf(*window).c_str(), now.nodes, growths));
        }
    }
    // Stored even when the kinds changed, so the next rest is compared with this one.
    _likenesses[window] = std::move(now);
}

void Census::enter(const Ref<Node>& part, std::size_t nodes) {
    Record& record = _records[part];
    // An equal or smaller count is no record, so a part that swings between two sizes sets at most
    // two.
    if (nodes <= record.nodes) return;
    record.nodes = nodes;
    if (++record.timesBroken <= kMostRecords) return;
    throw std::runtime_error(formatted("nodes pile up: %s has grown to %zu", nameOf(*part).c_str(), nodes));
}

}  // namespace soak
