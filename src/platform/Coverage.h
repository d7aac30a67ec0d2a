#pragma once

// Which pixels of a picture show and which are solid, found once while it is decoded. Drawing uses this to leave
// out transparent margins and to draw the solid inside of a large picture without blending.

#include <vector>

#include "engine/Renderer.h"

namespace platform {

/// A rectangle of texture coordinates, 0 to 1 across the picture, with v running down its rows.
struct TexelBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool isEmpty() const { return !(right > left && bottom > top); }
    friend bool operator==(const TexelBox&, const TexelBox&) = default;
};

/// Whole pixels, from the top-left corner; `right` and `bottom` lie just past the last ones.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// Both boxes allow for linear filtering: samples outside `inked` come out fully transparent, and samples inside
/// `solid` fully opaque.
struct Coverage {
    bool known = false;  ///< Whether every row has been seen.
    TexelBox inked;      ///< Empty for a picture with nothing on it.
    TexelBox solid;      ///< The largest solid rectangle, or empty.
    /// The pixels of `inked`: every pixel that is not nought in all four bytes, with a rim of pixels that are, where
    /// the picture goes on. Sampled in any way, with the rim repeated beyond it, they show what the whole would.
    PixelBox held;

    friend bool operator==(const Coverage&, const Coverage&) = default;
};

/// Looks at the rows of a picture as they come, from the top.
class CoverageScan {
public:
    CoverageScan(int width, int height);

    void add(const engine::Image& rows);
    /// What the rows so far show. Until every row has come, nothing is known to be solid.
    Coverage result() const;

private:
    struct Span {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        long area() const { return static_cast<long>(right - left) * (bottom - top); }
    };

    void findWidestSolidRectangle();

    int _width;
    int _height;
    int _row = 0;
    Span _inked{0, 0, -1, -1};
    Span _solid;
    /// For each column, how many solid pixels stand on top of each other down to the current row.
    std::vector<int> _solidAbove;
    std::vector<int> _stack;
};

}  // namespace platform
