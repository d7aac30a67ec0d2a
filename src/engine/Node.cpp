/*
 * Keeps the scene tree and drives the timed work of its nodes. Parents hold their children by
 * shared reference, while a child points back with a bare pointer that is cleared when the two
 * part. Entering and leaving the running scene pass down the tree, and leaving also ends the jobs.
 * Actions and named ticks share one job list, which `advance` steps.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

/// A running action, or a tick, which is an action with a name and without an end.
struct Node::Job {
    ActionPtr action;
    int tag = kNoTag;
    // Empty for an action. The stop methods tell the two kinds apart by this, so a tick needs a
    // name.
    std::string tickName;
    // `advance` skips a job in the frame that made it, so its first step covers a whole frame.
    std::uint64_t startFrame = director().getFrameNumber();
    bool stopped = false;
};

namespace {

// Wraps a callback as an action that never finishes, since `step` returns no value.
class Tick final : public Action {
public:
    Tick(float interval, std::function<void(float)> tick) : _interval(interval), _tick(std::move(tick)) {}

    std::optional<float> step(const Run&, float seconds) override {
        constexpr float kSlack = 1e-4f;
        _waited += seconds;
        // The slack accepts sums that rounding leaves just short. The whole wait goes into one
        // call: at an interval of 0.5, two steps of 0.3 call it once with 0.6.
        if (_waited >= _interval - kSlack) _tick(std::exchange(_waited, 0));
        return {};
    }

private:
    float _interval;
    std::function<void(float)> _tick;
    float _waited = 0;
};

std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

}  // namespace

Node::~Node() {
    // Children may live on through other references and must not point at a dead parent.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Node::addChild(const Ref<Node>& child, int z) {
    if (!child) return;
    // This ends the child's jobs if it had a parent. Jobs started on a node without one survive
    // the adding.
    child->removeFromParent();
    child->_parent = this;
    _children.push_back(child);
    child->setLocalZ(z);
    if (_running) child->enterScene();
}

void Node::removeFromParent() {
    if (!_parent) return;
    // Keeps the node alive, as the parent may hold the last reference and `leaveScene` still has
    // to run.
    const auto self = shared_from_this();
    std::erase(std::exchange(_parent, nullptr)->_children, self);
    leaveScene();
}

void Node::removeAllChildren() {
    while (!_children.empty()) _children.back()->removeFromParent();
}

void Node::removeChildByName(const std::string& name) {
    if (const auto child = getChildByName(name)) child->removeFromParent();
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    if (!std::exchange(_childrenSorted, true)) {
        // Arrival numbers are unique, so an unstable sort still gives one definite order.
        std::ranges::sort(_children, {}, [](const auto& child) { return std::pair(child->_localZ, child->_arrival); });
    }
    return _children;
}

Ref<Node> Node::getChildByName(const std::string& name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : *found;
}

void Node::setLocalZ(int z) {
    _localZ = z;
    _arrival = nextArrival();
    if (_parent) _parent->_childrenSorted = false;
}

void Node::enterScene() {
    _running = true;
    for (const auto& child : _children) child->enterScene();
}

void Node::leaveScene() {
    _running = false;
    stopJobs([](const Job&) { return true; });
    for (const auto& child : _children) child->leaveScene();
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

void Node::setOpacity(int opacity) {
    _color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

Transform Node::toParent() const {
    Transform placed = Transform::placing(_position, -_rotation, _scale);
    // Shifts the corner so that the anchor lands on the position: a 100 by 50 box at (200, 100),
    // anchored at its middle and scaled by 2, has its corner at (100, 50).
    const Vec2 corner = placed(Vec2{-_anchor.x * _contentSize.width, -_anchor.y * _contentSize.height});
    placed.tx = corner.x;
    placed.ty = corner.y;
    return placed;
}

Transform Node::toWorld() const {
    return _parent ? _parent->toWorld() * toParent() : toParent();
}

bool Node::isHitBy(Vec2 worldPoint) const {
    for (const Node* node = this; node; node = node->_parent) {
        if (!node->_visible) return false;
        // Ancestors that do not clip need not contain the point, as children may reach beyond
        // them.
        const bool mustHold = node == this || node->_clipsChildren;
        if (mustHold && !node->contentBounds().contains(node->convertFromWorld(worldPoint))) return false;
    }
    return true;
}

void Node::run(ActionPtr action, int tag) {
    _jobs.push_back(make<Job>(Job{std::move(action), tag, ""}));
}

void Node::stopAllActions() {
    stopJobs([](const Job& job) { return job.tickName.empty(); });
}

void Node::stopAction(int tag) {
    stopJobs([tag](const Job& job) { return job.tickName.empty() && job.tag == tag; });
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(_jobs, [tag](const auto& job) { return job->tickName.empty() && job->tag == tag; });
}

void Node::schedule(const std::string& name, float interval, std::function<void(float)> tick) {
    unschedule(name);
    _jobs.push_back(make<Job>(Job{std::make_unique<Tick>(interval, std::move(tick)), kNoTag, name}));
}

void Node::unschedule(const std::string& name) {
    stopJobs([&](const Job& job) { return job.tickName == name; });
}

void Node::stopJobs(const std::function<bool(const Job&)>& which) {
    // The mark outlasts the erasure: `advance` may still hold the job in its copy, and must not
    // step it.
    std::erase_if(_jobs, [&](const auto& job) { return job->stopped = which(*job); });
}

void Node::advance(float seconds) {
    const std::uint64_t frame = director().getFrameNumber();
    // A copy, because a callback may start or stop jobs, the one it belongs to included.
    for (const auto& job : std::vector(_jobs)) {
        if (job->stopped || job->startFrame == frame) continue;
        if (job->action->step({*this, job->stopped}, seconds)) std::erase(_jobs, job);
    }
    // A job above may have taken the node out of the scene.
    if (_updates && _running) update(seconds);
}

}  // namespace engine
