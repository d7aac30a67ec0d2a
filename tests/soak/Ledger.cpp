#include "soak/Ledger.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "board/PlayTetris.h"
#include "board/rules/Placing.h"
#include "board/rules/Points.h"
#include "core/Counts.h"
#include "core/SaveKeys.h"
#include "ui/UIQuest.h"

namespace soak {

using namespace rig;

namespace {

// The amounts that the game's design fixes; the rest come from the tables.
constexpr int kStartingCoins = 20;
constexpr int kItemPrice = 100;
constexpr int kGiftCoins = 50;
constexpr int kCoinsForOwnedSkin = 50;
constexpr int kSawsOfTheLesson = 3;
constexpr int kMostSawsOfAnEventGift = 4;
constexpr int kBlockResetAction = 10;
constexpr int kSkinDigits = 30;
/// How long a watched video may take to pay: the gift box opens before its coins land.
constexpr double kSecondsToPay = 12;

/// A stored count that the game reads: a negative one reads as none.
int countIn(const Store& saved, const std::string& key) {
    return std::max(0, saved.getInt(key));
}

Wallet operator-(Wallet a, const Wallet& b) {
    a.coins -= b.coins;
    for (int item = 0; item < 3; ++item) a.items[item] -= b.items[item];
    return a;
}

Wallet& operator+=(Wallet& a, const Wallet& b) {
    a.coins += b.coins;
    for (int item = 0; item < 3; ++item) a.items[item] += b.items[item];
    return a;
}

Wallet coins(int count) {
    return {.coins = count};
}

Wallet item(int index, int count) {
    Wallet wallet;
    wallet.items[index] = count;
    return wallet;
}

std::string describe(const Wallet& change) {
    std::string words;
    const auto add = [&](int count, const char* what) {
        if (count != 0) words += formatted("%s%+d %s", words.empty() ? "" : ", ", count, what);
    };
    add(change.coins, "coins");
    add(change.items[0], "vertical saws");
    add(change.items[1], "horizontal saws");
    add(change.items[2], "block resets");
    return words.empty() ? "nothing" : words;
}

constexpr int kMostOfAnything = std::numeric_limits<int>::max();

/// Each count of the wallet, the coins first.
std::array<int, 4> countsOf(const Wallet& wallet) {
    return {wallet.coins, wallet.items[0], wallet.items[1], wallet.items[2]};
}

/// Whether `rest` is `amount` paid into the wallet `now`, where a count stops at the largest int and what would go
/// past it is not kept.
bool isPaid(const Wallet& rest, const Wallet& amount, const Wallet& now) {
    const auto paid = countsOf(rest), owed = countsOf(amount), held = countsOf(now);
    for (std::size_t count = 0; count < paid.size(); ++count) {
        const bool isCut = held[count] == kMostOfAnything && paid[count] >= 0 && paid[count] < owed[count];
        if (paid[count] != owed[count] && !isCut) return false;
    }
    return true;
}

/// Whether all that `amount` adds goes to counts that are full.
bool isSwallowed(const Wallet& amount, const Wallet& now) {
    const auto owed = countsOf(amount), held = countsOf(now);
    for (std::size_t count = 0; count < owed.size(); ++count) {
        if (owed[count] > 0 && held[count] != kMostOfAnything) return false;
    }
    return true;
}

Wallet walletNow() {
    const GameManager& game = gameManager();
    return {game.getUserCoins(), {game.getUserItem_1_Count(), game.getUserItem_2_Count(), game.getUserItem_3_Count()}};
}

/// What the reward levels pay for a game's score, summed from the table's rows.
int coinsOfAGame(int score) {
    int total = 0;
    for (const RewardLevelData& level : tables()._vecRewardLevel) {
        if (level.Score <= score) total += level.RewardCount;
    }
    return total;
}

/// What clearing or building the garden's object at that position costs.
int priceAt(std::size_t position) {
    for (const MapNameData& page : tables()._vecMapNameData) {
        if (position < page.objects.size()) return page.objects[position].Price;
        position -= page.objects.size();
    }
    return 0;
}

/// What the claim of the step after `claimed` of the mission with that counter pays in coins.
int missionCoins(int type, int claimed, const std::string& skinsBefore) {
    for (int slot = 0; slot < tables().getQuestCount(); ++slot) {
        if (tables().getType_at_QuestIndex(slot) != type) continue;
        const QuestInfoData* step = tables().getQuestData_at_Index(slot, claimed);
        if (!step) break;
        if (step->RewardType == QUEST_REWARD_COINS) return step->RewardAmount;
        const std::size_t skin = step->RewardType - 1;
        return skin < skinsBefore.size() && skinsBefore[skin] != '0' ? kCoinsForOwnedSkin : 0;
    }
    throw std::runtime_error(formatted("a mission with counter %d was claimed, but the table has no such step", type));
}

/// What a start on this save should hold: the save, and 20 coins for a newcomer or a player from the old game.
Wallet walletOnStart(const StoredValues& values) {
    MemoryStore copy;
    copy.values = values;
    const Store saved(copy);
    Wallet wallet{countIn(saved, "UserCoins1"),
                  {countIn(saved, "UserItemType1"), countIn(saved, "UserItemType2"), countIn(saved, "UserItemType3")}};
    const bool isNew = !saved.getBool(keys::kAppFirstOpen);
    // A game whose end is still to count is counted among the finished ones first.
    const int endedToCount = saved.getString(keys::kSavedBoard).empty() ? saved.getInt(keys::kEndedGameToCount) : 0;
    const bool hasFinishedGames = countIn(saved, keys::kGamePlayCountAll) > 0 || endedToCount == 1 || endedToCount == 2;
    const bool isOld = !isNew && saved.getInt("UserBestScore") > 0 && !hasFinishedGames;
    if ((isNew || isOld) && wallet.coins < kStartingCoins) wallet.coins = kStartingCoins;
    return wallet;
}

rules::SavedGame gameOnBoard(const PlayTetris& board) {
    rules::SavedGame game{board.grid(), gameManager().getUserScore()};
    for (int slot = 0; slot < rules::kSlotCount; ++slot) game.tray[slot] = board.traySlot(slot).type;
    return game;
}

bool anyPieceFits(const PlayTetris& board) {
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        const TraySlot& piece = board.traySlot(slot);
        if (piece.holdsPiece() && rules::fits(board.grid(), piece.type)) return true;
    }
    return false;
}

/// In change mode a piece that does not fit may fit once turned, and the player may turn it.
bool anyTurnFits(const PlayTetris& board) {
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        const TraySlot& piece = board.traySlot(slot);
        if (!piece.holdsPiece()) continue;
        for (auto shape = rules::turnedShape(piece.type); shape && *shape != piece.type;
             shape = rules::turnedShape(*shape)) {
            if (rules::fits(board.grid(), *shape)) return true;
        }
    }
    return false;
}

/// Whether turning the one piece brings the other: a turn is no move, and is kept only with the next one.
bool isSamePieceTurned(int kept, int played) {
    for (auto shape = rules::turnedShape(kept); shape && *shape != kept; shape = rules::turnedShape(*shape)) {
        if (*shape == played) return true;
    }
    return kept == played;
}

bool isTrayEmpty(const PlayTetris& board) {
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        if (board.traySlot(slot).holdsPiece()) return false;
    }
    return true;
}

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

/// The mission counters that the soak works out for itself, and what each counts.
constexpr std::array<std::pair<int, const char*>, 10> kCountedTypes = {{
    {QUEST_TYPE_TOTAL_POINTS, "points"},
    {QUEST_TYPE_ROTATE_ITEM, "change modes"},
    {QUEST_TYPE_CONTINUE, "continues"},
    {QUEST_TYPE_MULTI_LINE, "moves of 2 lines"},
    {QUEST_TYPE_MULTI_LINE + 1, "moves of 3 lines"},
    {QUEST_TYPE_MULTI_LINE + 2, "moves of 4 lines"},
    {QUEST_TYPE_MULTI_LINE + 3, "moves of 5 lines"},
    {QUEST_TYPE_MULTI_LINE + 4, "moves of 6 lines or more"},
    {QUEST_TYPE_CELLS_CLEARED, "cells cleared"},
    {QUEST_TYPE_WATER_CAN, "waterings"},
}};
constexpr int kMostContinues = 1;
constexpr int kMostSawCuts = 11;

/// Whether a counter is kept with the move that it counts; a continue is kept as it is paid.
bool isKeptWithMove(int type) {
    return type != QUEST_TYPE_CONTINUE && type != QUEST_TYPE_ROTATE_ITEM;
}

bool isSameOccupancy(const rules::Grid& a, const rules::Grid& b) {
    return std::ranges::equal(a, b, [](int one, int other) { return (one != 0) == (other != 0); });
}

/// The lines that a drop between the two boards cleared: the one count that some tray piece, put down somewhere on
/// the board before, leaves the board after with. None when no drop explains the change, or two different counts do.
std::optional<int> linesOfDrop(const rules::Grid& before, const std::array<int, 3>& tray,
                               const std::array<engine::Ref<engine::Sprite>, 3>& budsBefore,
                               const std::array<engine::Ref<engine::Sprite>, 3>& budsNow, const rules::Grid& now) {
    std::set<std::size_t> counts;
    for (int slot = 0; slot < rules::kSlotCount; ++slot) {
        if (!budsBefore[slot] || budsNow[slot] == budsBefore[slot] || tray[slot] < 0) continue;
        for (const rules::Tiles& place : rules::placements(before, tray[slot])) {
            rules::Grid filled = before;
            for (const rules::Tile tile : place) filled[tile] = 1;
            const auto lines = rules::fullLines(filled);
            for (const rules::Tiles& line : lines) {
                for (const rules::Tile tile : line) filled[tile] = 0;
            }
            if (isSameOccupancy(filled, now)) counts.insert(lines.size());
        }
    }
    if (counts.size() != 1) return std::nullopt;
    return static_cast<int>(*counts.begin());
}

}  // namespace

Ledger::Ledger(Game& game) : _game(game), _last(look()), _lastClock(game.clock.seconds) {
    const Wallet expected = walletOnStart(_game.setup.save);
    require(_last.wallet == expected, "the first start holds " + describe(_last.wallet - expected) +
                                          " against its save and the newcomer's coins");
    countAfresh(_last);
    _game.afterFrame = [this] { afterFrame(); };
}

Ledger::~Ledger() {
    _game.afterFrame = nullptr;
}

Ledger::Look Ledger::look() const {
    const GameManager& game = gameManager();
    Look now;
    now.wallet = walletNow();
    now.score = game.getUserScore();
    now.isContinued = game.getRetryCount() > 0;
    now.panel = uiManager().getPopupUI_Type_Index();
    if (const auto& board = game.board()) {
        now.board = board.get();
        now.isGameOver = board->getIsGameOver();
        now.isResetting = board->hasAction(kBlockResetAction);
        now.itemUseMode = board->getItemUseMode();
        now.lesson = board->getTutoIndex();
        now.blocks = std::ranges::count_if(board->grid(), [](int skin) { return skin != 0; });
        for (int slot = 0; slot < rules::kSlotCount; ++slot) {
            const TraySlot& piece = board->traySlot(slot);
            now.pieces[slot] = piece.holdsPiece() ? piece.cells.front().sprite : nullptr;
            now.tray[slot] = piece.type;
        }
        now.grid = board->grid();
        now.isChangeMode = board->getIsChangeMode();
    }
    for (int position = 0; game.getUserData_MapClearIndex(position) != 0; ++position) {
        now.garden += static_cast<char>('0' + game.getUserData_MapClearIndex(position));
    }
    for (int skin = 0; skin < kSkinDigits; ++skin) now.skins += static_cast<char>('0' + game.GetBlockInfo_Used(skin));
    if (const auto& missions = uiManager().getUIQuest()) {
        for (int type = 0; type < QUEST_TYPE_COUNT; ++type) {
            now.claims[type] = missions->claimsOf(type);
            now.counts[type] = missions->countOf(type);
        }
    }
    now.event = tables().getEventIndex();
    now.eventPoints = game.getUserEventScore();
    now.eventRewards = game.getUserEventGetRewardCount();
    now.sawsExplained = store().getBool(keys::kSawsExplained);
    return now;
}

void Ledger::videoWatched() {
    const auto& board = gameManager().board();
    const int awaited = board ? board->getItemUseMode() : ITEM_USE_NONE;
    if (awaited == ITEM_USE_WATERCAN_AD || awaited == ITEM_USE_WATERCAN || awaited == ITEM_USE_CHANGE_AD) return;
    if (!uiManager().getIsGardenObjectInfoUI_On()) return;
    const double deadline = _playedSeconds + kSecondsToPay;
    const int panel = uiManager().getPopupUI_Type_Index();
    if (panel >= BUY_ITEM_SAW_VERTICAL && panel <= GIFT_ITEM_BLOCK_RESET) {
        _dues.push_back({formatted("the item of a video on panel %d", panel),
                         item((panel - BUY_ITEM_SAW_VERTICAL) % 3, 1), deadline});
    } else if (panel == PANEL_COINS_FOR_VIDEO) {
        _dues.push_back({"the gift balloon's coins for a video", coins(kGiftCoins), deadline});
    }
}

void Ledger::afterFrame() {
    // A long frame, or a stay in the background, plays no more than a short one.
    _playedSeconds += std::clamp(_game.clock.seconds - _lastClock, 0.0, 0.1);
    _lastClock = _game.clock.seconds;
    const Look now = look();
    std::vector<std::string> reasons;
    const Wallet expected = explain(_last, now, reasons);
    Wallet rest = now.wallet - _last.wallet - expected;
    // What is added to a full count is cut off, and what is owed to it cannot be seen to come.
    if (isPaid(now.wallet - _last.wallet, expected, now.wallet)) rest = {};
    settle(rest, _last, "", reasons);
    // A payment to full counts is not seen; one that comes once they are no longer full shows in part.
    for (Due& due : _dues) due.mayBeSwallowed = due.mayBeSwallowed || isSwallowed(due.amount, now.wallet);
    std::erase_if(_dues, [&](const Due& due) { return due.mayBeSwallowed && _playedSeconds > due.deadline; });
    if (now.wallet.coins == kMostOfAnything) _wasCapped = true;

    for (const Due& due : _dues) {
        require(_playedSeconds <= due.deadline, due.what + " was never paid");
    }
    countPlays(_last, now);
    if (const auto& board = gameManager().board(); !board || now.board != _last.board || !board->getbActionPlay()) {
        _isPouring = false;
    }
    noteSettledBoard(now);
    _last = now;
}

Wallet Ledger::explain(const Look& before, const Look& now, std::vector<std::string>& reasons) {
    Wallet expected;
    const auto expect = [&](const Wallet& change, std::string why) {
        expected += change;
        reasons.push_back(why + " (" + describe(change) + ")");
    };
    const bool sameBoard = now.board && now.board == before.board;
    const auto& board = gameManager().board();

    // A saw that is let go over blocks takes them at once; over none it does nothing and costs nothing.
    const bool hadSaw = before.itemUseMode == ITEM_USE_SAW_VERTICAL || before.itemUseMode == ITEM_USE_SAW_HORIZONTAL;
    // A game given up for the garden loses its blocks and puts the saw back. Its lesson step starts again, unless the
    // game was new, but the tray always empties, which a saw never does.
    const auto holdsPieces = [](const Look& look) {
        return std::ranges::any_of(look.pieces, [](const auto& bud) { return bud != nullptr; });
    };
    const bool isGivenUp = (now.lesson == rules::TUTO_NEW_GAME && before.lesson != rules::TUTO_NEW_GAME) ||
                           (holdsPieces(before) && !holdsPieces(now));
    if (sameBoard && hadSaw && now.itemUseMode == ITEM_USE_NONE && now.blocks < before.blocks && !isGivenUp) {
        expect(item(before.itemUseMode == ITEM_USE_SAW_VERTICAL ? 0 : 1, -1), "a saw cut");
    }
    // A block reset that is cut short, by the way home, deals no new pieces and costs nothing.
    const bool isTrayNew = std::ranges::all_of(std::views::iota(0, rules::kSlotCount), [&](int slot) {
        return now.pieces[slot] && now.pieces[slot] != before.pieces[slot];
    });
    if (sameBoard && before.isResetting && !now.isResetting && isTrayNew) expect(item(2, -1), "a block reset");
    for (int type = 0; type < QUEST_TYPE_COUNT; ++type) {
        for (int claimed = before.claims[type]; claimed < now.claims[type]; ++claimed) {
            expect(coins(missionCoins(type, claimed, before.skins)), formatted("a mission claim (counter %d)", type));
        }
    }
    if (now.garden != before.garden) {
        const std::size_t position = std::ranges::mismatch(now.garden, before.garden).in1 - now.garden.begin();
        require(now.garden.size() >= before.garden.size() && position < now.garden.size(),
                "the garden lost progress: " + before.garden + " became " + now.garden);
        const int price = priceAt(position);
        // The garden's first object goes ahead with fewer coins, and is then free.
        const bool isFree = position == 0 && before.wallet.coins < price;
        expect(coins(isFree ? 0 : -price),
               formatted("garden object %zu %s", position + 1, now.garden[position] == '1' ? "cleared" : "built"));
    }
    // A damaged record may mark the next object as cleared while its page still shows the sign, which the player
    // then pays to clear without a change to the record. That is done in the garden: on the board, coins that go
    // are an item bought, which may cost as much.
    const std::size_t next = before.garden.find_first_not_of('2');
    if (_isGardenDamaged && !before.board && !now.board && now.garden == before.garden && next != std::string::npos &&
        before.garden[next] == '1' && now.wallet.coins == before.wallet.coins - priceAt(next)) {
        expect(coins(-priceAt(next)), formatted("garden object %zu cleared again", next + 1));
    }
    if (!before.sawsExplained && now.sawsExplained) {
        Wallet saws = item(0, kSawsOfTheLesson);
        saws.items[1] = kSawsOfTheLesson;
        expect(saws, "the saws of the lesson");
    }

    // A board made on a record where nothing fits is over from its first frame.
    const bool endsNow = now.board && now.isGameOver && !(sameBoard && before.isGameOver);
    if (endsNow) {
        require(!anyPieceFits(*board),
                formatted("the game ended with %d points while a tray piece still fitted", now.score));
    }
    // The last move's points may come after the end.
    if (endsNow) {
        _restartedSinceEnd = _wasCapped = false;
        _unpaidGame = now.score;
    } else if (sameBoard && now.isGameOver && _unpaidGame) {
        _unpaidGame = now.score;
    }
    if (sameBoard && before.isGameOver && !now.isGameOver) _unpaidGame.reset();
    if (_unpaidGame && sameBoard && !now.isGameOver && now.score > before.score) {
        require(before.score == *_unpaidGame || coinsOfAGame(*_unpaidGame) == 0 || _wasCapped,
                formatted("the coins of a game that ended with %d points were never paid%s, and a new one is scoring",
                          *_unpaidGame, _restartedSinceEnd ? " (the game was killed before they came)" : ""));
        // The unfinished game was taken up again, and goes on.
        _unpaidGame.reset();
    }
    return expected;
}

void Ledger::settle(Wallet rest, const Look& before, const std::string& when, const std::vector<std::string>& reasons) {
    if (rest == Wallet{}) return;
    const Wallet now = walletNow();
    // What else may pay or take in a frame; the item panel's purchase may come in the same frame as one of them.
    const auto isExplained = [&](const Wallet& part) {
        const int eventRewards = gameManager().getUserEventGetRewardCount();
        if (before.eventRewards < eventRewards || eventRewards == kMostOfAnything) {
            for (int saws = 1; saws <= kMostSawsOfAnEventGift; ++saws) {
                Wallet gift = item(0, saws);
                gift.items[1] = saws;
                if (isPaid(part, gift, now)) return true;
            }
        }
        for (auto due = _dues.begin(); due != _dues.end(); ++due) {
            if (isPaid(part, due->amount, now)) {
                _dues.erase(due);
                return true;
            }
        }
        if (_unpaidGame && isPaid(part, coins(coinsOfAGame(*_unpaidGame)), now)) {
            _unpaidGame.reset();
            return true;
        }
        return false;
    };
    const int panelItem = before.panel - BUY_ITEM_SAW_VERTICAL;
    if (panelItem >= 0 && panelItem < 3) {
        Wallet purchase = item(panelItem, 1);
        purchase.coins = -kItemPrice;
        if (isPaid(rest, purchase, now) || isExplained(rest - purchase)) return;
    }
    if (isExplained(rest)) return;

    std::string message = "the wallet changed by " + describe(rest) + " beyond what was seen";
    if (!when.empty()) message += " " + when;
    for (const std::string& reason : reasons) message += "; seen: " + reason;
    if (rest.coins > 0 && rest.coins == coinsOfAGame(before.score) && before.board) {
        message += formatted("; that is the coins of a game of %d points, paid again", before.score);
    }
    throw std::runtime_error(message);
}

void Ledger::noteSettledBoard(const Look& now) {
    const auto& board = gameManager().board();
    if (!board) return;
    if (now.isGameOver) _maySeeClearedRecord = true;
    const bool sameBoard = now.board == _last.board;
    // A block reset is kept with what it dealt, even when nothing of it fits and the game ends.
    const auto keep = [&] {
        _settled = gameOnBoard(*board);
        _kept = _played;
        _keptContinued = now.isContinued;
        _keptPointsCounted = _pointsCountedInGame;
    };
    if (sameBoard && _last.isResetting && !now.isResetting && now.isGameOver) keep();
    // It keeps its new pieces at once also while a saw is cutting, whose cut is kept when it is done.
    if (sameBoard && _last.isResetting && !now.isResetting && _settled && board->getbActionPlay()) {
        _settled->tray = gameOnBoard(*board).tray;
    }
    // A continue is kept as soon as its video pays: on the emptied board, with a tray to be dealt.
    if (sameBoard && !_last.isContinued && now.isContinued && now.isGameOver) {
        keep();
        _settled->tray = rules::SavedGame{}.tray;
    }
    // A saw may cut while a block reset deals, and keeps its cut with the tray that was there before.
    if (now.isResetting && _settled && !now.isGameOver && !board->getbActionPlay()) {
        _settled->grid = board->grid();
        _settled->score = now.score;
    }
    if (now.isGameOver || board->getbActionPlay() || now.isResetting || board->getTutoIndex() < TUTO_LESSONS_END) {
        return;
    }
    // A new game, or one left for the garden, has no pieces until it is dealt. One whose last piece was just put
    // down is kept with an empty tray, and deals again when it is taken up.
    const bool isTrayEmptied = isTrayEmpty(*board);
    if (isTrayEmptied && now.score == 0) return;
    if (!isTrayEmptied && now.itemUseMode == ITEM_USE_NONE && !anyPieceFits(*board) &&
        !(board->getIsChangeMode() && anyTurnFits(*board))) {
        throw std::runtime_error("the game goes on though no tray piece fits");
    }
    keep();
    _maySeeClearedRecord = false;
}

void Ledger::countPlays(const Look& before, const Look& now) {
    // A damaged count may stand near the largest int, where adding stops.
    const auto add = [this](int type, int count) { _played.counts[type] = saturatingAdd(_played.counts[type], count); };
    // A claimed reward takes its goal off the event's score; any other change of rewards or of event stops its count.
    // A count of rewards that is already full stays full, so there the claim shows only as the score going down.
    const bool isClaimed = before.eventRewards == kMostOfAnything
                               ? now.eventRewards == kMostOfAnything && now.eventPoints < before.eventPoints
                               : now.eventRewards == before.eventRewards + 1;
    if (isClaimed && tables().runningEvent()) {
        const EventInfo& event = *tables().runningEvent();
        const std::array goals = {event.Goal1, event.Goal2, event.Goal3, event.Goal4, event.Goal5};
        const int goal = goals[std::min<std::size_t>(before.eventRewards, goals.size() - 1)];
        _played.eventPoints = saturatingAdd(_played.eventPoints, -goal);
        _kept.eventPoints = saturatingAdd(_kept.eventPoints, -goal);
    } else if (now.eventRewards != before.eventRewards) {
        _isEventSteady = false;
    }
    if (now.event != before.event) _isEventSteady = false;
    const auto& board = gameManager().board();
    if (!board) return;
    if (now.board != before.board) {
        // A board made after the garden takes up the game that was kept, with its continue if it had one.
        _sawCutsInGame = 0;
        const bool isTakenUp = _settled && _settled->score > 0 && now.score == _settled->score &&
                               isSameOccupancy(now.grid, _settled->grid) && now.lesson >= TUTO_LESSONS_END;
        require(!isTakenUp || now.isContinued == _keptContinued,
                formatted("the game of %d points, taken up again after the garden, %s its continue", now.score,
                          _keptContinued ? "has forgotten" : "has gained"));
        _continuesInGame = now.isContinued ? 1 : 0;
        // A game with points that is not the one last kept comes from a damaged record: what it counted is its own.
        if (isTakenUp || now.score == 0) {
            _pointsCountedInGame = isTakenUp ? _keptPointsCounted : 0;
        } else {
            _pointsCountedInGame.reset();
        }
        checkCanTakenUp(now, isTakenUp, "after the garden");
        return;
    }

    // A new game, or the way home, takes the score and the whole tray; no move does either.
    const auto holdsPieces = [](const Look& look) {
        return std::ranges::any_of(look.pieces, [](const auto& bud) { return bud != nullptr; });
    };
    const bool isNewGame = (now.lesson == rules::TUTO_NEW_GAME && before.lesson != rules::TUTO_NEW_GAME) ||
                           now.score < before.score ||
                           (holdsPieces(before) && !holdsPieces(now) && now.lesson >= TUTO_LESSONS_END);
    if (isNewGame || (before.isContinued && !now.isContinued)) _continuesInGame = 0;
    // A new game has counted none of its points. A continue, which empties the tray too, keeps the score and what its
    // game over counted of it; a game left for the garden is taken up with it again.
    if (now.score < before.score) _pointsCountedInGame = 0;
    if (isNewGame) {
        _sawCutsInGame = 0;
        // A watering that no move has kept yet is undone with the game given up, and its can stays in hand for the
        // game's return, as does a can still carried. A game over's end has kept its watering already.
        if (std::exchange(_isPourToKeep, false)) {
            _played.counts[QUEST_TYPE_WATER_CAN] = saturatingAdd(_played.counts[QUEST_TYPE_WATER_CAN], -1);
            _canLeftInHand = store().getBool(keys::kFreeCanSpent);
        } else if (before.itemUseMode == ITEM_USE_WATERCAN) {
            _canLeftInHand = store().getBool(keys::kFreeCanSpent);
        }
        // A game given up before the grey-out kept its end is taken up again as it stood before its last move, whose
        // clears go back with it. Everything else that the given-up game played is final.
        if (before.isGameOver && !_isEndCounted) {
            for (int lines = 2; lines <= rules::kMostLines; ++lines) {
                const int type = QUEST_TYPE_MULTI_LINE + lines - 2;
                _played.counts[type] = _kept.counts[type];
            }
            _played.counts[QUEST_TYPE_CELLS_CLEARED] = _kept.counts[QUEST_TYPE_CELLS_CLEARED];
            _played.eventPoints = _kept.eventPoints;
        }
        _kept = _played;
    }

    if (!before.isGameOver && !isNewGame && !isSameOccupancy(before.grid, now.grid)) {
        const bool hadSaw =
            before.itemUseMode == ITEM_USE_SAW_VERTICAL || before.itemUseMode == ITEM_USE_SAW_HORIZONTAL;
        const bool anyPieceGone = std::ranges::any_of(std::views::iota(0, rules::kSlotCount), [&](int slot) {
            return before.pieces[slot] && now.pieces[slot] != before.pieces[slot];
        });
        if (hadSaw && now.itemUseMode == ITEM_USE_NONE && now.blocks < before.blocks) {
            ++_sawCutsInGame;
            require(_sawCutsInGame <= kMostSawCuts, formatted("a game took %d saw cuts", _sawCutsInGame));
        } else if (anyPieceGone) {
            // A drop, with or without a clear. Clears of a saw or a can count nothing.
            const auto lines = linesOfDrop(before.grid, before.tray, before.pieces, now.pieces, now.grid);
            if (!lines) {
                _isUnsure = true;
            } else if (*lines > 0) {
                add(QUEST_TYPE_CELLS_CLEARED, rules::kBoardSide * *lines);
                if (*lines > 1) add(QUEST_TYPE_MULTI_LINE + std::min(*lines, rules::kMostLines) - 2, 1);
                if (now.event != EVENT_NONE && gameManager().getGamePlayCount_All() >= 1) {
                    _played.eventPoints = saturatingAdd(_played.eventPoints, rules::kBoardSide * *lines);
                }
                _lastClearAt = _playedSeconds;
            }
        }
    }

    if (!before.isContinued && now.isContinued) {
        add(QUEST_TYPE_CONTINUE, 1);
        require(++_continuesInGame <= kMostContinues, "a game was given a second continue");
    }
    if (before.itemUseMode == ITEM_USE_WATERCAN && now.itemUseMode == ITEM_USE_NONE && !now.isGameOver && !isNewGame) {
        add(QUEST_TYPE_WATER_CAN, 1);
        _isPouring = _isPourToKeep = true;
    }
    // A switch to change mode counts, and is kept, as it is made; a video's change mode is a gift, not counted. A
    // switch with nothing to turn is switched off in the same frame and is not seen, so the game may count more
    // switches than these: no fewer, and what it counted is kept.
    if (!before.isChangeMode && now.isChangeMode && before.itemUseMode != ITEM_USE_CHANGE_AD) {
        add(QUEST_TYPE_ROTATE_ITEM, 1);
    }
    if (now.counts[QUEST_TYPE_ROTATE_ITEM] > _played.counts[QUEST_TYPE_ROTATE_ITEM]) {
        _played.counts[QUEST_TYPE_ROTATE_ITEM] = now.counts[QUEST_TYPE_ROTATE_ITEM];
    }
    _kept.counts[QUEST_TYPE_ROTATE_ITEM] = _played.counts[QUEST_TYPE_ROTATE_ITEM];

    // A game's points count as its end is kept, with its record cleared: after a continue, those scored since.
    const bool isEndKept = now.isGameOver && _game.savedString(keys::kSavedBoard).empty();
    if (isEndKept && !_isEndCounted) {
        if (_pointsCountedInGame) {
            add(QUEST_TYPE_TOTAL_POINTS, std::max(0, now.score - *_pointsCountedInGame));
        } else {
            _played.counts[QUEST_TYPE_TOTAL_POINTS] = now.counts[QUEST_TYPE_TOTAL_POINTS];
        }
        _pointsCountedInGame = now.score;
    }
    _isEndCounted = isEndKept;
    // The watering is kept with the move that it made, once that is worked out, or with the end that it brought.
    if (isEndKept || (!board->getbActionPlay() && !now.isGameOver)) _isPourToKeep = false;

    // A continue is kept as it is paid; a game's end is kept when its record is cleared.
    _kept.counts[QUEST_TYPE_CONTINUE] = _played.counts[QUEST_TYPE_CONTINUE];
    // A lesson keeps no move, so its clears are kept as they happen too.
    if (now.lesson < TUTO_LESSONS_END || (now.isGameOver && _game.savedString(keys::kSavedBoard).empty())) {
        _kept = _played;
    }

    if (before.panel != PANEL_RESULT && now.panel == PANEL_RESULT) {
        checkPlays(now, _played, "at the end of a game");
        if (_isUnsure) countAfresh(now);
    }
}

void Ledger::checkPlays(const Look& now, const Played& played, const std::string& when) const {
    if (_isUnsure) return;
    constexpr int kFarBeyondPlay = 1 << 30;
    for (const auto& [type, what] : kCountedTypes) {
        // A damaged count may stand where adding to it goes wrong.
        if (std::max(now.counts[type], played.counts[type]) >= kFarBeyondPlay) continue;
        require(now.counts[type] == played.counts[type],
                formatted("%s the game counts %d %s, but %d were played%s", when.c_str(), now.counts[type], what,
                          played.counts[type], isKeptWithMove(type) && &played == &_kept ? " and kept" : ""));
    }
    if (_isEventSteady && now.event == EVENT_CHRISTMAS &&
        std::max(now.eventPoints, played.eventPoints) < kFarBeyondPlay) {
        require(now.eventPoints == played.eventPoints,
                formatted("%s the event's score stands at %d, but %d were played", when.c_str(), now.eventPoints,
                          played.eventPoints));
    }
}

void Ledger::checkCanTakenUp(const Look& now, bool isTakenUp, const std::string& when) {
    const auto wasFreeCanSpent = std::exchange(_canLeftInHand, std::nullopt);
    if (!wasFreeCanSpent || !isTakenUp) return;
    require(now.itemUseMode == ITEM_USE_WATERCAN,
            formatted("the game of %d points, taken up again %s, has lost the watering can left in hand", now.score,
                      when.c_str()));
    require(store().getBool(keys::kFreeCanSpent) == *wasFreeCanSpent,
            formatted("the game of %d points, taken up again %s with the can in hand, finds the free can %s", now.score,
                      when.c_str(), *wasFreeCanSpent ? "there again" : "spent"));
}

void Ledger::countAfresh(const Look& now) {
    _played.counts = now.counts;
    _played.eventPoints = now.eventPoints;
    _kept = _played;
    _isUnsure = false;
    _isEventSteady = true;
}

void Ledger::checkCommitted() const {
    const GameManager& game = gameManager();
    const Look now = look();
    const auto compare = [&](int played, const std::string& key) {
        // The game reads a negative count as none.
        const int kept = std::max(0, _game.savedInt(key));
        require(kept == played, formatted("the save keeps %d under %s, but %d was played", kept, key.c_str(), played));
    };
    compare(now.wallet.coins, "UserCoins1");
    for (int index = 0; index < 3; ++index) compare(now.wallet.items[index], formatted("UserItemType%d", index + 1));
    // A lesson's best is not kept.
    if (!game.board() || game.board()->getTutoIndex() >= TUTO_LESSONS_END) {
        compare(game.getUserBestScore(), "UserBestScore");
    }
    const std::string garden = _game.savedString("UserSaveMapData");
    // What a damaged value reads as in play is the garden's own business.
    const bool isGardenReadable = garden.find_first_not_of("12") == std::string::npos;
    require(!isGardenReadable || garden == now.garden,
            "the save keeps the garden as " + garden + ", but it stands at " + now.garden);
    require(_game.savedString("UserSaveBlockData1").substr(0, kSkinDigits) == now.skins,
            "the save keeps other block skins than the game holds");
    if (const auto& missions = uiManager().getUIQuest()) {
        for (int type = 0; type < QUEST_TYPE_COUNT; ++type) {
            // The garden's counter is worked out from the garden, not kept.
            if (type == QUEST_TYPE_MAP_CLEAR) continue;
            compare(missions->countOf(type), formatted("QuestCount1_Type_%d", type));
            compare(missions->claimsOf(type), formatted("QuestClearCount1_Type_%d", type));
        }
    }

    if (!_settled) return;
    const std::string boardText = _game.savedString(keys::kSavedBoard);
    const std::string infoText = _game.savedString(keys::kSavedBoardInfo);
    // A new game is not kept before its first points: until then a kill takes up the record that was kept.
    if (_settled->score == 0) return;
    // A game over clears the record.
    if (_maySeeClearedRecord && boardText.empty() && infoText == rules::SavedGame{}.infoText()) return;
    const auto kept = rules::SavedGame::read(boardText, infoText, kBlockSkinCount);
    // A deal is kept with the next move.
    const bool isDealPending = std::ranges::all_of(kept.tray, [](int slot) { return slot == rules::SLOT_USED; });
    // Slots still to deal, after a continue or in a damaged record, are dealt and kept as soon as the game is taken up.
    const bool isSameTray = isDealPending || std::ranges::equal(kept.tray, _settled->tray, isSamePieceTurned);
    require(kept.grid == _settled->grid && kept.score == _settled->score && isSameTray,
            formatted("the save keeps a game of %d points, but the board last rested with %d", kept.score,
                      _settled->score) +
                (kept.grid == _settled->grid ? "" : " and other blocks") +
                (isSameTray ? ""
                            : formatted(" and another tray (%d %d %d, not %d %d %d)", kept.tray[0], kept.tray[1],
                                        kept.tray[2], _settled->tray[0], _settled->tray[1], _settled->tray[2])));
}

void Ledger::restart(const std::set<std::string>& damagedKeys) {
    if (damagedKeys.empty()) checkCommitted();
    const StoredValues committed = _game.save.values;
    _game.afterFrame = nullptr;
    _game.restart();
    _game.afterFrame = [this] { afterFrame(); };
    _lastClock = _game.clock.seconds;
    _restartedSinceEnd = true;
    _isPouring = _isPourToKeep = false;
    const Look before = _last;
    _last = look();

    MemoryStore copy;
    copy.values = committed;
    const Store saved(copy);
    // The game over and the way to rest that the record was checked against are gone with the damage, and so is a can
    // left in hand.
    if (!damagedKeys.empty()) {
        _settled.reset();
        _canLeftInHand.reset();
    }
    if (damagedKeys.contains("UserSaveMapData")) _isGardenDamaged = true;

    // What a killed run owed comes with the start, as much as the save says; unless damaged, that is what was due.
    // The game believes no more than one game, or one gift box, could bring.
    const int owedForGame =
        std::min(countIn(saved, keys::kUnpaidGameCoins), coinsOfAGame(std::numeric_limits<int>::max()));
    const bool isGameKnown = !_unpaidGame || _wasCapped || damagedKeys.contains(keys::kUnpaidGameCoins);
    require(isGameKnown || owedForGame == 0 || owedForGame == coinsOfAGame(*_unpaidGame),
            formatted("the save owes %d coins for a game of %d points, which earned %d", owedForGame,
                      _unpaidGame.value_or(0), coinsOfAGame(_unpaidGame.value_or(0))));
    require(_unpaidGame || damagedKeys.contains(keys::kUnpaidGameCoins) || owedForGame == 0,
            formatted("the save owes %d coins for a game that was paid or never ended", owedForGame));
    // A record that was kept takes the ended game up again, as it stood before its last move.
    const bool isTakenUp = !saved.getString(keys::kSavedBoard).empty() || damagedKeys.contains(keys::kSavedBoard);
    if (owedForGame > 0 || isTakenUp || damagedKeys.contains(keys::kUnpaidGameCoins)) _unpaidGame.reset();

    const int owedForGifts = std::min(countIn(saved, keys::kUnpaidGiftCoins), kGiftCoins);
    const auto isGift = [](const Due& due) { return due.amount == coins(kGiftCoins); };
    if (damagedKeys.contains(keys::kUnpaidGiftCoins)) {
        std::erase_if(_dues, isGift);
    } else {
        const auto gifts = std::ranges::count_if(_dues, isGift);
        require(owedForGifts % kGiftCoins == 0 && owedForGifts / kGiftCoins <= gifts,
                formatted("the save owes %d coins for gifts, but %td were on their way", owedForGifts, gifts));
        for (int paid = owedForGifts / kGiftCoins; paid > 0; --paid) _dues.erase(std::ranges::find_if(_dues, isGift));
    }

    Wallet expected = walletOnStart(committed);
    expected.coins = saturatingAdd(saturatingAdd(expected.coins, owedForGame), owedForGifts);
    settle(_last.wallet - expected, before, "at the start", {});
    // A record on which nothing fits ends at once.
    if (_last.board && _last.isGameOver) _unpaidGame = _last.score;

    // What the save keeps of what was played.
    // A start clears the score of an event when the save names another as the one whose first reward was claimed.
    const int eventClaimed = saved.getInt("EventClearIndex");
    if (eventClaimed != 0 && eventClaimed != _last.event) _isEventSteady = false;
    if (damagedKeys.empty() && before.event == _last.event) checkPlays(_last, _kept, "after a restart");
    countAfresh(_last);
    // A game that the record kept goes on as it was, with its continue if it had one.
    const auto keptGame = rules::SavedGame::read(saved.getString(keys::kSavedBoard),
                                                 saved.getString(keys::kSavedBoardInfo), kBlockSkinCount);
    // The board last seen at rest must be that game: a new one is not kept before its first points.
    const bool isGameGoingOn = damagedKeys.empty() && !saved.getString(keys::kSavedBoard).empty() && _last.board &&
                               _last.lesson >= TUTO_LESSONS_END && _last.score == keptGame.score &&
                               isSameOccupancy(_last.grid, keptGame.grid) && _settled &&
                               _settled->score == keptGame.score && isSameOccupancy(_settled->grid, keptGame.grid);
    require(!isGameGoingOn || _last.isContinued == _keptContinued,
            formatted("the game of %d points, taken up again after a restart, %s its continue", _last.score,
                      _keptContinued ? "has forgotten" : "has gained"));
    _continuesInGame = _last.isContinued ? 1 : 0;
    _sawCutsInGame = 0;
    // A game taken up again after its continue counts at its end only the points scored since its game over. What the
    // game that a damaged save takes up has counted is not known.
    _isEndCounted = false;
    if (isGameGoingOn) {
        _pointsCountedInGame = _keptPointsCounted;
    } else if (damagedKeys.empty() && keptGame.score == 0) {
        // A record with points but no blocks, which only damage leaves, is taken up all the same.
        _pointsCountedInGame = 0;
    } else {
        _pointsCountedInGame.reset();
    }
    // A can in hand is kept with the game: it is in hand again, or the free one is there to take again.
    require(!isGameGoingOn || before.itemUseMode != ITEM_USE_WATERCAN || _last.itemUseMode == ITEM_USE_WATERCAN ||
                !store().getBool(keys::kFreeCanSpent),
            "the watering can in hand at the kill is gone after the restart, and the free one is spent");
    // One left in hand when the game was given up for the garden is armed again, whether or not the restart came
    // from the garden; a start without the board waits for the board.
    if (_last.board) checkCanTakenUp(_last, isGameGoingOn, "after a restart");
    // The start has taken the record up, and may have kept it again at once: with pieces dealt for slots still to
    // come, as on the record that a game over leaves. The next kill may come before another frame is played.
    noteSettledBoard(_last);
}

}  // namespace soak
