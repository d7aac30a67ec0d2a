#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/rules/Tile.h"
#include "core/AppDelegate.h"
#include "core/GameManager.h"
#include "rig/Headless.h"
#include "ui/UIManager.h"

namespace rig {

using namespace petaloom;

using rules::Tile;

/// A board as it looks, top row first: '.' is an empty tile, a digit a block of that skin, '#' one of skin 1.
/// Fewer than eight rows are the bottom ones.
using BoardPicture = std::vector<std::string>;

// Some shapes by name.
constexpr int kSmallSquare = 0;
constexpr int kBigSquare = 1;
constexpr int kUprightThree = 2;
constexpr int kLyingThree = 3;
constexpr int kSingle = 4;

/// The big square on (2, 2) clears six lines, and with them the board.
inline const BoardPicture kCross = {"..###...", "..###...", "..###...", "##...###",
                                    "##...###", "##...###", "..###...", "..###..."};

/// The phone and the save that a game starts on.
struct Setup {
    StoredValues save{};
    PatchedFiles::Patches files{};
    Size screen{720, 1280};
    std::int64_t date = localDate(2025, 6, 15);
    std::string language = "en";
    std::uint32_t seed = 1;
    std::set<std::string> missingHostMethods{};
    Renderer* renderer = nullptr;
    Typesetter* typesetter = nullptr;
    AudioDevice* audioDevice = nullptr;
};

/// The save of a player who is through every tutorial, with `changes` on top.
StoredValues veteran(StoredValues changes = {});
/// The two keys of a game in progress. Slots that `tray` does not fill are used up.
StoredValues savedGame(const BoardPicture& board, const std::vector<int>& tray, int score = 0);

/// The whole game on the shipped content, without a window, played through the same touches as a player's.
/// Only one can exist at a time.
class Game : public Headless {
public:
    /// The first frame has been run; the title is up.
    explicit Game(Setup setup = {});

    /// These three start as a veteran, with the setup's save on top, and wait until the player may play.
    static Game playing(Setup setup = {});
    static Game resumed(const BoardPicture& board, const std::vector<int>& tray, Setup setup = {});
    static Game inGarden(Setup setup = {});

    /// Kills the game and starts it again on what it had committed. The title is up again.
    void restart();
    /// Waits until the title or the curtain has gone.
    void skipTitle();
    void enterBackground() { _app.enterBackground(); }
    void enterForeground() { _app.enterForeground(); }
    /// The host reports that a reward video was watched to its end.
    void finishVideo();

    // The board
    Vec2 slotPoint(int slot) const;
    Vec2 tilePoint(Tile tile) const;
    /// A point of the board node's own space, in the world.
    Vec2 boardPoint(Vec2 point) const;
    /// Drags a tray piece until the bottom-left corner of its bounding box lies on the tile, and keeps hold of it.
    /// Returns where the finger is.
    Vec2 hold(int slot, Tile corner);
    /// The same, and drops it.
    void drag(int slot, Tile corner);
    int score() const { return gameManager().getUserScore(); }
    int coins() const { return gameManager().getUserCoins(); }
    /// All eight rows, with '#' for a block of any skin.
    BoardPicture board() const;
    bool boardIsEmpty() const;

    // What is on show
    /// The front-most shown sprite or button with the picture, or null.
    Ref<Sprite> findShown(const std::string& image) const;
    bool shows(const std::string& image) const { return findShown(image) != nullptr; }
    /// Whether a shown label of either kind reads so.
    bool showsText(const std::string& words) const;
    /// Taps the middle of what `findShown` finds; throws when there is nothing.
    void tapImage(const std::string& image);
    void tapText(const std::string& words);

    // What was committed
    int savedInt(const std::string& key) const;
    std::string savedString(const std::string& key) const;
    /// The values of the analytics events of that name, in order.
    std::vector<std::string> analytics(const std::string& event) const;

    Setup setup;

private:
    enum class Start { Title, Puzzle, Garden };
    Game(Setup start, Start until);

    AppDelegate _app;
};

}  // namespace rig
