#pragma once

// The small pieces that the board, the garden and the windows all build with.

#include <string>

#include "core/Common.h"
#include "core/Texts.h"

namespace petaloom {

constexpr Color kCream{245, 212, 147};

/// A label in the font of the player's language: `makeLabel(text(21), {.size = 60, .color = kCream})`.
Ref<Label> makeLabel(std::string words, TextStyle style);
/// The same with the soft shadow that most captions have.
Ref<Label> makeShadowedLabel(std::string words, TextStyle style);
/// A label in the bitmap font of scores and counts.
Ref<BitmapLabel> makeNumberLabel(std::string digits, float size);
/// The same for a gain: "+30".
Ref<BitmapLabel> makeGainLabel(int gain, float size);

/// Darkens the screen behind a window.
Ref<Sprite> makeDimmer(int opacity);
/// A dimmer that swallows touches and reports them.
Ref<Button> makeDimmerButton(int opacity, Button::Callback callback);
/// Whether a touch lies within the unscaled picture of a sprite, which may be null.
bool isWithinPicture(const Ref<Sprite>& sprite, const Touch& touch);

bool isChristmas();
/// The picture's Christmas variant while that event runs and there is one, else the picture itself.
Ref<Sprite> makeSeasonalSprite(const std::string& path);

// The pictures of a block skin. Skins count from 1.
std::string petalImage(int skin);
std::string flowerIcon(int skin);
std::string budIcon(int skin);

/// Scales a node, by its content, to the width.
void scaleToWidth(Node& node, float width);

/// Dims to the opacity and back in a second, rests half a second, and so on.
ActionPtr blinkForever(int lowOpacity);
/// A flower's jiggle around its scale, in four steps of the given length.
ActionPtr wobble(float scale, float stepSeconds);
/// Adds the light that breathes on a play button.
void addPlayButtonGlow(Node& button);

}  // namespace petaloom
