#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

namespace engine {

class Painter;

/// An element of the scene graph; also serves as scene and as layer. Always made with `make` or a `create`.
///
/// A child's position counts from the bottom-left corner of its parent's content box. Children are drawn by
/// local z, then in order of addition, those below 0 behind their parent. Visibility passes down the tree;
/// opacity, colour and global z do not.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// Ignores a null child.
    void addChild(const Ref<Node>& child, int z = 0);
    /// Places and adds a child and hands it back. For a null child, which is what a missing asset gives, a blank
    /// one stands in: it draws nothing but runs its actions, so the caller needs no test and no flow stalls.
    template <class T>
    Ref<T> add(Ref<T> child, Vec2 position, int z = 0) {
        if (!child) child = make<T>();
        child->setPosition(position);
        addChild(child, z);
        return child;
    }
    /// Ends the actions and ticks of this node and of all below it. Harmless without a parent.
    void removeFromParent();
    void removeAllChildren();
    /// Harmless when there is none.
    void removeChildByName(const std::string& name);

    Node* getParent() const { return _parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const;
    Ref<Node> getChildByName(const std::string& name) const;
    bool isRunning() const { return _running; }

    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int getLocalZ() const { return _localZ; }
    /// Puts the node last among its siblings of that z.
    void setLocalZ(int z);
    float getGlobalZ() const { return _globalZ; }
    /// Re-sorts the whole frame, stably, except inside a `SpriteBatch`.
    void setGlobalZ(float z) { _globalZ = z; }

    // Place and look

    Vec2 getPosition() const { return _position; }
    void setPosition(Vec2 position) { _position = position; }
    Vec2 getScale() const { return _scale; }
    void setScale(Vec2 scale) { _scale = scale; }
    void setScale(float scale) { _scale = {scale, scale}; }
    /// Degrees, clockwise.
    float getRotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    /// The point of the content box, from (0, 0) to (1, 1), that stands at the position.
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    Size getContentSize() const { return _contentSize; }
    void setContentSize(Size size) { _contentSize = size; }
    /// The middle of the content box, in the space of the children.
    Vec2 getContentCentre() const { return _contentSize.centre(); }

    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isShown() const;
    int getOpacity() const { return _color.a; }
    void setOpacity(int opacity);
    /// The tint, with the opacity as its alpha.
    Color getColor() const { return _color; }
    /// Leaves the opacity alone.
    void setColor(Color color) { _color = {color.r, color.g, color.b, _color.a}; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorld(Vec2 point) const { return toWorld()(point); }
    Vec2 convertFromWorld(Vec2 point) const { return toWorld().inverse()(point); }
    Vec2 getWorldPosition() const { return _parent ? _parent->convertToWorld(_position) : _position; }
    /// In the parent's space.
    Rect getBoundingBox() const { return toParent()(contentBounds()); }

    // Time

    /// The action takes its first step in the next frame in which the node is in the running scene, hidden or not.
    void run(ActionPtr action, int tag = kNoTag);
    void stopAllActions();
    /// Stops every action with the tag.
    void stopAction(int tag);
    bool hasAction(int tag) const;

    /// Calls `tick` with the time passed, every `interval` seconds or, for 0, every frame. It replaces a tick of
    /// the same name.
    void schedule(const std::string& name, float interval, std::function<void(float)> tick);
    void unschedule(const std::string& name);

    // Input. The front-most node is asked first; the later phases reach only those that claimed the touch.

    TouchMode getTouchMode() const { return _touchMode; }
    void setTouchMode(TouchMode mode) { _touchMode = mode; }
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    void setKeysEnabled(bool enabled) { _keysEnabled = enabled; }
    virtual void onKeyReleased(Key) {}

protected:
    /// Draws this node alone, in its own space.
    virtual void draw(Painter&) {}
    /// Called every frame once `enableUpdate` was.
    virtual void update(float /*seconds*/) {}
    virtual Rect contentBounds() const { return {{}, _contentSize}; }

    void enableUpdate() { _updates = true; }
    void clipChildren() { _clipsChildren = true; }
    void drawChildrenAsOne() { _drawsAsOne = true; }
    /// Whether a world point lies on this node, which is shown and not clipped away there.
    bool isHitBy(Vec2 worldPoint) const;

private:
    friend class Director;
    friend class Painter;

    struct Job;

    void stopJobs(const std::function<bool(const Job&)>& which);
    void advance(float seconds);
    void enterScene();
    void leaveScene();

    Node* _parent = nullptr;
    mutable std::vector<Ref<Node>> _children;
    std::vector<Ref<Job>> _jobs;
    std::string _name;
    std::uint64_t _arrival = 0;
    int _localZ = 0;
    float _globalZ = 0;
    Vec2 _position;
    Vec2 _scale{1, 1};
    Vec2 _anchor;
    Size _contentSize;
    float _rotation = 0;
    Color _color;
    TouchMode _touchMode = TouchMode::None;
    mutable bool _childrenSorted = true;
    bool _visible = true;
    bool _running = false;
    bool _updates = false;
    bool _keysEnabled = false;
    bool _clipsChildren = false;
    bool _drawsAsOne = false;
};

/// Removes the node that a member names, if it names one, and forgets it.
template <class T>
void discard(Ref<T>& node) {
    if (const auto leaving = std::exchange(node, nullptr)) leaving->removeFromParent();
}

}  // namespace engine
