#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

/// Pixels in memory: RGBA bytes with premultiplied alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// A picture that a renderer can draw. It must not outlive the renderer that made it.
class Texture {
public:
    explicit Texture(Size size) : _size(size) {}
    virtual ~Texture() = default;

    Size size() const { return _size; }
    /// Tells this texture from every other made in the process, even one that later takes its place in memory.
    std::uint64_t serial() const { return _serial; }
    /// Lets so many of its pixels count as one each way, in its size and in every rectangle cut from it.
    void countPixelsAsOne(int pixels) { _size = {_size.width / pixels, _size.height / pixels}; }

private:
    static inline std::atomic<std::uint64_t> _made = 0;

    Size _size;
    std::uint64_t _serial = ++_made;
};

/// Textures and vertex colours are premultiplied, which keeps dark fringes off scaled pictures.
enum class BlendMode {
    Normal,      ///< source + screen * (1 - source alpha)
    Add,         ///< source + screen
    AddSquared,  ///< source * source + screen
};

/// Positions are design units from the top-left corner of the visible area, y down.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// One frame, back to front.
struct DrawList {
    /// A run of triangles that one draw call takes. Its indices count from its first vertex.
    struct Batch {
        const Texture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        std::optional<Rect> clip;  ///< In the space of the vertices: its origin is its top-left corner.
        bool solid = false;        ///< Every pixel that it draws is opaque, so it need not be blended.
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    Size size;  ///< The visible area.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

class Renderer {
public:
    using Reread = std::function<std::string()>;

    virtual ~Renderer() = default;

    /// Null when the bytes are not a whole PNG file. The renderer need not hold the pixels all the time: `reread`
    /// gives it the bytes again whenever it wants to draw them. `path` names the file, for a renderer that was asked
    /// to decode it before there was a window.
    virtual Ref<Texture> openTexture(const std::string& path, std::string_view png, Reread reread) = 0;
    virtual Ref<Texture> createTexture(const Image& image) = 0;
    /// Asks for the pixels of a picture that is about to be shown, without waiting for them.
    virtual void decodeAhead(const Texture&) {}
    /// How many device pixels wide the visible area is shown, so that text can be made sharp for it.
    virtual int outputWidth() const = 0;
    /// Clears to black and draws the list, scaled to fit the output. Showing the result is up to the caller.
    virtual void draw(const DrawList& list) = 0;
};

}  // namespace engine
