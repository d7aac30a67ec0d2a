/*
 * Runs one phone's life as a chain of weighted random events. `drawEvent` chooses an entry of the
 * table by the current mood, and `play` carries it out, answers the host, sometimes kills the game
 * at a delicate moment, and then checks the invariants. Restarts go through `restartOn`, which
 * keeps the ledger informed of which stored values were damaged on purpose. Broken rules leave as
 * exceptions, after which `describe` can still report how the game stood.
 */
#include "soak/Session.h"

#include <algorithm>
#include <stdexcept>

#include "board/PlayTetris.h"
#include "core/HostCallbacks.h"
#include "core/SaveKeys.h"
#include "soak/Phones.h"
#include "soak/Screen.h"
#include "soak/WayBack.h"

namespace soak {
namespace {

// A mood is redrawn once in 60 events on average, and the draw may give the same mood again.
constexpr int kEventsPerMood = 60;
/// Longer than any effect on the board lasts.
constexpr float kSecondsToRest = 14;

/// The method or, for the analytics, the event and what it is about.
std::string summaryOf(const RecordingHost::Call& call) {
    if (call.method != "FirebaseAnalyticsSendLog") return "host " + call.method;
    const auto& value = std::get<std::string>(call.arguments.at(2));
    // Numbers are dropped so that one event makes one tally line: a `User_Score` of 1234 becomes
    // "analytics User_Score", the key under which `main` looks up finished games. An empty value
    // counts as a number too.
    const bool isNumber = value.find_first_not_of("0123456789") == std::string::npos;
    return "analytics " + std::get<std::string>(call.arguments.at(0)) + (isNumber ? "" : " " + value);
}

}  // namespace

// clang-format off
const Session::Event Session::kEvents[] = {
    {"a good move",            &Session::makeGoodMove,   {400,  10,  80}},
    {"a bad move",             &Session::makeBadMove,    {100,   0,  60}},
    {"bad moves to the end",   &Session::playGameOut,    { 15,   0,   5}},
    {"going home",             &Session::goHome,         {  0,  40,   5}},
    {"a look at the missions", &Session::visitMissions,  {  0,  50,   5}},
    {"a tap anywhere",         &Session::tapAnywhere,    { 10,  40,  80}},
    {"a tap on a button",      &Session::tapButton,      { 80, 200, 150}},
    {"a tap on a thing",       &Session::tapThing,       { 80, 250, 130}},
    {"a drag of a thing",      &Session::dragThing,      { 60,  30,  60}},
    {"a flick",                &Session::flick,          { 10,  40,  50}},
    {"a finger down",          &Session::putFingerDown,  { 10,  20,  70}},
    {"a finger moved",         &Session::moveFinger,     { 10,  20,  70}},
    {"a finger lifted",        &Session::liftFinger,     { 10,  20,  60}},
    {"a cancelled touch",      &Session::cancelTouch,    {  5,   5,  20}},
    {"the back key",           &Session::pressBack,      {  5,  20,  40}},
    {"a pause",                &Session::pause,          {100, 120,  80}},
    {"a long pause",           &Session::linger,         { 40, 120,  20}},
    {"the background",         &Session::leaveAndReturn, {  5,   5,  10}},
    {"a new date",             &Session::changeDate,     {  1,   1,   2}},
    {"a restart",              &Session::restart,        {  0,   1,   2}},
    {"a damaged save",         &Session::restartDamaged, {  0,   0,   2}},
    {"the way back to a move", &Session::comeToRest,     { 10,   8,  15}},
    {"a calm stretch of play", &Session::playCalmly,     {  1,   0,   0}},
};
// clang-format on

Session::Session(Dice& dice, Tally& tally) : _dice(dice), _tally(tally), _game(anyPhone(dice)), _ledger(_game) {
    // The answer captures `this`, so a session has to stay where it was built; `main` constructs
    // it in place inside its optional.
    _game.host.answers["GoogleSignin"] = [this] {
        _dice.oneIn(3) ? callbacks::GoogleDisConnectedCall() : callbacks::GoogleConnectedCall();
    };
    _game.host.answers["getAdId"] = [] { callbacks::ReciveAdId("soak", "1"); };
    callbacks::getDeviceMemorySize(dice.below(4));
}

const Session::Event& Session::drawEvent() {
    if (_dice.oneIn(kEventsPerMood)) _mood = _dice.below(MOOD_COUNT);
    int total = 0;
    for (const Event& event : kEvents) total += event.weights[_mood];
    const Event* event = kEvents;
    // Walks the table, taking off weights until the lot falls inside one. While playing, a lot of
    // 510 loses 400 and then 100, and the 10 left is under 15: bad moves to the end. Because of
    // `>=`, an entry of weight 0 is passed over even when the lot is 0. As the lot is below the
    // total, the walk stops within the table.
    for (int lot = _dice.below(total); lot >= event->weights[_mood]; ++event) lot -= event->weights[_mood];
    return *event;
}

void Session::play(const Event& event) {
    (this->*event.happen)();
    // Comes before the kill and the checks, so these see the game with its video already answered.
    // Host calls made during the kill wait for the next event.
    answerHost();
    killInWindow();
    if (_dice.oneIn(20)) director().buildDrawList();
    checkAlways(_game);
    noteWhatShows();
    // Done last, so that the next event finds a running game.
    if (director().hasEnded()) restart();
}

std::string Session::describe() const {
    const GameManager& game = gameManager();
    const auto window = frontWindow();
    // The string from `nameOf` lives until this whole expression ends, so its `c_str` is valid
    // during the call. A pointer kept from an earlier statement would dangle.
    return formatted("%s, %gx%g, lesson step %d, score %d, %d coins, %d games%s%s, window %s, panel %d, damaged:%s",
                     game.board() ? "board" : "garden", _game.setup.screen.width, _game.setup.screen.height,
                     game.getTutorialIndex(), _game.score(), _game.coins(), game.getGamePlayCount_All(),
                     game.getIsGameEnding() ? ", lost" : "", game.isTutorialMaskUp() ? ", masked" : "",
                     window ? nameOf(*window).c_str() : "none", uiManager().getPopupUI_Type_Index(),
                     _damagedKeys.empty() ? " nothing" : _damagedKeys.c_str());
}

// Time and the phone

void Session::pause() {
    _game.wait(_dice.between(0, 0.5f));
}

void Session::linger() {
    idle(_game, _dice.between(0.5f, 6));
}

void Session::leaveAndReturn() {
    cancelTouch();
    _game.enterBackground();
    // However long the absence, it passes as a single step.
    _game.step(_dice.pick<float>({1, 30, 20 * kMinute}));
    _game.enterForeground();
    _game.step();
}

void Session::changeDate() {
    // The new date is drawn without regard to the present one, so the clock may also jump
    // backwards.
    _game.clock.seconds = static_cast<double>(anyDate(_dice));
    _game.step();
}

void Session::restartOn(const std::set<std::string>& damagedKeys) {
    // The last look at the running game, whose state is gone after the restart.
    checkAlways(_game);
    _ledger.restart(damagedKeys);
    // One restart in four skips the wait, so the next event meets the game while it is still
    // starting.
    if (!_dice.oneIn(4)) idle(_game, 8);
}

void Session::restartDamaged() {
    // Has to precede the damage, or the soak's own changes would be taken for the game's.
    _ledger.checkCommitted();
    // A set, since several rounds may hit the same key.
    std::set<std::string> keys;
    for (int left = _dice.pick({1, 1, 4}); left > 0; --left) keys.insert(damageValue(_game.save.values, _dice));
    for (const std::string& key : keys) _damagedKeys += " " + key;
    restartOn(keys);
}

void Session::returnToBoard() {
    // A player who has asked to leave is let go half a second later.
    idle(_game, 0.6f);
    if (director().hasEnded()) restart();
    // Success means that an open board took a move, so each call of this method also plays one.
    if (!findWayBack(_game, _dice)) throw std::runtime_error("a dead end: no taps lead back to a playable board");
}

void Session::comeToRest() {
    returnToBoard();
    idle(_game, kSecondsToRest);
    // The move just made may have ended the game or brought up a window. Such a state is neither
    // checked nor counted.
    if (!isBoardOpen()) return;
    checkAtRest(_game);
    _census.takeAtRest();
    ++_tally["checked at rest"];
}

/// Every visit to the garden brings a new board, so a leak of the board's shows only when one is played for long.
void Session::playCalmly() {
    // Moves 5, 10 and so on to 100 come to rest, which makes 20 rests among 100 moves.
    for (int move = 1; move <= 100; ++move) move % 5 == 0 ? comeToRest() : returnToBoard();
}

void Session::killInWindow() {
    const auto& board = gameManager().board();
    if (!board || director().hasEnded()) return;
    const bool isOver = board->getIsGameOver();
    // A continue empties the board at once, and deals its tray once the flowers are gone.
    const bool isContinuing = isOver && gameManager().getRetryCount() > 0 &&
                              std::ranges::all_of(board->grid(), [](int skin) { return skin == 0; });
    // A lost board still in the save marks this wait; a continue is told apart by its emptied grid
    // and its retry count.
    const bool isGreyingOut = isOver && !isContinuing && !_game.savedString(keys::kSavedBoard).empty();
    struct Window {
        const char* name;
        bool isOpen;
        int oneKillIn;  ///< Each event in the window kills with this chance: some come with most moves, others seldom.
    };
    // The first open window wins, so the order matters. The clear's counts must also stay first,
    // because the wait before the kill is chosen by comparing with the start of this array.
    const Window windows[] = {
        {"a clear's counts", _ledger.isClearCounting() && !isGreyingOut, 15},
        {"the wait before the grey-out", isGreyingOut, 8},
        {"a carried can", board->getItemUseMode() == ITEM_USE_WATERCAN, 3},
        {"a pouring can", _ledger.isPouring(), 2},
        {"a paid continue", isContinuing, 3},
        {"change mode", board->getIsChangeMode(), 4},
    };
    const auto window = std::ranges::find_if(windows, [](const Window& window) { return window.isOpen; });
    // The dice are rolled only when a window is open.
    if (window == std::end(windows) || !_dice.oneIn(window->oneKillIn)) return;
    ++_tally[formatted("a kill in %s", window->name)];
    // A clear that ends the game is killed before its counts come as well as after.
    _game.wait(_dice.between(0, window == windows ? 0.6f : 1.9f));
    restart();
}

// The host

void Session::answerHost() {
    // The value is tested before it is lowered: 0 pays at the next event, 3 at the fourth from
    // now.
    if (_eventsUntilReward && (*_eventsUntilReward)-- == 0) {
        _eventsUntilReward.reset();
        // The ledger hears of the video before the game does, here as in `playVideo`.
        _ledger.videoWatched();
        _game.finishVideo();
    }
    // Takes the list and leaves an empty one behind. `playVideo` can step the game, and calls
    // added then would otherwise change the list under the loop.
    for (const auto& call : std::exchange(_game.host.calls, {})) {
        ++_tally[summaryOf(call)];
        if (call.method == "ShowADs") playVideo();
    }
}

void Session::playVideo() {
    enum Outcome { PAYS, PAYS_LATE, FAILS, NEVER_ANSWERS };
    if (_dice.oneIn(2)) leaveAndReturn();
    switch (_dice.pick({PAYS, PAYS, PAYS_LATE, FAILS, NEVER_ANSWERS})) {
        case PAYS: _ledger.videoWatched(); return _game.finishVideo();
        // Pays 1 to 4 or 1 to 60 events later. A restart does not clear the countdown, so the
        // reward may reach a game started since.
        case PAYS_LATE: _eventsUntilReward = _dice.below(_dice.pick({4, 60})); return;
        case FAILS: return callbacks::RewardTypeCall(_dice.below(callbacks::AD_RESULT_REWARDED));
        case NEVER_ANSWERS: return;
    }
}

void Session::noteWhatShows() {
    // Emptying the list counts each effect once, whereas a window or panel is counted again after
    // every event that leaves it open.
    for (const auto& effect : std::exchange(_game.audio.effects, {})) ++_tally[effect.name];
    if (const auto window = frontWindow()) ++_tally["window " + nameOf(*window)];
    if (const int panel = uiManager().getPopupUI_Type_Index()) ++_tally[formatted("panel %d", panel)];
}

}  // namespace soak
