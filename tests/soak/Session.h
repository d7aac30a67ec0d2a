#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "rig/Player.h"
#include "soak/Dice.h"
#include "soak/Invariants.h"
#include "soak/Ledger.h"

namespace soak {

/// How often each panel, window, host call and analytics event was seen.
using Tally = std::map<std::string, int>;

/// The life of the game on one phone, in the hands of a player who plays, gardens and fidgets by turns.
class Session {
public:
    struct Event {
        const char* name;
        void (Session::*happen)();
        std::array<int, 3> weights;  ///< While playing, gardening and fidgeting.
    };

    Session(Dice& dice, Tally& tally);

    const Event& drawEvent();
    /// Lets the event happen, and the host answer what it was asked. Throws when an invariant is broken.
    void play(const Event& event);
    /// One line on how the game stands.
    std::string describe() const;

private:
    enum Mood { PLAYING, GARDENING, FIDGETING, MOOD_COUNT };

    static const Event kEvents[];

    // The finger and the key (Gestures.cpp)
    engine::Vec2 anyPoint();
    engine::Vec2 anyButton();
    engine::Vec2 anyThing();
    engine::Vec2 anyTarget();
    void makeMove(rig::Aim aim);
    void makeGoodMove() { makeMove(rig::Aim::Survive); }
    void makeBadMove() { makeMove(rig::Aim::Lose); }
    void playGameOut();
    void tapInTurn(std::initializer_list<const char*> images);
    void goHome();
    void visitMissions();
    void tapAnywhere();
    void tapButton();
    void tapThing();
    void dragThing();
    void flick();
    void putFingerDown();
    void moveFinger();
    void liftFinger();
    void cancelTouch();
    void pressBack();

    // Time and the phone (Session.cpp)
    void pause();
    void linger();
    void leaveAndReturn();
    void changeDate();
    void restart() { restartOn({}); }
    void restartOn(const std::set<std::string>& damagedKeys);
    void restartDamaged();
    void returnToBoard();
    void comeToRest();
    void playCalmly();
    /// Kills the game now and then inside a moment that has to be kept whole: a clear's counts still on their way, a
    /// carried can, a paid continue whose tray is still to come, the wait before a lost board greys out.
    void killInWindow();
    void answerHost();
    void playVideo();
    void noteWhatShows();

    Dice& _dice;
    Tally& _tally;
    rig::Game _game;
    Ledger _ledger;
    Census _census;
    int _mood = PLAYING;
    engine::Vec2 _finger;
    std::optional<int> _eventsUntilReward;
    std::string _damagedKeys;
};

}  // namespace soak
