#pragma once

// What must hold whatever the player does. Every check throws a `std::runtime_error` that says what is wrong.

#include <map>
#include <memory>
#include <set>
#include <string>

#include "rig/Game.h"

namespace soak {

/// At any moment: no count is negative, no asset is missing, and every block and piece has its sprites.
void checkAlways(const rig::Game& game);
/// On an open board that has come to rest: no block or piece is on show beyond those.
void checkAtRest(const rig::Game& game);

/// Notices nodes that pile up, without knowing how many the board and each window should have. They make some of
/// their nodes on first use, so their count at rest sets a few records; only a leak sets one after another.
///
/// A window is made anew at every start, which ends its records before a slow leak could set enough of them. So each
/// window is also followed from one rest to the next: what it makes on first use brings kinds of node that it did not
/// hold before, while a leak brings more of the kinds it holds already. Such growth is summed over all the windows of
/// that class, start after start.
class Census {
public:
    void takeAtRest();

private:
    struct Record {
        std::size_t nodes = 0;
        int timesBroken = 0;
    };
    /// A window as it last stood at rest: how many nodes it held, and of which kinds.
    struct Likeness {
        std::size_t nodes = 0;
        std::set<std::string> kinds;
    };

    void enter(const engine::Ref<engine::Node>& part, std::size_t nodes);
    void follow(const engine::Ref<engine::Node>& window);

    std::map<std::weak_ptr<engine::Node>, Record, std::owner_less<>> _records;
    std::map<std::weak_ptr<engine::Node>, Likeness, std::owner_less<>> _likenesses;
    /// For each class of window: how often one grew at rest without a new kind of node, less how often one shrank.
    std::map<std::string, int> _growths;
};

}  // namespace soak
