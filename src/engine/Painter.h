#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class Node;

/// How a shape is filled. The colour is not premultiplied; the painter does that.
struct Brush {
    const Texture& texture;
    Color color;
    BlendMode blend = BlendMode::Normal;
};

/// Walks a scene and turns what its nodes draw into a draw list: sorted by global z, without what cannot be
/// seen, and with every run of one texture merged into one batch.
class Painter {
public:
    /// A corner of a shape: where it lies in the node's space, and which pixel of the texture it shows.
    struct Corner {
        Vec2 position;
        Vec2 texel;
    };

    const DrawList& paint(Node& scene, const Rect& visibleArea);

    /// Draws the pixels `source` of the texture over `area`, which `placement` first maps into the node's space.
    void quad(const Brush& brush, const Rect& source, const Rect& area, const Transform& placement = {});
    /// Draws a fan of triangles around the first corner.
    void fan(const Brush& brush, std::span<const Corner> corners);

private:
    struct Shape {
        const Texture* texture;
        BlendMode blend;
        std::optional<Rect> clip;
        float globalZ;
        int firstVertex;
        int vertexCount;
    };

    void visit(Node& node, const Transform& parentToScreen, std::optional<float> batchZ, std::optional<Rect> clip);
    void append(const Shape& shape);

    Transform _toScreen;
    float _globalZ = 0;
    std::optional<Rect> _clip;
    std::vector<Vertex> _vertices;
    std::vector<Shape> _shapes;
    DrawList _list;
};

}  // namespace engine
