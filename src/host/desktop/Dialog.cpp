/*
 * Builds a message card out of labels and one generated disc texture. `show` adds the node to the
 * running scene, creates the texture and has layOut measure the card and place the labels. layOut
 * leaves `_card` and `_button` behind, in the node's own coordinates with the origin at the card's
 * middle, and draw paints them after the shade. Both shapes are the same disc, stretched by
 * fillRounded.
 */
#include "host/desktop/Dialog.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/Texts.h"
#include "ui/Widgets.h"

namespace petaloom::desktop {
namespace {

constexpr int kAboveTheGame = 1'000'000;

constexpr float kCardWidth = 560;
// Also the radius of the card's corners.
constexpr float kPadding = 36;
constexpr float kTitleSize = 50;
// Height of a line as a multiple of its letter size.
constexpr float kLinePitch = 1.55f;
constexpr Size kButtonSize{220, 76};

constexpr Color kShade{0, 0, 0, 170};
constexpr Color kPaper{255, 249, 232};
constexpr Color kLeaf{74, 140, 58};
constexpr Color kInk{92, 60, 34};
constexpr Color kFaintInk{186, 172, 150};

constexpr int kDiscRadius = 48;

/// White with a smooth edge. Its quarters are the corners of every shape here, and its middle is their inside.
Image disc() {
    Image image{2 * kDiscRadius, 2 * kDiscRadius, {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Measured from the pixel's centre to the rim. A centre 47.5 from the middle gives 0.5
            // and so the value 127; farther in it is capped at 255, and outside the rim it is 0.
            // All four channels get the same value, so colour fades along with alpha.
            const float inside = kDiscRadius - distance({x + 0.5f, y + 0.5f}, {kDiscRadius, kDiscRadius});
            image.pixels.insert(image.pixels.end(), 4, static_cast<std::uint8_t>(255 * std::clamp(inside, 0.0f, 1.0f)));
        }
    }
    return image;
}

}  // namespace

Ref<Dialog> Dialog::show(const std::string& title, const std::vector<Line>& lines) {
    const auto dialog = director().getScene()->add(make<Dialog>(), visibleArea().centre(), kAboveTheGame);
    dialog->_disc = director().services().renderer.createTexture(disc());
    dialog->setTouchMode(TouchMode::Swallow);
    dialog->setScale(gameManager().getGameScaleSize());
    dialog->layOut(title, lines);
    dialog->drawChildrenAsOne();
    dialog->setGlobalZ(kAboveTheGame);
    return dialog;
}

void Dialog::layOut(const std::string& title, const std::vector<Line>& lines) {
    // Three paddings: above the title, between text and button, and below the button. With a
    // single line of size 36 that is 108 + 77.5 + 76 + 55.8 = 317.3.
    float height = 3 * kPadding + kTitleSize * kLinePitch + kButtonSize.height;
    for (const Line& line : lines) height += line.size * kLinePitch;
    _card = {{-kCardWidth / 2, -height / 2}, {kCardWidth, height}};
    _button = {{-kButtonSize.width / 2, _card.bottom() + kPadding}, kButtonSize};

    float top = _card.top() - kPadding;
    // Centres a label in its line and moves `top` down past it, so the calls must follow the order
    // on the card.
    const auto addLine = [&](const std::string& words, float size, Color color) {
        add(makeLabel(words, {.size = size, .color = color, .room{kCardWidth - 2 * kPadding, 0}}),
            {0, top - size * kLinePitch / 2});
        top -= size * kLinePitch;
    };
    addLine(title, kTitleSize, kLeaf);
    for (const Line& line : lines) addLine(line.words, line.size, line.faint ? kFaintInk : kInk);
    add(makeLabel(text(kTextOk), {.size = 38, .room{kButtonSize.width - kPadding, 0}}), _button.centre());
}

void Dialog::draw(Painter& painter) {
    if (!_disc) return;
    // The shade has to cover the screen, while the node is moved and scaled, so the visible area
    // is converted back into the node's coordinates. A single point from the disc's solid middle
    // colours all of it.
    painter.quad({*_disc, kShade}, {{kDiscRadius, kDiscRadius}, {}}, toWorld().inverse()(visibleArea()));
    fillRounded(painter, _card, kPadding, kPaper);
    fillRounded(painter, _button, kButtonSize.height / 2, kLeaf);
}

// Paints nine patches between four vertical and four horizontal lines. The corner patches show the
// disc's quarters, scaled from 48 texels to `radius`. The button's radius is half its height, so
// its middle row has no height and its ends are half circles.
void Dialog::fillRounded(Painter& painter, const Rect& area, float radius, Color color) const {
    const std::array xs = {area.left(), area.left() + radius, area.right() - radius, area.right()};
    // From the top down, so that the same kTexels serve for rows and columns.
    const std::array ys = {area.top(), area.top() - radius, area.bottom() + radius, area.bottom()};
    // The repeated middle value makes the inner patches stretch one line of the disc, which leaves
    // no seam.
    constexpr std::array kTexels = {0, kDiscRadius, kDiscRadius, 2 * kDiscRadius};
    const auto corner = [&](int x, int y) { return Painter::Corner{{xs[x], ys[y]}, {kTexels[x], kTexels[y]}}; };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.fan({*_disc, color},
                        std::array{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
}

}  // namespace petaloom::desktop
