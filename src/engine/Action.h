#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Assets.h"
#include "engine/Geometry.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Made by the functions below and handed to `Node::run`.
class Action {
public:
    /// One node's go at an action. `stopped` can turn true inside any callback; nothing more may happen then.
    struct Run {
        Node& node;
        const bool& stopped;
    };

    virtual ~Action() = default;
    /// Advances by `seconds`. Once finished it returns the time it did not use, and is ready to start over.
    virtual std::optional<float> step(const Run& run, float seconds) = 0;
};

/// An action that carries a value from a start to an end, and can be eased.
class Tween final : public Action {
public:
    using Apply = std::function<void(Node& node, float progress)>;
    /// Called when the tween starts, which is when it reads the node's start value.
    using Begin = std::function<Apply(Node& node)>;

    Tween(float duration, Begin begin) : _duration(duration), _begin(std::move(begin)) {}
    void setEase(std::function<float(float)> ease) { _ease = std::move(ease); }
    std::optional<float> step(const Run& run, float seconds) override;

private:
    float _duration;
    Begin _begin;
    std::function<float(float)> _ease;
    Apply _apply;
    double _elapsed = 0;
};

using ActionPtr = std::unique_ptr<Action>;
using TweenPtr = std::unique_ptr<Tween>;

// Tweens take their duration in seconds first; with 0 they jump. Moves on one node add up.
TweenPtr moveTo(float seconds, Vec2 position);
TweenPtr moveBy(float seconds, Vec2 offset);
/// All three points are in the parent's space.
TweenPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
TweenPtr scaleTo(float seconds, float scale);
TweenPtr scaleTo(float seconds, Vec2 scale);
/// Takes the shorter way round; half a turn goes the way of its sign.
TweenPtr rotateTo(float seconds, float degrees);
TweenPtr rotateBy(float seconds, float degrees);
TweenPtr fadeTo(float seconds, int opacity);
TweenPtr fadeIn(float seconds);
TweenPtr fadeOut(float seconds);
TweenPtr tintTo(float seconds, Color color);
/// For a `ProgressTimer`.
TweenPtr progressTo(float seconds, float percentage);
/// For a `Sprite`: shows the frames in turn, once, and stays on the last.
TweenPtr animate(float secondsPerFrame, std::vector<SpriteFrame> frames);

TweenPtr easeIn(TweenPtr tween, float rate);   ///< t ^ rate
TweenPtr easeOut(TweenPtr tween, float rate);  ///< t ^ (1 / rate)
TweenPtr easeSineIn(TweenPtr tween);
TweenPtr easeSineOut(TweenPtr tween);
TweenPtr easeSineInOut(TweenPtr tween);
TweenPtr easeBackOut(TweenPtr tween);
TweenPtr easeElasticOut(TweenPtr tween, float period = 0.3f);

/// Zero or less passes at once.
ActionPtr delay(float seconds);
/// A callback may stop, remove or destroy anything, its own node included.
ActionPtr call(std::function<void()> callback);
ActionPtr callWithNode(std::function<void(Node&)> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr place(Vec2 position);
/// For a `Sprite`.
ActionPtr flipX(bool flipped);
ActionPtr removeSelf();

/// One after another. Time left over goes to the next step, so a long frame skips nothing.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, until the longest has finished.
ActionPtr spawn(std::vector<ActionPtr> strands);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr repeatForever(ActionPtr action);

template <class... Actions>
std::vector<ActionPtr> actionList(std::unique_ptr<Actions>... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Steps>
ActionPtr sequence(std::unique_ptr<Steps>... steps) {
    return sequence(actionList(std::move(steps)...));
}

template <class... Strands>
ActionPtr spawn(std::unique_ptr<Strands>... strands) {
    return spawn(actionList(std::move(strands)...));
}

/// Repeats the sequence of the steps.
template <class... Steps>
ActionPtr forever(std::unique_ptr<Steps>... steps) {
    return repeatForever(sequence(std::move(steps)...));
}

/// Waits, then calls.
ActionPtr after(float seconds, std::function<void()> callback);

}  // namespace engine
