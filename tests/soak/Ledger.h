#pragma once

// The soak's books: every coin and item that comes or goes is explained by something that the soak saw happen, and
// what a restart finds in the save is what was played before it. Each check throws a `std::runtime_error`.

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "board/rules/SavedGame.h"
#include "rig/Game.h"

namespace soak {

/// What the player has done, as the mission counters and the event score count it.
struct Played {
    std::array<int, petaloom::QUEST_TYPE_COUNT> counts{};
    int eventPoints = 0;
};

/// The coins and the three item counts.
struct Wallet {
    int coins = 0;
    std::array<int, 3> items{};

    friend bool operator==(const Wallet&, const Wallet&) = default;
};

class Ledger {
public:
    /// Watches every frame of the game from now on, which has just started on its save.
    explicit Ledger(rig::Game& game);
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    /// Whether the last clear came less than 0.7 s ago, before its sound: the moment when its counts used to follow.
    bool isClearCounting() const { return _playedSeconds - _lastClearAt < kSecondsToCount; }
    /// Whether a can has poured and its watering is still being worked out: the board that keeps it is still to come.
    bool isPouring() const { return _isPouring; }

    /// The host is about to report a video watched to its end.
    void videoWatched();
    /// Before a kill: what was committed must be what was played.
    void checkCommitted() const;
    /// Kills the game and starts it again on what it had committed, whose values under `damagedKeys` were damaged
    /// since the last check. The start must make of them what the game makes of such a value.
    void restart(const std::set<std::string>& damagedKeys);

private:
    static constexpr double kSecondsToCount = 0.7;

    /// What a frame is compared with the one before it by.
    struct Look {
        Wallet wallet;
        const void* board = nullptr;
        bool isGameOver = false;
        bool isResetting = false;
        bool isContinued = false;  ///< The game has used its continue.
        int itemUseMode = 0;
        long blocks = 0;
        int lesson = 0;
        std::array<engine::Ref<engine::Sprite>, 3> pieces{};  ///< The first bud of each tray piece, kept alive.
        int score = 0;
        int panel = 0;
        std::string garden;
        std::string skins;
        std::array<int, petaloom::QUEST_TYPE_COUNT> claims{};
        int eventRewards = 0;
        bool sawsExplained = false;
        petaloom::rules::Grid grid;
        std::array<int, 3> tray{};
        bool isChangeMode = false;
        std::array<int, petaloom::QUEST_TYPE_COUNT> counts{};  ///< The mission counters as the game holds them.
        int event = 0;
        int eventPoints = 0;
    };
    /// A payment that is due and may come a little later.
    struct Due {
        std::string what;
        Wallet amount;
        double deadline;  ///< In seconds played.
        /// The counts it goes to were full meanwhile, so it may have come and gone unseen.
        bool mayBeSwallowed = false;
    };

    Look look() const;
    void afterFrame();
    /// The changes that the frame explains at once, from what it saw happen.
    Wallet explain(const Look& before, const Look& now, std::vector<std::string>& reasons);
    void settle(Wallet rest, const Look& before, const std::string& when, const std::vector<std::string>& reasons);
    void noteSettledBoard(const Look& now);
    /// Works out from the board what the frame played: clears and their lines, continues, turns, waterings, saws.
    void countPlays(const Look& before, const Look& now);
    /// Holds the game's counters to what was played, or to what was kept of it.
    void checkPlays(const Look& now, const Played& played, const std::string& when) const;
    /// Counts from the game's own counters again, where the soak cannot know better.
    void countAfresh(const Look& now);
    /// Holds a game taken up again to the can that was left in hand when it was given up, and forgets that can.
    void checkCanTakenUp(const Look& now, bool isTakenUp, const std::string& when);

    rig::Game& _game;
    Look _last;
    double _lastClock = 0;
    double _playedSeconds = 0;
    std::vector<Due> _dues;
    /// The score of a game that has ended and whose coins are not paid yet.
    std::optional<int> _unpaidGame;
    /// The game as it stood when the board last came to rest, and whether a game over has since cleared its record.
    std::optional<petaloom::rules::SavedGame> _settled;
    bool _maySeeClearedRecord = false;
    bool _restartedSinceEnd = false;
    /// The coins stood at the largest int since the game ended, and may have swallowed its coins.
    bool _wasCapped = false;
    /// The garden's record was damaged once, and may hold marks beyond the next object.
    bool _isGardenDamaged = false;

    /// All that was played, and what of it the save keeps: a move's clear is kept with the move.
    Played _played;
    Played _kept;
    /// A frame played something that the soak could not work out, and its count starts again.
    bool _isUnsure = false;
    /// Continues and saw cuts in the game on the board, and whether the game that the save keeps had its continue.
    int _continuesInGame = 0;
    int _sawCutsInGame = 0;
    bool _keptContinued = false;
    /// The part of the score of the game on the board that its game over counted, and whether its end is counted.
    /// Not known for a game that a damaged or unknown record took up, until its end.
    std::optional<int> _pointsCountedInGame = 0;
    std::optional<int> _keptPointsCounted = 0;  ///< Of the game that the save keeps.
    bool _isEndCounted = false;
    double _lastClearAt = -1;
    bool _isPouring = false;
    /// A can has poured, and the move that keeps its watering has not been worked out yet, or the end that it brought
    /// not kept: a game given up meanwhile does not count it.
    bool _isPourToKeep = false;
    /// A game was given up with the can in hand, carried or pouring before its watering was kept. The game taken up
    /// again has it armed once more, and the free can as it stood then: whether it was spent.
    std::optional<bool> _canLeftInHand;
    /// The running event has not changed since the count began, so the save keeps its score as counted.
    bool _isEventSteady = true;
};

}  // namespace soak
