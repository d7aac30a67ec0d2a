/*
 * Builds the labels, dimmers, pictures and small animations that the windows share. The label
 * makers build on one another, down to makeLabel for text and makeNumberLabel for digits, and both
 * dimmers get their look from one template. The action makers only return an action, which the
 * caller has to run on a node.
 */
#include "ui/Widgets.h"

#include "core/GameManager.h"

namespace petaloom {
namespace {

constexpr const char* kBlack = "UI/black.png";

template <class T>
Ref<T> dimming(Ref<T> black, int opacity) {
    // The picture may fail to load; the null is then passed on to the caller.
    if (black) {
        black->setScale(15);
        black->setOpacity(opacity);
    }
    return black;
}

}  // namespace

Ref<Label> makeLabel(std::string words, TextStyle style) {
    // Replaces any font that the caller set in the style.
    style.font = gameManager().getFontName();
    return make<Label>(std::move(words), std::move(style));
}

Ref<Label> makeShadowedLabel(std::string words, TextStyle style) {
    style.shadow = TextShadow{{0, 0, 0, 100}, {2, -2}};
    return makeLabel(std::move(words), std::move(style));
}

Ref<BitmapLabel> makeNumberLabel(std::string digits, float size) {
    return BitmapLabel::create("UI/bitmapfont.fnt", std::move(digits), size);
}

Ref<BitmapLabel> makeGainLabel(int gain, float size) {
    return makeNumberLabel(formatted("+%d", gain), size);
}

Ref<Sprite> makeDimmer(int opacity) {
    return dimming(Sprite::create(kBlack), opacity);
}

Ref<Button> makeDimmerButton(int opacity, Button::Callback callback) {
    auto dimmer = dimming(Button::create(kBlack, std::move(callback)), opacity);
    if (dimmer) dimmer->setPressedZoom(false);
    return dimmer;
}

bool isWithinPicture(const Ref<Sprite>& sprite, const Touch& touch) {
    return sprite && Rect{{}, sprite->getContentSize()}.contains(touch.location);
}

bool isChristmas() {
    return tables().getEventIndex() == EVENT_CHRISTMAS;
}

Ref<Sprite> makeSeasonalSprite(const std::string& path) {
    // Null both outside the event and when the event has no such picture, so either case falls
    // back to the plain path.
    auto sprite = isChristmas() ? Sprite::create("event/Christmas/" + path) : nullptr;
    return sprite ? sprite : Sprite::create(path);
}

std::string petalImage(int skin) {
    // Skin 1 gives 'a' and skin 3 gives 'c'; 0 would fall before the letters.
    return formatted("Quadrivo/eff_petal_%c.png", 'a' + skin - 1);
}

std::string flowerIcon(int skin) {
    return formatted("NewUI/icon/icon_block%02d_a.png", skin);
}

std::string budIcon(int skin) {
    return formatted("NewUI/icon/icon_block%02d_c.png", skin);
}

void scaleToWidth(Node& node, float width) {
    // The guard avoids dividing by zero for an empty node. Content 200 wide with a target of 100
    // gets a scale of 0.5, in place of any earlier scale.
    if (const float own = node.getContentSize().width; own > 0) node.setScale(width / own);
}

ActionPtr blinkForever(int lowOpacity) {
    return forever(fadeTo(0.5f, lowOpacity), fadeTo(0.5f, 255), delay(0.5f));
}

ActionPtr wobble(float scale, float stepSeconds) {
    // Around 1 this goes to 0.9 by 1.1, then 1.1 by 0.9, then 0.9 by 1.1, and back to 1. Steps of
    // 0.3 s make 1.2 s in all.
    const Vec2 tall{scale - 0.1f, scale + 0.1f};
    const Vec2 wide{scale + 0.1f, scale - 0.1f};
    return sequence(scaleTo(stepSeconds, tall), scaleTo(stepSeconds, wide), scaleTo(stepSeconds, tall),
                    scaleTo(stepSeconds, scale));
}

void addPlayButtonGlow(Node& button) {
    const auto glow = button.add(Sprite::create("NewUI/btn_play_02.png"), button.getContentCentre());
    // One round takes 1.7 s and ends at full opacity, so the loop restarts without a jump.
    glow->run(forever(delay(0.2f), fadeTo(0.5f, 80), delay(0.5f), fadeTo(0.5f, 255)));
}

}  // namespace petaloom
