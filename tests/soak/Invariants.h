#pragma once

// What must hold whatever the player does. Every check throws a `std::runtime_error` that says what is wrong.

#include <map>
#include <memory>

#include "rig/Game.h"

namespace soak {

/// At any moment: no count is negative, no asset is missing, and every block and piece has its sprites.
void checkAlways(const rig::Game& game);
/// On an open board that has come to rest: no block or piece is on show beyond those.
void checkAtRest(const rig::Game& game);

/// Notices nodes that pile up, without knowing how many the board and each window should have. They make some of
/// their nodes on first use, so their count at rest sets a few records; only a leak sets one after another.
class Census {
public:
    void takeAtRest();

private:
    struct Record {
        std::size_t nodes = 0;
        int timesBroken = 0;
    };

    void enter(const engine::Ref<engine::Node>& part, std::size_t nodes);

    std::map<std::weak_ptr<engine::Node>, Record, std::owner_less<>> _records;
};

}  // namespace soak
