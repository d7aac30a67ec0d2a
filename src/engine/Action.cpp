/*
 * Runs actions as a tree: the functions at the end wrap callbacks and other actions in small
 * classes, and a parent advances its children through `step`. A step returns nothing while it is
 * unfinished, or else the seconds left over, which the parent can pass on. A callback may stop the
 * run in the middle of a step, so parents check `run.stopped` after a child before they go on.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/Sprite.h"

namespace engine {
namespace {

class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> deed) : _deed(std::move(deed)) {}

    std::optional<float> step(const Run& run, float seconds) override {
        if (_deed) _deed(run.node);
        return seconds;
    }

private:
    std::function<void(Node&)> _deed;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : _steps(std::move(steps)) {}

    // `_current` keeps the place between frames. With steps of 0.1 and 0.3 seconds, a frame of
    // 0.25 finishes the first and hands 0.15 to the second.
    std::optional<float> step(const Run& run, float seconds) override {
        for (; _current < _steps.size(); ++_current) {
            const auto leftOver = _steps[_current]->step(run, seconds);
            if (!leftOver || run.stopped) return {};
            seconds = *leftOver;
        }
        _current = 0;
        return seconds;
    }

private:
    std::vector<ActionPtr> _steps;
    std::size_t _current = 0;
};

class Spawn final : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> strands) : _strands(std::move(strands)), _finished(_strands.size()) {}

    std::optional<float> step(const Run& run, float seconds) override {
        float unused = seconds;
        for (std::size_t i = 0; i < _strands.size(); ++i) {
            // A finished strand must be left alone until the others are done, as stepping it again
            // would start it over.
            if (_finished[i]) continue;
            const auto leftOver = _strands[i]->step(run, seconds);
            if (run.stopped) return {};
            _finished[i] = leftOver.has_value();
            // The longest strand decides: if two need 0.1 and 0.2 seconds of a 0.25 frame, 0.05 is
            // left. An unfinished one leaves 0.
            unused = std::min(unused, leftOver.value_or(0));
        }
        if (std::ranges::count(_finished, false) > 0) return {};
        _finished.assign(_finished.size(), false);
        return unused;
    }

private:
    std::vector<ActionPtr> _strands;
    std::vector<bool> _finished;
};

class Repeat final : public Action {
public:
    /// Without `times` it never ends.
    Repeat(std::optional<int> times, ActionPtr action) : _times(times), _action(std::move(action)) {}

    // With `times` at 0 or below, the action never runs and all the time is handed back.
    std::optional<float> step(const Run& run, float seconds) override {
        while (!_times || _done < *_times) {
            const auto leftOver = _action->step(run, seconds);
            if (!leftOver || run.stopped) return {};
            // An endless round that takes no time runs once a frame.
            if (!_times && *leftOver >= seconds) return {};
            if (_times) ++_done;
            seconds = *leftOver;
        }
        _done = 0;
        return seconds;
    }

private:
    std::optional<int> _times;
    ActionPtr _action;
    int _done = 0;
};

}  // namespace

ActionPtr callWithNode(std::function<void(Node&)> callback) {
    return std::make_unique<Instant>(std::move(callback));
}

ActionPtr call(std::function<void()> callback) {
    // The lambda is never empty itself, so the check in `Instant` would miss an empty `callback`,
    // and calling that throws.
    return callWithNode([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

ActionPtr after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

ActionPtr show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

ActionPtr place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

ActionPtr flipX(bool flipped) {
    // The cast to a reference throws `std::bad_cast` when the node is not a `Sprite`.
    return callWithNode([flipped](Node& node) { dynamic_cast<Sprite&>(node).setFlippedX(flipped); });
}

ActionPtr removeSelf() {
    return callWithNode(&Node::removeFromParent);
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> strands) {
    return std::make_unique<Spawn>(std::move(strands));
}

ActionPtr repeat(int times, ActionPtr action) {
    return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

}  // namespace engine
