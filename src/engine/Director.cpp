/*
 * Does the work of each frame: posted functions, node updates, label layout, drawing and input.
 * Posted work waits in a queue behind a mutex until `update` takes it on the frame thread.
 * Callbacks may change the tree, so a pass over the nodes first collects references that keep them
 * alive, then checks that a node is still running before calling it.
 */
#include "engine/Director.h"

#include <algorithm>
#include <mutex>
#include <ranges>
#include <stdexcept>

#include "engine/Label.h"

namespace engine {
namespace {

Director* current = nullptr;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Empties the queue under the lock but lets the caller run the work without it, so a function that
// posts again does not deadlock; its new work waits for the next update.
std::vector<std::function<void()>> takePostedWork() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

// Visits children with a negative z, then the node, then the other children. The first loop stops
// at the first child that is not negative, so the children must be sorted by local z.
void gather(const Ref<Node>& node, bool (*wanted)(const Node&), std::vector<Ref<Node>>& found) {
    const auto& children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZ() < 0; ++child) gather(*child, wanted, found);
    if (wanted(*node)) found.push_back(node);
    for (; child != children.end(); ++child) gather(*child, wanted, found);
}

}  // namespace

void postToFrameThread(std::function<void()> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

Director& director() {
    if (!current) throw std::logic_error("no director is running");
    return *current;
}

Director::Director(const Services& services, Size screenSize)
    : _services(services),
      _assets(services.files, services.renderer),
      _audio(services.audioDevice, _assets),
      _store(services.storeBackend),
      _screenSize(screenSize) {
    if (current) throw std::logic_error("a director is already running");
    // Must be set before `runScene` below, since nodes that enter the scene may ask for
    // `director()`.
    current = this;
    // What came in while no game ran belongs to none, and must not act on this one.
    takePostedWork();
    setDesignResolution(screenSize);
    runScene(make<Node>());
}

Director::~Director() {
    _touchClaimants.clear();
    // The list does not own the labels, and they may live on, so none may keep a flag that says it
    // is still listed.
    for (Label* label : std::exchange(_labelsToLayOut, {})) label->_waiting = false;
    // Runs while `current` is still set, so nodes can reach the store as they leave; the commit
    // below saves what they write.
    std::exchange(_scene, nullptr)->leaveScene();
    takePostedWork();
    _store.commit();
    current = nullptr;
}

void Director::setDesignResolution(Size size) {
    // The larger ratio makes the design cover the screen. For a screen of 1080 by 1920 and a
    // design of 640 by 960 it is max(1.6875, 2) = 2, so 540 by 960 is visible, starting at x = 320
    // - 270 = 50.
    const double scale = std::max(double{_screenSize.width} / size.width, double{_screenSize.height} / size.height);
    const Size visible{_screenSize.width / scale, _screenSize.height / scale};
    _designSize = size;
    _visibleArea = {size.centre() - visible.centre(), visible};
}

void Director::runScene(Ref<Node> scene) {
    if (_scene) _scene->leaveScene();
    _scene = std::move(scene);
    _scene->enterScene();
}

void Director::startAnimation() {
    _justResumed = _justResumed || !_animating;
    _animating = true;
}

void Director::update(float seconds) {
    if (_animating) {
        // The time handed in may span the whole pause, so the first frame after it counts as one
        // normal interval.
        if (std::exchange(_justResumed, false)) seconds = _frameInterval;
        ++_frameNumber;
        for (const auto& work : takePostedWork()) work();
        // Collected after the posted work has run, so nodes which that work adds to the scene
        // advance in this same frame.
        for (const auto& node : collect([](const Node& n) { return n._updates || !n._jobs.empty(); })) {
            if (node->isRunning()) node->advance(seconds);
        }
    }
    _store.commit();
}

const DrawList& Director::buildDrawList() {
    layOutWaitingLabels();
    return _painter.paint(*_scene, _visibleArea);
}

void Director::layOutWaitingLabels() {
    if (_labelsToLayOut.empty()) return;
    const bool ready = _services.typesetter.isReady();
    // Loops over a copy, because a label removes itself from the list as it is laid out.
    for (Label* label : std::vector(_labelsToLayOut)) {
        if (ready || (label->isRunning() && label->isShown())) label->layOutIfWaiting();
    }
}

void Director::decodeAhead(Node& node) {
    const Size screen = _visibleArea.size;
    // Three screens each way with the view in the middle: a view of 540 by 960 at (50, 0) gives
    // 1620 by 2880 from (-490, -960).
    const Rect near{_visibleArea.origin - Vec2{screen.width, screen.height}, {3 * screen.width, 3 * screen.height}};
    // A separate painter leaves the list that `buildDrawList` returned untouched.
    Painter around;
    for (const auto& batch : around.paint(node, near).batches) {
        _services.renderer.decodeAhead(*batch.texture);
    }
}

std::vector<Ref<Node>> Director::collect(bool (*wanted)(const Node&)) const {
    std::vector<Ref<Node>> found;
    gather(_scene, wanted, found);
    return found;
}

Vec2 Director::screenToWorld(Vec2 fraction) const {
    return {_visibleArea.left() + fraction.x * _visibleArea.size.width,
            _visibleArea.top() - fraction.y * _visibleArea.size.height};
}

void Director::handleTouch(TouchPhase phase, Vec2 worldPoint) {
    if (phase == TouchPhase::Began) return beginTouch(worldPoint);

    _touch.previousLocation = std::exchange(_touch.location, worldPoint);
    // A move works on a copy. An end or a cancel empties the list before any callback runs, so a
    // touch begun from within one does not inherit these nodes.
    const auto claimants = phase == TouchPhase::Moved ? _touchClaimants : std::exchange(_touchClaimants, {});
    for (const auto& node : claimants) {
        if (!node->isRunning()) continue;
        if (phase == TouchPhase::Moved) node->onTouchMoved(_touch);
        if (phase == TouchPhase::Ended) node->onTouchEnded(_touch);
        if (phase == TouchPhase::Cancelled) node->onTouchCancelled(_touch);
    }
}

void Director::beginTouch(Vec2 worldPoint) {
    // With no finger down there are no claimants, and this calls nobody.
    handleTouch(TouchPhase::Cancelled, _touch.location);
    _touch = {worldPoint, worldPoint, worldPoint};
    auto listeners = collect([](const Node& node) { return node.getTouchMode() != TouchMode::None; });
    // A stable sort keeps the drawing order among equal z, and the reversed loop then asks the
    // topmost node first: A, B and C with z 0, 1 and 0 are asked as B, C, A.
    std::ranges::stable_sort(listeners, {}, &Node::getGlobalZ);
    for (const auto& node : listeners | std::views::reverse) {
        if (!node->isRunning() || !node->onTouchBegan(_touch)) continue;
        _touchClaimants.push_back(node);
        // Stops only after the node has accepted; one that declines lets the touch through to
        // those beneath.
        if (node->getTouchMode() == TouchMode::Swallow) break;
    }
}

void Director::handleKeyRelease(Key key) {
    for (const auto& node : collect([](const Node& n) { return n._keysEnabled; })) {
        if (node->isRunning()) node->onKeyReleased(key);
    }
}

}  // namespace engine
