#pragma once

#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Renderer.h"

namespace engine {

enum class TextAlign { Left, Centre };

struct TextShadow {
    Color color;
    Vec2 offset;  ///< y up
};

struct TextOutline {
    Color color;
    float width = 3;
};

struct TextStyle {
    /// A font file among the assets; empty for the system font, which also supplies any glyph that the file lacks.
    std::string font{};
    float size = 30;  ///< The em, in design units.
    Color color{};
    /// Lines wrap at the box's width and are centred in its height. Without a box they break only at line feeds.
    Size box{};
    TextAlign align = TextAlign::Centre;
    /// The room really there, where that is less than the box (a caption on a button); 0 leaves a side open.
    /// Text that would overflow this or its box is set smaller, so no translation is ever cut off.
    Size room{};
    bool bold = false;
    /// Lines are 1.2 em apart in every font, plus this, but never closer than 1 em.
    float lineSpacing = 0;
    std::optional<TextShadow> shadow{};
    std::optional<TextOutline> outline{};
};

/// Shapes and paints text. Its styles name the font by a full path; box and room are the label's business.
class Typesetter {
public:
    virtual ~Typesetter() = default;

    /// The widest line by the height of all lines. Lines wrap between words at `wrapWidth` unless that is 0;
    /// a word that is wider stays whole and makes the result wider.
    virtual Size measure(const std::string& text, const TextStyle& style, float wrapWidth) = 0;
    /// The measured block at `pixelsPerUnit`, in the middle of an image with enough margin for accents,
    /// outline and shadow.
    virtual Image paint(const std::string& text, const TextStyle& style, float wrapWidth, float pixelsPerUnit) = 0;
    /// False while `measure` and `paint` would still have to wait, as for a typesetter that is still being loaded.
    virtual bool isReady() { return true; }
};

}  // namespace engine
