// Every window in every language, set in the real fonts.

#include <gmock/gmock.h>

#include "Tour.h"
#include "platform/PangoTypesetter.h"

namespace rig {
namespace {

/// Below this share of its intended size a text looks out of place, and soon cannot be read.
constexpr float kSmallestShrink = 0.7f;

/// Checks each text as it is set, because only then is its style known.
class Proofreader final : public Typesetter {
public:
    Size measure(const std::string& text, const TextStyle& style, float wrapWidth) override {
        EXPECT_EQ(_pango.countMissingGlyphs(text, style), 0) << text;
        if (wrapWidth > 0 && text.find('\n') != text.npos) {
            EXPECT_LE(_pango.measure(text, style, 0).width, wrapWidth) << "a line breaks a second time in: " << text;
        }
        return _pango.measure(text, style, wrapWidth);
    }

    Image paint(const std::string& text, const TextStyle& style, float wrapWidth, float pixelsPerUnit) override {
        return _pango.paint(text, style, wrapWidth, pixelsPerUnit);
    }

private:
    platform::PangoTypesetter _pango;
};

bool encloses(const Rect& outer, const Rect& inner) {
    constexpr float kRounding = 0.01f;
    return inner.left() > outer.left() - kRounding && inner.right() < outer.right() + kRounding &&
           inner.bottom() > outer.bottom() - kRounding && inner.top() < outer.top() + kRounding;
}

Rect worldBox(const Node& node) {
    return node.toWorld()(Rect{{}, node.getContentSize()});
}

/// The button that a label is the caption of: its parent, or the one beside it in the tree that it lies on.
const Node* buttonUnder(const Label& label, Vec2 middle) {
    const Node* parent = label.getParent();
    if (dynamic_cast<const Button*>(parent)) return parent;
    for (const auto& sibling : parent->getChildren()) {
        const bool isButton = dynamic_cast<const Button*>(sibling.get()) && sibling->isVisible();
        if (isButton && worldBox(*sibling).contains(middle)) return sibling.get();
    }
    return nullptr;
}

/// What a label may lie in: the screen or, in a list, all that can be scrolled into it.
Rect spaceFor(const Node& node) {
    if (!node.getParent()) return visibleArea();
    return dynamic_cast<const ScrollView*>(node.getParent()) ? worldBox(node) : spaceFor(*node.getParent());
}

void checkLabels(Game& game, const std::string& stop) {
    for (const auto& label : game.all<Label>()) {
        if (!label->isShown()) continue;
        SCOPED_TRACE(stop + ": " + label->getText());
        const Rect letters = label->toWorld()(label->getTextBounds());
        EXPECT_GE(label->getShrink(), kSmallestShrink);
        EXPECT_TRUE(encloses(spaceFor(*label), letters)) << "leaves the screen";
        if (const Node* button = buttonUnder(*label, letters.centre())) {
            EXPECT_TRUE(encloses(worldBox(*button), letters)) << "leaves its button";
        }
    }
}

class Letters : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Looks, Letters,
                         testing::Values("en", "ko", "ja", "de", "es", "pt", "ru", "zh", "ar", "it", "zt", "fr"),
                         [](const auto& language) { return language.param; });

// The narrow screen has the least room, and Christmas the most labels.
TEST_P(Letters, AllAreThereAndFitTheirPlace) {
    Proofreader proofreader;
    tour({.screen = {540, 1200}, .date = localDate(2025, 12, 15), .language = GetParam(), .typesetter = &proofreader},
         checkLabels);
}

}  // namespace
}  // namespace rig
