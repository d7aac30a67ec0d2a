/*
 * Builds the actions that change a node over time. A factory wraps a begin function in a Tween,
 * whose first step calls it with the node, so start values are read when the tween starts and not
 * when it is created. The begin function returns an apply function, which step calls with the
 * progress, bent by the ease if there is one. The ease functions only attach a curve to the tween
 * they are given and pass it on.
 */
#include <algorithm>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TweenPtr tween(float seconds, Tween::Begin begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

/// Leads a node along `path`, which starts where the node stands. Whatever else moves the node meanwhile shifts
/// the rest of the path, so that moves add up.
template <class Path>
Tween::Apply follow(const Node& start, Path path) {
    return [path, shift = Vec2{}, last = start.getPosition()](Node& node, float t) mutable {
        // Any distance between where this tween last put the node and where it stands now came
        // from elsewhere. If it was left at x 10 and is found at 13, the rest of the path runs 3
        // further right.
        shift += node.getPosition() - last;
        last = path(t) + shift;
        node.setPosition(last);
    };
}

Tween::Apply glide(const Node& node, Vec2 to) {
    return follow(node, [from = node.getPosition(), to](float t) { return t == 1 ? to : from + (to - from) * t; });
}

Tween::Apply turn(float from, float by) {
    return [=](Node& node, float t) { node.setRotation(from + by * t); };
}

std::uint8_t mixChannel(int from, int to, float t) {
    // An ease may overshoot, as easeBackOut does; without the clamp the channel would wrap around
    // in the cast.
    return static_cast<std::uint8_t>(std::clamp(std::lround(mix<float>(from, to, t)), 0L, 255L));
}

TweenPtr eased(TweenPtr inner, std::function<float(float)> curve) {
    inner->setEase(std::move(curve));
    return inner;
}

}  // namespace

std::optional<float> Tween::step(const Run& run, float seconds) {
    // Sums of frame times miss a round duration by a hair; that must not cost a frame.
    constexpr double kSlack = 1e-5;
    // The apply function is cleared at the end of a run, so a repeated tween begins afresh from
    // the node's state at that time.
    if (!_apply) _apply = _begin(run.node);
    _elapsed += seconds;
    // A duration of 0 fails this test on the first step, so the division below never meets it.
    if (_elapsed < _duration - kSlack) {
        const auto t = static_cast<float>(_elapsed / _duration);
        _apply(run.node, _ease ? _ease(t) : t);
        return {};
    }
    // The last call passes exactly 1 and skips the ease, so curves that only come close to 1 still
    // land on the target.
    std::exchange(_apply, nullptr)(run.node, 1);
    // Time beyond the end goes back to the caller: 0.51 s spent on a 0.5 s tween returns 0.01. A
    // finish within the slack would give a negative rest, hence the lower bound of 0.
    const double leftOver = std::exchange(_elapsed, 0) - std::max(_duration, 0.0f);
    return static_cast<float>(std::max(leftOver, 0.0));
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&) { return [](Node&, float) {}; });
}

TweenPtr moveTo(float seconds, Vec2 position) {
    return tween(seconds, [=](Node& node) { return glide(node, position); });
}

TweenPtr moveBy(float seconds, Vec2 offset) {
    return tween(seconds, [=](Node& node) { return glide(node, node.getPosition() + offset); });
}

TweenPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return tween(seconds, [=](Node& node) {
        return follow(node, [=, from = node.getPosition()](float t) {
            const float u = 1 - t;
            return from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
        });
    });
}

TweenPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, Vec2{scale, scale});
}

TweenPtr scaleTo(float seconds, Vec2 scale) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.getScale()](Node& node, float t) { node.setScale(mix(from, scale, t)); };
    });
}

TweenPtr rotateTo(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) {
        // The remainder picks the shorter way round, between -180 and 180. From 350 to 10 degrees
        // it is 20, so the turn runs from -10, the same direction as 350, up to 10.
        const float way = std::remainder(degrees - std::fmod(node.getRotation(), 360.0f), 360.0f);
        return turn(degrees - way, way);
    });
}

TweenPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turn(node.getRotation(), degrees); });
}

TweenPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.getOpacity()](Node& node, float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

TweenPtr fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

TweenPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TweenPtr tintTo(float seconds, Color color) {
    return tween(seconds, [=](Node& start) {
        return [=, from = start.getColor()](Node& node, float t) {
            node.setColor(
                {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
        };
    });
}

TweenPtr progressTo(float seconds, float percentage) {
    return tween(seconds, [=](Node& node) {
        // The cast throws std::bad_cast when the tween begins on a node that is no ProgressTimer.
        auto& timer = dynamic_cast<ProgressTimer&>(node);
        return [=, &timer, from = timer.getPercentage()](Node&, float t) {
            timer.setPercentage(mix(from, percentage, t));
        };
    });
}

TweenPtr animate(float secondsPerFrame, std::vector<SpriteFrame> frames) {
    const auto count = static_cast<float>(frames.size());
    return tween(secondsPerFrame * count, [count, frames = std::move(frames)](Node& node) {
        // The frames are captured by reference from the begin function, which must therefore
        // outlive this one. No frame has the index frames.size(), so the first call always shows a
        // picture.
        return [&, &sprite = dynamic_cast<Sprite&>(node), shown = frames.size()](Node&, float t) mutable {
            if (frames.empty()) return;
            // With 4 frames, t 0.5 gives frame 2, and t 1 gives 4, which is clamped to 3.
            const auto due = static_cast<std::size_t>(std::clamp(t * count, 0.0f, count - 1));
            if (std::exchange(shown, due) == due) return;
            sprite.setFrame(frames[due]);
            // Each frame is a picture of its own, which is then ready when its turn comes.
            if (due + 1 < frames.size() && frames[due + 1].texture) director().decodeAhead(*frames[due + 1].texture);
        };
    });
}

TweenPtr easeIn(TweenPtr inner, float rate) {
    return eased(std::move(inner), [rate](float t) { return std::pow(t, rate); });
}

TweenPtr easeOut(TweenPtr inner, float rate) {
    return easeIn(std::move(inner), 1 / rate);
}

TweenPtr easeSineIn(TweenPtr inner) {
    return eased(std::move(inner), [](float t) { return 1 - std::cos(t * kPi / 2); });
}

TweenPtr easeSineOut(TweenPtr inner) {
    return eased(std::move(inner), [](float t) { return std::sin(t * kPi / 2); });
}

TweenPtr easeSineInOut(TweenPtr inner) {
    return eased(std::move(inner), [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

TweenPtr easeBackOut(TweenPtr inner) {
    return eased(std::move(inner), [](float t) {
        constexpr float kOvershoot = 1.70158f;
        const float u = t - 1;
        // Here u runs from -1 to 0: the curve starts at 0, passes 1 on the way (about 1.09 at t
        // 0.5) and settles back on 1.
        return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
    });
}

TweenPtr easeElasticOut(TweenPtr inner, float period) {
    return eased(std::move(inner), [period](float t) {
        return std::pow(2.0f, -10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1;
    });
}

}  // namespace engine
