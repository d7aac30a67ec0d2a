#include "engine/Label.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {
namespace {

/// The smaller of two limits, where 0 is none.
float tighter(float a, float b) {
    return a > 0 && b > 0 ? std::min(a, b) : std::max(a, b);
}

bool fits(Size size, Size limit) {
    return (limit.width == 0 || size.width <= limit.width) && (limit.height == 0 || size.height <= limit.height);
}

}  // namespace

Label::Label(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {
    if (!_style.font.empty()) _style.font = assets().fullPath(_style.font);
    setAnchor({0.5f, 0.5f});
    layOut();
}

Label::~Label() {
    if (_waiting) director().forgetLayout(*this);
}

void Label::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    layOut();
}

// The typesetter may still be loading when the game makes its first labels, which the first frame does not show.
// Such a label is laid out later, so that the start need not wait for the text libraries.
void Label::layOut() {
    if (_waiting) return;
    if (!_text.empty() && !director().services().typesetter.isReady()) {
        _waiting = true;
        director().layOutLater(*this);
        _fitted = _style;
        _textSize = {};
        setContentSize(_style.box.width > 0 ? _style.box : Size{});
        return;
    }
    layOutNow();
}

void Label::layOutNow() {
    if (std::exchange(_waiting, false)) director().forgetLayout(*this);
    constexpr float kShrinkStep = 0.96f;
    constexpr float kSmallestShare = 0.4f;
    const bool boxed = _style.box.width > 0;
    const Size limit{tighter(_style.box.width, _style.room.width), tighter(_style.box.height, _style.room.height)};
    _wrapWidth = boxed ? limit.width : 0;
    _texture = nullptr;
    for (_fitted = _style;; _fitted.size *= kShrinkStep) {
        _textSize = _text.empty() ? Size{} : director().services().typesetter.measure(_text, _fitted, _wrapWidth);
        if (fits(_textSize, limit) || _fitted.size <= _style.size * kSmallestShare) break;
    }
    setContentSize(boxed ? _style.box : _textSize);
}

Rect Label::getTextBounds() const {
    const Vec2 centred = getContentCentre() - _textSize.centre();
    return {{_style.align == TextAlign::Left ? 0 : centred.x, centred.y}, _textSize};
}

void Label::draw(Painter& painter) {
    // The director lays out every label that its frame draws. Painted elsewhere, as when looking ahead for the
    // pictures that a scene will want, a label still waiting for the typesetter neither waits nor shows.
    if (_waiting || _text.empty()) return;
    const Services& services = director().services();
    // Text seldom lies on whole pixels. Painted twice as fine, it stays crisp wherever it falls.
    const float pixelsPerUnit = static_cast<float>(services.renderer.outputWidth()) / visibleArea().size.width;
    const float scale = std::max(pixelsPerUnit, std::min(2 * pixelsPerUnit, 2.0f));
    if (!_texture || scale != _paintedScale) {
        _texture = services.renderer.createTexture(services.typesetter.paint(_text, _fitted, _wrapWidth, scale));
        _paintedScale = scale;
    }
    if (!_texture) return;
    const Size size{_texture->size().width / scale, _texture->size().height / scale};
    painter.quad({*_texture, getColor()}, {{}, _texture->size()}, {getTextBounds().centre() - size.centre(), size});
}

}  // namespace engine
