#include "host/desktop/Dialog.h"

#include "core/GameManager.h"
#include "core/Texts.h"
#include "ui/Widgets.h"

namespace petaloom::desktop {
namespace {

constexpr int kAboveTheGame = 1'000'000;
constexpr int kTextOk = 13;

constexpr float kCardWidth = 560;
constexpr float kPadding = 36;
constexpr float kTitleSize = 50;
constexpr float kLinePitch = 1.55f;
constexpr Size kButtonSize{220, 76};

constexpr Color kShade{0, 0, 0, 170};
constexpr Color kPaper{255, 249, 232};
constexpr Color kLeaf{74, 140, 58};
constexpr Color kInk{92, 60, 34};
constexpr Color kFaintInk{186, 172, 150};

}  // namespace

Ref<Dialog> Dialog::show(const std::string& title, const std::vector<Line>& lines) {
    const auto dialog = director().getScene()->add(make<Dialog>(), visibleArea().centre(), kAboveTheGame);
    dialog->_white = director().services().renderer.createTexture({1, 1, {255, 255, 255, 255}});
    dialog->setTouchMode(TouchMode::Swallow);
    dialog->setScale(gameManager().getGameScaleSize());
    dialog->layOut(title, lines);
    dialog->drawChildrenAsOne();
    dialog->setGlobalZ(kAboveTheGame);
    return dialog;
}

void Dialog::layOut(const std::string& title, const std::vector<Line>& lines) {
    float height = 3 * kPadding + kTitleSize * kLinePitch + kButtonSize.height;
    for (const Line& line : lines) height += line.size * kLinePitch;
    _card = {{-kCardWidth / 2, -height / 2}, {kCardWidth, height}};
    _button = {{-kButtonSize.width / 2, _card.bottom() + kPadding}, kButtonSize};

    float top = _card.top() - kPadding;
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
    if (!_white) return;
    painter.quad({*_white, kShade}, {{}, _white->size()}, toWorld().inverse()(visibleArea()));
    fillRounded(painter, _card, kPadding, kPaper);
    fillRounded(painter, _button, kButtonSize.height / 2, kLeaf);
}

void Dialog::fillRounded(Painter& painter, const Rect& area, float radius, Color color) const {
    constexpr int kStepDegrees = 10;
    const Vec2 reach = area.size.centre() - Vec2{radius, radius};
    std::vector<Painter::Corner> outline;
    int degrees = 0;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        const Vec2 pivot = area.centre() + Vec2{side.x * reach.x, side.y * reach.y};
        for (int turn = 0; turn <= 90; turn += kStepDegrees) {
            const float angle = radians(degrees + turn);
            outline.push_back({pivot + Vec2{std::cos(angle), std::sin(angle)} * radius, {}});
        }
        degrees += 90;
    }
    painter.fan({*_white, color}, outline);
}

}  // namespace petaloom::desktop
