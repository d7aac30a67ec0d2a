/*
 * Reads the text form of a bitmap font and draws labels with it, one textured quad for each glyph.
 * `create` takes the parsed font from the asset cache, so labels with the same path share it, and
 * fixes the scale from the font's size to the label's. `layOut` and `draw` walk the text by the
 * same rule and skip characters without a glyph; they must stay in step, or the content size no
 * longer fits what is drawn.
 */
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/Director.h"
#include "engine/Label.h"

namespace engine {

struct BitmapFont {
    struct Glyph {
        Rect source;
        Vec2 offset;  ///< From the pen at the top of the line, y down.
        float advance = 0;
    };

    Ref<Texture> texture;
    float size = 0;
    float lineHeight = 0;
    std::map<int, Glyph> glyphs;

    // The cast keeps bytes above 127 positive where `char` is signed: 0xE9 looks up glyph 233, not
    // -23.
    const Glyph* find(char character) const {
        const auto found = glyphs.find(static_cast<unsigned char>(character));
        return found == glyphs.end() ? nullptr : &found->second;
    }
};

namespace {

/// What follows ` name=` in a line of a font file.
std::string field(const std::string& line, const std::string& name) {
    // The space in front keeps `id` from being found at the end of a longer name such as `grid`.
    const std::size_t at = line.find(' ' + name + '=');
    std::string value;
    // Skips the space, the name and the `=`. `std::quoted` takes a value in quotes whole, spaces
    // included, and a bare one up to the next blank.
    if (at != std::string::npos) std::istringstream(line.substr(at + name.size() + 2)) >> std::quoted(value);
    return value;
}

Ref<BitmapFont> parseFont(const std::string& path, const std::string& bytes) {
    auto font = make<BitmapFont>();
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](const char* name) {
            // A field that is absent comes back empty, which `strtol` turns into 0.
            return static_cast<int>(std::strtol(field(line, name).c_str(), nullptr, 10));
        };
        if (line.starts_with("info ")) font->size = static_cast<float>(number("size"));
        if (line.starts_with("common ")) font->lineHeight = static_cast<float>(number("lineHeight"));
        if (line.starts_with("page ")) font->texture = assets().texture(pathBeside(path, field(line, "file")));
        if (line.starts_with("char ")) {
            font->glyphs[number("id")] = {{{number("x"), number("y")}, {number("width"), number("height")}},
                                          {number("xoffset"), number("yoffset")},
                                          static_cast<float>(number("xadvance"))};
        }
    }
    // Null makes the cache report the font as missing. The check on the size also guarantees
    // `create` a divisor above zero.
    return font->texture && font->size > 0 && !font->glyphs.empty() ? font : nullptr;
}

}  // namespace

Ref<BitmapLabel> BitmapLabel::create(const std::string& fontPath, std::string text, float size) {
    auto font = assets().cached<BitmapFont>(fontPath, [&](const auto& bytes) { return parseFont(fontPath, bytes); });
    if (!font) return nullptr;
    auto label = make<BitmapLabel>();
    label->_glyphScale = size / font->size;
    label->_font = std::move(font);
    label->_text = std::move(text);
    // Comes last, because it needs the font, the scale and the text set above.
    label->layOut();
    return label;
}

void BitmapLabel::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    layOut();
}

void BitmapLabel::layOut() {
    if (!_font) return;
    float width = 0;
    for (const char character : _text) {
        if (const auto* glyph = _font->find(character)) width += glyph->advance;
    }
    setContentSize({width * _glyphScale, _font->lineHeight * _glyphScale});
}

void BitmapLabel::draw(Painter& painter) {
    if (!_font) return;
    // The pen and the corners below stay in the font's own units; this transform brings each quad
    // to the label's size.
    const Transform scaled = Transform::placing({}, 0, {_glyphScale, _glyphScale});
    float pen = 0;
    for (const char character : _text) {
        const auto* glyph = _font->find(character);
        if (!glyph) continue;
        const Size size = glyph->source.size;
        // Glyph offsets count down from the top of the line while y points up here: with a line
        // height of 40, an offset of 5 and a glyph 20 high, the lower edge lies at 40 - 5 - 20 =
        // 15.
        const Vec2 corner{pen + glyph->offset.x, _font->lineHeight - glyph->offset.y - size.height};
        painter.quad({*_font->texture, getColor()}, glyph->source, {corner, size}, scaled);
        pen += glyph->advance;
    }
}

}  // namespace engine
