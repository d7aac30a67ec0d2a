#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Typesetter.h"

namespace engine {

/// Text in an outline font, anchored at its middle. Its content size is its box or, without one, the text's size.
class Label final : public Node {
public:
    Label() : Label("", {}) {}
    Label(std::string text, TextStyle style);
    ~Label() override;

    const std::string& getText() const { return _text; }
    /// Costs nothing when the text is the same.
    void setText(std::string text);
    /// Where the letters lie, in this node's space.
    Rect getTextBounds() const;
    /// 1, or less where the text had to be set smaller to fit.
    float getShrink() const { return _fitted.size / _style.size; }
    /// Lays out now a label that waits for the typesetter, waiting for it in turn, for whoever needs its size.
    void layOutIfWaiting() {
        if (_waiting) layOutNow();
    }

private:
    friend class Director;

    void layOut();
    void layOutNow();
    void draw(Painter& painter) override;

    std::string _text;
    TextStyle _style;
    /// Made while the typesetter was not ready: no size yet, and the director lays it out before it is drawn.
    bool _waiting = false;
    TextStyle _fitted;
    float _wrapWidth = 0;
    Size _textSize;
    Ref<Texture> _texture;
    float _paintedScale = 0;
};

struct BitmapFont;

/// One line in a bitmap font, anchored at its middle. Characters that the font lacks are left out.
class BitmapLabel final : public Node {
public:
    /// Null when the font is missing or damaged.
    static Ref<BitmapLabel> create(const std::string& fontPath, std::string text, float size);

    BitmapLabel() { setAnchor({0.5f, 0.5f}); }

    const std::string& getText() const { return _text; }
    void setText(std::string text);

private:
    void layOut();
    void draw(Painter& painter) override;

    Ref<BitmapFont> _font;
    std::string _text;
    float _glyphScale = 1;
};

}  // namespace engine
