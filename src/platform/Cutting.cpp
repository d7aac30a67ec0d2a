/*
 * Rewrites the batches of a draw list so that fewer pixels are drawn and blended. `cutDown` has
 * `forEachFan` recover the fans in each batch, `Quad` recognises those that are plain pictures,
 * and `cutQuad` trims them by the coverage of their texture. `Appender` writes the results in the
 * order they arrive, so what overlaps keeps its order. A batch whose coverage is unknown, or whose
 * indices do not form fans, is copied as it is.
 */
#include "platform/Cutting.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/SdlTextures.h"

namespace platform {

using namespace engine;

namespace {

using Batch = DrawList::Batch;

/// Adds shapes to a list, each to the last batch where that one draws alike.
class Appender {
public:
    explicit Appender(DrawList& list) : _list(list) {}

    void fan(const Batch& like, bool solid, std::span<const Vertex> corners) {
        auto& batches = _list.batches;
        // Only the last batch may be joined. Reaching back to an earlier one would change the
        // drawing order, and its vertices and indices would no longer lie in one run.
        if (batches.empty() || batches.back().texture != like.texture || batches.back().blend != like.blend ||
            batches.back().clip != like.clip || batches.back().solid != solid) {
            batches.push_back({.texture = like.texture,
                               .blend = like.blend,
                               .clip = like.clip,
                               .solid = solid,
                               .firstVertex = static_cast<int>(_list.vertices.size()),
                               .firstIndex = static_cast<int>(_list.indices.size())});
        }
        Batch& batch = batches.back();
        _list.vertices.insert(_list.vertices.end(), corners.begin(), corners.end());
        // Indices count from the batch's first vertex, not the list's. A quad added to a batch
        // that already has four vertices gets 4 5 6 and 4 6 7.
        const int hub = batch.vertexCount;
        const int count = static_cast<int>(corners.size());
        for (int i = 2; i < count; ++i) _list.indices.insert(_list.indices.end(), {hub, hub + i - 1, hub + i});
        batch.vertexCount += count;
        batch.indexCount += 3 * (count - 2);
    }

    // The indices need no change, since they are relative to the batch's first vertex and only
    // that moves.
    void verbatim(const DrawList& from, const Batch& batch) {
        Batch copy = batch;
        copy.firstVertex = static_cast<int>(_list.vertices.size());
        copy.firstIndex = static_cast<int>(_list.indices.size());
        const auto vertices = from.vertices.begin() + batch.firstVertex;
        const auto indices = from.indices.begin() + batch.firstIndex;
        _list.vertices.insert(_list.vertices.end(), vertices, vertices + batch.vertexCount);
        _list.indices.insert(_list.indices.end(), indices, indices + batch.indexCount);
        _list.batches.push_back(copy);
    }

private:
    DrawList& _list;
};

/// Calls `take` with the number of corners of each fan that the batch is made of, as the painter lays them out.
/// Returns false, having called it for none, for a batch that is laid out otherwise.
bool forEachFan(const DrawList& list, const Batch& batch, const auto& take) {
    const auto indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
    // A fan ends at the first triangle that does not continue it, and the next hub must be the
    // vertex just after it. Indices 0 1 2, 0 2 3, 4 5 6 give a fan of four corners at 0 and one of
    // three at 4, which leaves the hub at 7.
    const auto walk = [&](bool taking) {
        int hub = 0;
        for (std::size_t i = 0; i + 2 < indices.size();) {
            int triangles = 0;
            for (; i + 2 < indices.size() && indices[i] == hub && indices[i + 1] == hub + triangles + 1 &&
                   indices[i + 2] == hub + triangles + 2;
                 i += 3) {
                ++triangles;
            }
            if (triangles == 0) return false;
            if (taking) take(hub, triangles + 2);
            hub += triangles + 2;
        }
        // Each vertex must belong to a fan and no index may be left over, or the fans would not
        // stand for the whole batch.
        return hub == batch.vertexCount && indices.size() % 3 == 0;
    };
    // The first walk only checks. Were shapes taken at once, a batch that failed halfway would be
    // drawn in part and then copied whole as well.
    return walk(false) && walk(true);
}

// Boxes that do not meet come out with an edge past its opposite, such as left 0.5 and right 0.3,
// which `isEmpty` reports.
TexelBox intersection(const TexelBox& a, const TexelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// A quad as the painter makes it: its texture coordinates a rectangle, its corners a parallelogram, its colour one.
class Quad {
public:
    static std::optional<Quad> of(std::span<const Vertex, 4> corners) {
        const auto& [c0, c1, c2, c3] = std::array{corners[0], corners[1], corners[2], corners[3]};
        // Rotated and mirrored pictures pass too. The last two tests demand some extent in u and
        // in v, because `corner` and the share in `cutQuad` divide by it.
        const bool rectangle = c0.uv.y == c1.uv.y && c1.uv.x == c2.uv.x && c2.uv.y == c3.uv.y && c3.uv.x == c0.uv.x &&
                               c0.uv.x != c1.uv.x && c0.uv.y != c3.uv.y;
        // In a parallelogram both pairs of opposite corners have the same sum, so this is nought
        // but for rounding.
        const Vec2 skew = c0.position + c2.position - c1.position - c3.position;
        const bool parallel = std::abs(skew.x) < 1e-3f && std::abs(skew.y) < 1e-3f;
        const bool oneColour = c1.color == c0.color && c2.color == c0.color && c3.color == c0.color;
        if (!rectangle || !parallel || !oneColour) return {};
        return Quad(corners);
    }

    TexelBox box() const {
        return {std::min(_c[0].uv.x, _c[1].uv.x), std::min(_c[0].uv.y, _c[3].uv.y), std::max(_c[0].uv.x, _c[1].uv.x),
                std::max(_c[0].uv.y, _c[3].uv.y)};
    }
    Color color() const { return _c[0].color; }
    float area() const {
        const Vec2 across = _c[1].position - _c[0].position;
        const Vec2 down = _c[3].position - _c[0].position;
        // The cross product of two sides, which holds for a rotated quad as well. Its sign turns
        // with mirroring, hence the absolute value.
        return std::abs(across.x * down.y - across.y * down.x);
    }

    /// The part of the quad that shows those texture coordinates, in the same layout.
    std::array<Vertex, 4> piece(const TexelBox& box) const {
        return {corner(box.left, box.top), corner(box.right, box.top), corner(box.right, box.bottom),
                corner(box.left, box.bottom)};
    }

private:
    explicit Quad(std::span<const Vertex, 4> corners) : _c{corners[0], corners[1], corners[2], corners[3]} {}

    Vertex corner(float u, float v) const {
        // How far along the quad's sides the coordinates lie. With u running from 0.2 to 0.6, a u
        // of 0.3 is a quarter of the way; in a mirrored quad, from 0.6 to 0.2, it is three
        // quarters.
        const float along = (u - _c[0].uv.x) / (_c[1].uv.x - _c[0].uv.x);
        const float down = (v - _c[0].uv.y) / (_c[3].uv.y - _c[0].uv.y);
        // The quad's own corners stay exactly where they were, so that pictures which meet still meet.
        const bool atCorner = (along == 0 || along == 1) && (down == 0 || down == 1);
        const Vec2 position = atCorner ? _c[along == 0 ? (down == 0 ? 0 : 3) : (down == 0 ? 1 : 2)].position
                                       : _c[0].position + (_c[1].position - _c[0].position) * along +
                                             (_c[3].position - _c[0].position) * down;
        return {position, _c[0].color, {u, v}};
    }

    std::array<Vertex, 4> _c;
};

void cutQuad(Appender& out, const Batch& batch, const Quad& quad, float leastSolidArea) {
    const Coverage& coverage = coverageOf(*batch.texture);
    const TexelBox whole = quad.box();
    const TexelBox shown = intersection(whole, coverage.inked);
    if (shown.isEmpty()) return;

    TexelBox solid = intersection(shown, coverage.solid);
    // The part of the quad that its solid inside fills, measured in texture coordinates. A solid
    // box of 0.5 by 0.8 in a quad that shows the whole picture gives 0.4.
    const float share = solid.isEmpty() ? 0
                                        : (solid.right - solid.left) * (solid.bottom - solid.top) /
                                              ((whole.right - whole.left) * (whole.bottom - whole.top));
    // Only opaque pixels in normal blending look the same unblended, so a tint with alpha below
    // 255 rules that out. On size, a quad of 1000 by 500 with a share of 0.4 has 200000 solid; a
    // least share of 0.25 of a 1280 by 720 list asks for 230400, so it stays in one piece.
    if (batch.blend != BlendMode::Normal || quad.color().a != 255 || quad.area() * share < leastSolidArea) {
        out.fan(batch, false, quad.piece(shown));
        return;
    }
    // Nine pieces on a grid, so that every edge is shared whole and no pixel along one is left out or drawn twice.
    const float us[] = {shown.left, solid.left, solid.right, shown.right};
    const float vs[] = {shown.top, solid.top, solid.bottom, shown.bottom};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const TexelBox piece{us[column], vs[row], us[column + 1], vs[row + 1]};
            // Where the solid box touches the edge of what is shown, the row or column between
            // them has no extent and is skipped.
            if (!(row == 1 && column == 1) && !piece.isEmpty()) out.fan(batch, false, quad.piece(piece));
        }
    }
    // The middle comes last so that the blended pieces around it can share one batch; in grid
    // order it would split them in two. The pieces do not overlap, so the order does not show.
    out.fan(batch, true, quad.piece(solid));
}

}  // namespace

// `cut` must be another list than `list`, as it is emptied before anything is read. Each batch
// needs a texture, since its coverage is looked up without a test for null.
void cutDown(const DrawList& list, std::span<const Batch> batches, DrawList& cut, float leastSolidShare) {
    cut.size = list.size;
    cut.vertices.clear();
    cut.indices.clear();
    cut.batches.clear();
    Appender out(cut);
    const float leastSolidArea = leastSolidShare * list.size.width * list.size.height;
    for (const Batch& batch : batches) {
        const auto cutFan = [&](int hub, int count) {
            const auto shape = std::span(list.vertices).subspan(batch.firstVertex + hub, count);
            // Fans with another number of corners, and four-cornered ones that are not plain
            // quads, are passed on whole and blended.
            const auto quad = count == 4 ? Quad::of(shape.first<4>()) : std::nullopt;
            if (quad) {
                cutQuad(out, batch, *quad, leastSolidArea);
            } else {
                out.fan(batch, false, shape);
            }
        };
        const bool known = coverageOf(*batch.texture).known && sdlTexture(*batch.texture);
        if (!known || !forEachFan(list, batch, cutFan)) out.verbatim(list, batch);
    }
}

}  // namespace platform
