// Every window in every language, set in the real fonts.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "Tour.h"
#include "platform/PangoTypesetter.h"
#include "platform/Png.h"
#include "ui/Widgets.h"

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

/// The alpha of the baked pictures, to tell what is painted from the margin and soft shadow around it.
class Pictures {
public:
    /// Null for a picture that is not a file of its own.
    const Image* find(const std::string& name) {
        if (name.empty()) return nullptr;
        auto [found, isNew] = _images.try_emplace(name);
        if (isNew) found->second = load(std::string(PETALOOM_ASSETS) + "/" + name);
        return found->second.width > 0 ? &found->second : nullptr;
    }

private:
    static Image load(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(file), {}};
        Image whole;
        const auto size = platform::pngSize(bytes);
        if (!size) return whole;
        whole.width = static_cast<int>(size->width);
        whole.height = static_cast<int>(size->height);
        platform::decodePng(bytes, [&](int, const Image& strip) {
            whole.pixels.insert(whole.pixels.end(), strip.pixels.begin(), strip.pixels.end());
        });
        if (whole.pixels.size() != static_cast<std::size_t>(whole.width) * whole.height * 4) whole.width = 0;
        return whole;
    }

    std::map<std::string, Image> _images;
};

Pictures& pictures() {
    static Pictures shared;
    return shared;
}

/// The red, green, blue and alpha of the sprite's picture at a point of the world; null where it has no picture of
/// its own or the point lies outside it.
const std::uint8_t* pixelAt(const Sprite& sprite, Vec2 world) {
    const Image* image = pictures().find(sprite.getImageName());
    const Size size = sprite.getContentSize();
    if (!image || size.width <= 0 || size.height <= 0) return nullptr;
    const Vec2 local = sprite.convertFromWorld(world);
    const int x = static_cast<int>(std::floor(local.x / size.width * image->width));
    const int y = static_cast<int>(std::floor((1 - local.y / size.height) * image->height));
    if (x < 0 || y < 0 || x >= image->width || y >= image->height) return nullptr;
    return &image->pixels[(static_cast<std::size_t>(y) * image->width + x) * 4];
}

/// Nothing where the sprite has no picture of its own.
std::optional<int> alphaAt(const Sprite& sprite, Vec2 world) {
    if (!pictures().find(sprite.getImageName())) return std::nullopt;
    const std::uint8_t* pixel = pixelAt(sprite, world);
    return pixel ? pixel[3] : 0;
}

/// Where the sprite is painted, leaving out the soft shadow and margin around it.
Rect paintedBox(const Sprite& sprite) {
    constexpr int kSolid = 128;
    const Image* image = pictures().find(sprite.getImageName());
    if (!image) return worldBox(sprite);
    int left = image->width, right = -1, top = image->height, bottom = -1;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (image->pixels[(static_cast<std::size_t>(y) * image->width + x) * 4 + 3] < kSolid) continue;
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    const Size size = sprite.getContentSize();
    const float sx = size.width / image->width, sy = size.height / image->height;
    const Rect local{{left * sx, (image->height - 1 - bottom) * sy},
                     {(right + 1 - left) * sx, (bottom + 1 - top) * sy}};
    return sprite.toWorld()(local);
}

std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.left(), b.left()), right = std::min(a.right(), b.right());
    const float bottom = std::max(a.bottom(), b.bottom()), top = std::min(a.top(), b.top());
    if (left >= right || bottom >= top) return std::nullopt;
    return Rect{{left, bottom}, {right - left, top - bottom}};
}

bool isAncestor(const Node& node, const Node& of) {
    for (const Node* parent = of.getParent(); parent; parent = parent->getParent()) {
        if (parent == &node) return true;
    }
    return false;
}

/// Whether one of the nodes drawn between the two, `from` to `to` back to front, paints over all of the area.
bool coveredBetween(const std::vector<Ref<Node>>& drawn, std::size_t from, std::size_t to, const Rect& area) {
    const Vec2 corners[] = {area.origin,
                            {area.right(), area.bottom()},
                            {area.left(), area.top()},
                            {area.right(), area.top()},
                            area.centre()};
    for (std::size_t i = from + 1; i < to; ++i) {
        const auto* sprite = dynamic_cast<const Sprite*>(drawn[i].get());
        if (!sprite || !sprite->isShown() || sprite->getOpacity() < 255) continue;
        const bool opaque = std::ranges::all_of(corners, [&](Vec2 corner) {
            constexpr int kOpaque = 250;
            return alphaAt(*sprite, corner).value_or(0) >= kOpaque;
        });
        if (opaque) return true;
    }
    return false;
}

/// A dimmer, or the tutorial's mask: what lies behind it is not to be read now.
bool coversTheScreen(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->isShown() && encloses(paintedBox(*sprite), visibleArea());
}

/// The part of the area where the sprite's picture is painted solid, found in steps of a unit.
std::optional<Rect> paintedWithin(const Sprite& sprite, const Rect& area) {
    constexpr int kSolid = 128;
    std::optional<Rect> found;
    for (float y = area.bottom() + 0.5f; y < area.top(); ++y) {
        for (float x = area.left() + 0.5f; x < area.right(); ++x) {
            if (alphaAt(sprite, {x, y}).value_or(kSolid) < kSolid) continue;
            found = found ? found->including({x, y}) : Rect{{x, y}, {}};
        }
    }
    return found;
}

/// A label that runs onto a button which is not its own, and which nothing in between hides, overlaps it.
void checkNeighbours(const std::vector<Ref<Node>>& drawn, std::size_t at, const Rect& letters, const Node* own) {
    const Node& label = *drawn[at];
    if (std::any_of(drawn.begin() + static_cast<std::ptrdiff_t>(at) + 1, drawn.end(),
                    [](const auto& node) { return coversTheScreen(*node); })) {
        return;
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto* button = dynamic_cast<const Button*>(drawn[i].get());
        if (!button || !button->isShown() || button == own || isAncestor(*button, label)) continue;
        if (coversTheScreen(*button)) continue;
        const auto near = overlap(letters, paintedBox(*button));
        if (!near || !encloses(visibleArea(), *near)) continue;
        const auto shared = paintedWithin(*button, *near);
        if (!shared || coveredBetween(drawn, std::min(i, at), std::max(i, at), *shared)) continue;
        ADD_FAILURE() << "runs onto the button " << button->getImageName() << " from " << shared->left() << ", "
                      << shared->bottom() << " to " << shared->right() << ", " << shared->top();
    }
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

void checkButtonsBeside(Game& game, const std::string& stop) {
    const auto drawn = game.all<Node>();
    for (std::size_t at = 0; at < drawn.size(); ++at) {
        const auto* label = dynamic_cast<const Label*>(drawn[at].get());
        if (!label || !label->isShown() || label->getText().empty()) continue;
        SCOPED_TRACE(stop + ": " + label->getText());
        const Rect letters = label->toWorld()(label->getTextBounds());
        checkNeighbours(drawn, at, letters, buttonUnder(*label, letters.centre()));
    }
}

/// Relative luminance, as the web's guidelines for contrast define it.
double luminance(const std::uint8_t* rgb) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

/// The lightest solid pixel of the sprite's picture that lies under the area, and whether it is solid all over it.
struct Ground {
    double lightest = 0;
    bool solid = true;
};

Ground groundUnder(const Sprite& ground, const Rect& area) {
    Ground found;
    constexpr float kStep = 0.5f;
    for (float y = area.bottom(); y < area.top(); y += kStep) {
        for (float x = area.left(); x < area.right(); x += kStep) {
            const std::uint8_t* pixel = pixelAt(ground, {x, y});
            if (pixel && pixel[3] == 255) {
                found.lightest = std::max(found.lightest, luminance(pixel));
            } else {
                found.solid = false;
            }
        }
    }
    return found;
}

/// The contrast of a colour with the lightest solid pixel of the sprite's picture that lies under the area.
double worstContrast(Color text, const Sprite& ground, const Rect& area) {
    const std::uint8_t rgb[] = {text.r, text.g, text.b};
    return (luminance(rgb) + 0.05) / (groundUnder(ground, area).lightest + 0.05);
}

/// The darkest tone of the score digits' faces, which run from white at the top down to this gold.
constexpr Color kDigitFace{0xff, 0xd3, 0x5c};

/// The reward icon that a mission's number lies on: the last picture drawn before it that is solid at its middle.
const Sprite* iconUnder(const std::vector<Ref<Node>>& drawn, std::size_t at, Vec2 middle) {
    for (std::size_t i = at; i-- > 0;) {
        const auto* sprite = dynamic_cast<const Sprite*>(drawn[i].get());
        if (sprite && sprite->isShown() && sprite->getParent() == drawn[at]->getParent() &&
            alphaAt(*sprite, middle).value_or(0) == 255) {
            return sprite;
        }
    }
    return nullptr;
}

// A claimable mission says "Get!" on its full bar, and every mission sets its reward's number on the reward's icon:
// both must read at arm's length.
TEST(Letters, MissionCardsKeepTheirWordsAndNumbersReadable) {
    platform::PangoTypesetter pango;
    // One step of the games played claimed, so that a skin's icon shows beside the coins.
    const auto save = veteran({{"QuestCount1_Type_3", 1000}, {"QuestClearCount1_Type_3", 1}});
    Game game = Game::inGarden({.save = save, .typesetter = &pango});
    game.tapImage("NewUI/mission.png");
    game.wait(2.1f);
    int checked = 0;
    for (const auto& bar : game.all<ProgressTimer>()) {
        if (!bar->isShown() || bar->getPercentage() < 100) continue;
        const Rect filled = worldBox(*bar);
        for (const auto& label : game.all<Label>()) {
            const Rect letters = label->toWorld()(label->getTextBounds());
            if (!label->isShown() || !filled.contains(letters.centre())) continue;
            SCOPED_TRACE(label->getText());
            const auto under = overlap(letters, filled);
            ASSERT_TRUE(under);
            EXPECT_GE(worstContrast(petaloom::kCream, *bar, *under), 4.5);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no mission could be claimed";

    std::set<std::string> icons;
    const auto drawn = game.all<Node>();
    for (std::size_t at = 0; at < drawn.size(); ++at) {
        const auto* amount = dynamic_cast<const BitmapLabel*>(drawn[at].get());
        const bool inList = amount && amount->getParent()->getParent() &&
                            dynamic_cast<const ScrollView*>(amount->getParent()->getParent());
        if (!inList || !amount->isShown()) continue;
        SCOPED_TRACE(amount->getText());
        const Rect digits = worldBox(*amount);
        const Sprite* icon = iconUnder(drawn, at, digits.centre());
        ASSERT_TRUE(icon) << "no reward under the number";
        SCOPED_TRACE(icon->getImageName());
        icons.insert(icon->getImageName());
        EXPECT_TRUE(groundUnder(*icon, digits).solid) << "the number runs off its icon's plate";
        EXPECT_GE(worstContrast(kDigitFace, *icon, digits), 4.5);
    }
    EXPECT_GE(icons.size(), 2u) << "both a coin's and a skin's icon";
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

// A label beside a button, such as the lessons' skip label left of the garden's gear and the event icon, must keep
// to its side on every shape of screen.
TEST_P(Letters, NoneRunsOntoAButton) {
    platform::PangoTypesetter pango;
    for (const Size screen : {Size{720, 1280}, Size{540, 1200}, Size{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        tour({.screen = screen, .date = localDate(2025, 12, 15), .language = GetParam(), .typesetter = &pango},
             checkButtonsBeside);
    }
}

}  // namespace
}  // namespace rig
