#include "platform/Coverage.h"

#include <algorithm>

namespace platform {

CoverageScan::CoverageScan(int width, int height)
    : _width(width), _height(height), _solidAbove(static_cast<std::size_t>(std::max(width, 0))) {
    _stack.reserve(_solidAbove.size() + 1);
}

void CoverageScan::add(const engine::Image& rows) {
    for (int y = 0; y < rows.height && _row < _height; ++y, ++_row) {
        const std::uint8_t* pixel = rows.pixels.data() + std::size_t{4} * rows.width * y;
        int firstInked = _width;
        int lastInked = -1;
        for (int x = 0; x < _width; ++x, pixel += 4) {
            // Premultiplied pixels are transparent only when all four are nought; any one of them would show.
            if ((pixel[0] | pixel[1] | pixel[2] | pixel[3]) != 0) {
                firstInked = std::min(firstInked, x);
                lastInked = x;
            }
            _solidAbove[x] = pixel[3] == 255 ? _solidAbove[x] + 1 : 0;
        }
        if (lastInked >= 0) {
            if (_inked.right < 0) _inked = {firstInked, _row, lastInked + 1, _row + 1};
            _inked.left = std::min(_inked.left, firstInked);
            _inked.right = std::max(_inked.right, lastInked + 1);
            _inked.bottom = _row + 1;
        }
        findWidestSolidRectangle();
    }
}

void CoverageScan::findWidestSolidRectangle() {
    // The largest rectangle under the skyline of solid columns that ends on this row, found with a stack of
    // ever taller columns.
    _stack.clear();
    for (int x = 0; x <= _width; ++x) {
        const int height = x < _width ? _solidAbove[x] : 0;
        while (!_stack.empty() && _solidAbove[_stack.back()] >= height) {
            const int tallest = _solidAbove[_stack.back()];
            _stack.pop_back();
            const Span found{_stack.empty() ? 0 : _stack.back() + 1, _row + 1 - tallest, x, _row + 1};
            if (found.area() > _solid.area()) _solid = found;
        }
        _stack.push_back(x);
    }
}

Coverage CoverageScan::result() const {
    const auto across = [&](int x) { return static_cast<float>(std::clamp(x, 0, _width)) / _width; };
    const auto down = [&](int y) { return static_cast<float>(std::clamp(y, 0, _height)) / _height; };
    Coverage coverage;
    coverage.known = _row == _height;
    if (_width <= 0 || _height <= 0) return coverage;
    // A linear filter reaches half a pixel beyond a pixel's middle; a whole pixel leaves room for rounding.
    if (_inked.right >= 0) {
        coverage.held = {std::max(_inked.left - 1, 0), std::max(_inked.top - 1, 0), std::min(_inked.right + 1, _width),
                         std::min(_inked.bottom + 1, _height)};
        coverage.inked = {across(coverage.held.left), down(coverage.held.top), across(coverage.held.right),
                          down(coverage.held.bottom)};
    }
    if (coverage.known && _solid.area() > 0) {
        // At the picture's own edges the filter repeats the edge, which is solid as well.
        const auto inwards = [](int edge, int end, int step) { return edge == end ? edge : edge + step; };
        const TexelBox solid{across(inwards(_solid.left, 0, 1)), down(inwards(_solid.top, 0, 1)),
                             across(inwards(_solid.right, _width, -1)), down(inwards(_solid.bottom, _height, -1))};
        if (!solid.isEmpty()) coverage.solid = solid;
    }
    return coverage;
}

}  // namespace platform
