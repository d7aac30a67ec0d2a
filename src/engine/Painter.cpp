/*
 * Turns a scene into a draw list by way of buffers that are reused from frame to frame. `visit`
 * walks the tree and leaves a node's transform, global z and clip in members, which `quad` and
 * `fan` read when the node's `draw` calls them. They record shapes, which `paint` then sorts and
 * `append` packs into batches. The returned list belongs to the painter and holds until the next
 * `paint`.
 */
#include "engine/Painter.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {
namespace {

Color premultiplied(Color color) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division would
    // give 100.
    const auto times = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {times(color.r), times(color.g), times(color.b), color.a};
}

Rect intersection(const Rect& a, const Rect& b) {
    // Rectangles that lie apart give a negative size, which `isEmpty` catches: 0 to 10 against 20
    // to 30 gives a width of -10.
    const Vec2 low{std::max(a.left(), b.left()), std::max(a.bottom(), b.bottom())};
    return {low, {std::min(a.right(), b.right()) - low.x, std::min(a.top(), b.top()) - low.y}};
}

bool isEmpty(const Rect& rect) {
    return !(rect.size.width > 0 && rect.size.height > 0);
}

}  // namespace

const DrawList& Painter::paint(Node& scene, const Rect& visibleArea) {
    _vertices.clear();
    _shapes.clear();
    _list.size = visibleArea.size;
    _list.vertices.clear();
    _list.indices.clear();
    _list.batches.clear();

    // Turns y downwards from the visible top: with the left at 0 and the top at 640, the point
    // (10, 600) lands at (10, 40).
    visit(scene, {1, 0, 0, -1, -visibleArea.left(), visibleArea.top()}, {}, {});
    // Must be stable, so that shapes of equal z keep the order of the walk.
    std::ranges::stable_sort(_shapes, {}, &Shape::globalZ);
    for (const Shape& shape : _shapes) append(shape);
    return _list;
}

void Painter::visit(Node& node, const Transform& parentToScreen, std::optional<float> batchZ,
                    std::optional<Rect> clip) {
    if (!node._visible) return;
    const Transform toScreen = parentToScreen * node.toParent();
    const float globalZ = batchZ.value_or(node._globalZ);
    // Everything below takes this z in place of its own, so the sort cannot pull the group apart.
    // In nested groups the outermost decides.
    if (node._drawsAsOne) batchZ = globalZ;
    // Narrowed before the node draws, so it cuts the node's own shapes too. Nested clips can only
    // shrink.
    if (node._clipsChildren) clip = intersection(toScreen(node.contentBounds()), clip.value_or(Rect{{}, _list.size}));

    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->_localZ < 0; ++child) visit(**child, toScreen, batchZ, clip);
    // Only the node's own drawing is skipped at opacity 0; its children have their own.
    if (node._color.a > 0) {
        // Set after the children behind were visited, because their visits overwrite these
        // members.
        _toScreen = toScreen;
        _globalZ = globalZ;
        _clip = clip;
        node.draw(*this);
    }
    for (; child != children.end(); ++child) visit(**child, toScreen, batchZ, clip);
}

void Painter::quad(const Brush& brush, const Rect& source, const Rect& area, const Transform& placement) {
    // A texture's rows run downwards, so the area's top shows the source's smallest y.
    const Corner corners[] = {
        {placement(Vec2{area.left(), area.top()}), {source.left(), source.bottom()}},
        {placement(Vec2{area.right(), area.top()}), {source.right(), source.bottom()}},
        {placement(Vec2{area.right(), area.bottom()}), {source.right(), source.top()}},
        {placement(Vec2{area.left(), area.bottom()}), {source.left(), source.top()}},
    };
    fan(brush, corners);
}

void Painter::fan(const Brush& brush, std::span<const Corner> corners) {
    if (brush.color.a == 0 || corners.size() < 3) return;
    const Color color = premultiplied(brush.color);
    const Size size = brush.texture.size();
    const int first = static_cast<int>(_vertices.size());
    Rect bounds{_toScreen(corners[0].position), {}};
    for (const Corner& corner : corners) {
        const Vec2 position = _toScreen(corner.position);
        // Texels become shares of the texture: 32 in a width of 128 gives 0.25.
        _vertices.push_back({position, color, {corner.texel.x / size.width, corner.texel.y / size.height}});
        bounds = bounds.including(position);
    }
    if (isEmpty(intersection(bounds, _clip.value_or(Rect{{}, _list.size})))) {
        // Takes back the vertices of a shape that lies wholly outside, so that `first` stays right
        // for the next one.
        _vertices.resize(first);
        return;
    }
    // Keeps a bare pointer to the texture, which must therefore outlive the use of the list.
    _shapes.push_back({&brush.texture, brush.blend, _clip, _globalZ, first, static_cast<int>(corners.size())});
}

void Painter::append(const Shape& shape) {
    auto& batches = _list.batches;
    // Only the last batch is a candidate. Joining an earlier one would draw the shape beneath
    // those in between.
    if (batches.empty() || batches.back().texture != shape.texture || batches.back().blend != shape.blend ||
        batches.back().clip != shape.clip) {
        batches.push_back({.texture = shape.texture,
                           .blend = shape.blend,
                           .clip = shape.clip,
                           .firstVertex = static_cast<int>(_list.vertices.size()),
                           .firstIndex = static_cast<int>(_list.indices.size())});
    }
    DrawList::Batch& batch = batches.back();
    const auto vertices = std::span(_vertices).subspan(shape.firstVertex, shape.vertexCount);
    _list.vertices.insert(_list.vertices.end(), vertices.begin(), vertices.end());
    // Indices count from the batch's first vertex. A second quad in a batch has its hub at 4 and
    // adds 4, 5, 6 and 4, 6, 7.
    const int hub = batch.vertexCount;
    for (int i = 2; i < shape.vertexCount; ++i) _list.indices.insert(_list.indices.end(), {hub, hub + i - 1, hub + i});
    batch.vertexCount += shape.vertexCount;
    batch.indexCount += 3 * (shape.vertexCount - 2);
}

}  // namespace engine
