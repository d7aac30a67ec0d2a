#include "platform/PangoTypesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "engine/Log.h"
#include "platform/Handle.h"

namespace platform {

using namespace engine;

namespace {

using Layout = Handle<PangoLayout, g_object_unref>;

/// All text is shaped at this size and scaled when painted. Lines then break alike at every resolution, and
/// Pango searches the fonts once and not once per size.
constexpr double kShapingEm = 64;
constexpr double kPangoUnitsPerEm = kShapingEm * PANGO_SCALE;
constexpr float kLineHeight = 1.2f;
/// Fonts disagree on how heavy bold is. One whose stems are thinner than this many ems is thickened to match.
constexpr float kThinnestStem = 0.125f;
/// The faces are bold already, so `bold` thickens their strokes by this part of an em on either side.
constexpr float kBoldGrowth = 0.012f;
constexpr const char* kSystemFamilies = "Noto Sans,Noto Sans Arabic,sans-serif";

/// Whether a letter of Hebrew, Arabic or another script written from the right occurs.
bool hasRightToLeftLetter(const std::string& text) {
    const Handle<char, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
    for (const char* letter = valid.get(); *letter; letter = g_utf8_next_char(letter)) {
        const gunichar code = g_utf8_get_char(letter);
        if ((code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
            (code >= 0xFE70 && code <= 0xFEFF) || (code >= 0x10800 && code <= 0x10FFF) ||
            (code >= 0x1E800 && code <= 0x1EFFF)) {
            return true;
        }
    }
    return false;
}

/// Unicode lets a Korean line break after any syllable, but readers expect words to stay whole.
void keepKoreanWordsWhole(PangoLayout* layout) {
    const char* text = pango_layout_get_text(layout);
    for (const char* letter = text; *letter; letter = g_utf8_next_char(letter)) {
        if (g_unichar_get_script(g_utf8_get_char(letter)) != G_UNICODE_SCRIPT_HANGUL) continue;
        const std::size_t length = std::strcspn(letter, " \n");
        PangoAttribute* word = pango_attr_allow_breaks_new(FALSE);
        word->start_index = letter - text;
        word->end_index = word->start_index + length;
        pango_attr_list_change(pango_layout_get_attributes(layout), word);
    }
}

/// Fills the path, grown by `growth` all round, as one shape: a translucent colour does not pile up.
void paintShape(cairo_t* cairo, const cairo_path_t* path, Color color, float growth, Vec2 offset = {}) {
    cairo_push_group(cairo);
    cairo_translate(cairo, offset.x, -offset.y);
    cairo_set_source_rgb(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0);
    cairo_append_path(cairo, path);
    if (growth > 0) {
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cairo, 2 * growth);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
    cairo_pop_group_to_source(cairo);
    cairo_paint_with_alpha(cairo, color.a / 255.0);
}

/// Cairo keeps a pixel as one native-endian ARGB word.
void wordsToRgba(std::vector<std::uint8_t>& pixels) {
    for (std::size_t at = 0; at < pixels.size(); at += 4) {
        std::uint32_t word = 0;
        std::memcpy(&word, &pixels[at], 4);
        pixels[at] = word >> 16;
        pixels[at + 1] = word >> 8;
        pixels[at + 2] = word;
        pixels[at + 3] = word >> 24;
    }
}

}  // namespace

/// The system's fonts and the font files that styles have named so far.
class PangoTypesetter::Fonts {
public:
    struct Face {
        Handle<PangoFontDescription, pango_font_description_free> description;
        // In ems.
        float capHeight = 0;
        float growth = 0;
    };

    explicit Fonts(const std::string& language)
        : _map(pango_cairo_font_map_new()), _context(pango_font_map_create_context(_map.get())) {
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(_context.get(), options.get());
        pango_context_set_round_glyph_positions(_context.get(), FALSE);
        if (language.empty()) return;
        PangoLanguage* tag = pango_language_from_string(language.c_str());
        pango_context_set_language(_context.get(), tag);
        // A line that opens with a number or a name in Latin letters still runs the language's way.
        pango_context_set_base_dir(_context.get(), directionOf(tag));
        _directionFromLanguage = true;
    }

    const Face& face(const std::string& path) {
        const auto [entry, isNew] = _faces.try_emplace(path);
        Face& face = entry->second;
        if (!isNew) return face;

        face.description.reset(pango_font_description_new());
        pango_font_description_set_family(face.description.get(), (addFile(path) + kSystemFamilies).c_str());
        pango_font_description_set_weight(face.description.get(), PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(face.description.get(), kPangoUnitsPerEm);

        face.capHeight = inkOf("H", face).height;
        face.growth = std::max(0.0f, kThinnestStem - inkOf("I", face).width) / 2;
        return face;
    }

    Layout layOut(const std::string& text, const Face& face) {
        Layout layout(pango_layout_new(_context.get()));
        // A text without a right-to-left letter, such as a word left in English, keeps its own way.
        pango_layout_set_auto_dir(layout.get(), !_directionFromLanguage || !hasRightToLeftLetter(text));
        pango_layout_set_font_description(layout.get(), face.description.get());
        pango_layout_set_text(layout.get(), Handle<char, g_free>(g_utf8_make_valid(text.c_str(), -1)).get(), -1);

        // Thickened letters would otherwise touch.
        const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        const auto spacing = static_cast<int>(face.growth * kPangoUnitsPerEm);
        if (spacing > 0) pango_attr_list_insert(attributes.get(), pango_attr_letter_spacing_new(spacing));
        pango_layout_set_attributes(layout.get(), attributes.get());
        return layout;
    }

private:
    /// The way the language's lines run, as its own sample sentence shows.
    PangoDirection directionOf(PangoLanguage* language) {
        const Layout sample(pango_layout_new(_context.get()));
        pango_layout_set_text(sample.get(), pango_language_get_sample_string(language), -1);
        return static_cast<PangoDirection>(pango_layout_get_line_readonly(sample.get(), 0)->resolved_dir);
    }

    Size inkOf(const char* letter, const Face& face) {
        PangoRectangle ink{};
        pango_layout_get_extents(layOut(letter, face).get(), &ink, nullptr);
        return {ink.width / kPangoUnitsPerEm, ink.height / kPangoUnitsPerEm};
    }

    /// Makes a font file known, and returns its family as the head of a list of families.
    std::string addFile(const std::string& path) {
        if (path.empty()) return "";
        FcChar8* family = nullptr;
        if (FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(path.c_str()))) {
            const FcFontSet* added = FcConfigGetFonts(nullptr, FcSetApplication);
            FcPatternGetString(added->fonts[added->nfont - 1], FC_FAMILY, 0, &family);
            pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(_map.get()));
        }
        if (family) return formatted("%s,", reinterpret_cast<const char*>(family));
        logLine("Not a font: %s", path.c_str());
        return "";
    }

    Handle<PangoFontMap, g_object_unref> _map;
    Handle<PangoContext, g_object_unref> _context;
    /// Without a language, each paragraph runs the way of its first letter that has one.
    bool _directionFromLanguage = false;
    std::map<std::string, Face> _faces;
};

/// A shaped text. Pango breaks it into lines, but they are placed here, because the ascent and descent that fonts
/// declare differ wildly: each line has its capitals centred in a band of the same height.
class PangoTypesetter::Block {
public:
    Block(Fonts& fonts, const std::string& text, const TextStyle& style, float wrapWidth)
        : _style(style), _face(fonts.face(style.font)), _layout(fonts.layOut(text, _face)) {
        if (wrapWidth > 0) {
            pango_layout_set_width(_layout.get(), static_cast<int>(wrapWidth / style.size * kPangoUnitsPerEm));
            keepKoreanWordsWhole(_layout.get());
        }
        for (int index = 0; index < lineCount(); ++index) _size.width = std::max(_size.width, widthOf(line(index)));
        _size.height = kLineHeight * style.size + (lineCount() - 1) * pitch();
    }

    Size size() const { return _size; }
    int missingGlyphs() const { return pango_layout_get_unknown_glyphs_count(_layout.get()); }

    /// Adds the letters to the current path, with the block's top-left corner at the origin.
    void trace(cairo_t* cairo) const {
        const float firstBaseline = (kLineHeight + _face.capHeight) / 2 * _style.size;
        for (int index = 0; index < lineCount(); ++index) {
            PangoLayoutLine* letters = line(index);
            const float startSide = letters->resolved_dir == PANGO_DIRECTION_RTL ? 1 : 0;
            const float indent =
                (_size.width - widthOf(letters)) * (_style.align == TextAlign::Left ? startSide : 0.5f);
            cairo_save(cairo);
            cairo_move_to(cairo, indent, firstBaseline + index * pitch());
            cairo_scale(cairo, _style.size / kShapingEm, _style.size / kShapingEm);
            pango_cairo_layout_line_path(cairo, letters);
            cairo_restore(cairo);
        }
    }

private:
    int lineCount() const { return pango_layout_get_line_count(_layout.get()); }
    PangoLayoutLine* line(int index) const { return pango_layout_get_line_readonly(_layout.get(), index); }
    float pitch() const { return std::max(_style.size, kLineHeight * _style.size + _style.lineSpacing); }

    float widthOf(PangoLayoutLine* letters) const {
        PangoRectangle extent{};
        pango_layout_line_get_extents(letters, nullptr, &extent);
        return static_cast<float>(extent.width / kPangoUnitsPerEm * _style.size);
    }

    const TextStyle& _style;
    const Fonts::Face& _face;
    Layout _layout;
    Size _size;
};

PangoTypesetter::PangoTypesetter(const std::string& language) : _fonts(std::make_unique<Fonts>(language)) {}

PangoTypesetter::~PangoTypesetter() = default;

Size PangoTypesetter::measure(const std::string& text, const TextStyle& style, float wrapWidth) {
    return Block(*_fonts, text, style, wrapWidth).size();
}

void PangoTypesetter::prepare(const std::string& fontFile) {
    _fonts->face(fontFile);
}

int PangoTypesetter::countMissingGlyphs(const std::string& text, const TextStyle& style) {
    return Block(*_fonts, text, style, 0).missingGlyphs();
}

Image PangoTypesetter::paint(const std::string& text, const TextStyle& style, float wrapWidth, float pixelsPerUnit) {
    const Block block(*_fonts, text, style, wrapWidth);
    const float growth = (_fonts->face(style.font).growth + (style.bold ? kBoldGrowth : 0)) * style.size;
    const float outerGrowth = growth + (style.outline ? style.outline->width : 0);
    // Accents and the tails of Arabic letters reach beyond the line's band.
    const float margin = 0.3f * style.size + outerGrowth + (style.shadow ? style.shadow->offset.length() : 0);
    // An even size keeps the pixels of a centred label on those of the screen.
    const auto pixels = [&](float units) { return 2 * static_cast<int>((units / 2 + margin) * pixelsPerUnit + 1); };

    Image image{pixels(block.size().width), pixels(block.size().height), {}};
    image.pixels.resize(std::size_t{4} * image.width * image.height);
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width, image.height, 4 * image.width));
    const Handle<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    cairo_t* cairo = context.get();
    cairo_translate(cairo, image.width / 2.0, image.height / 2.0);
    cairo_scale(cairo, pixelsPerUnit, pixelsPerUnit);
    cairo_translate(cairo, -block.size().width / 2, -block.size().height / 2);

    block.trace(cairo);
    const Handle<cairo_path_t, cairo_path_destroy> letters(cairo_copy_path(cairo));
    cairo_new_path(cairo);
    if (style.shadow) paintShape(cairo, letters.get(), style.shadow->color, outerGrowth, style.shadow->offset);
    if (style.outline) paintShape(cairo, letters.get(), style.outline->color, outerGrowth);
    paintShape(cairo, letters.get(), style.color, growth);

    cairo_surface_flush(surface.get());
    wordsToRgba(image.pixels);
    return image;
}

}  // namespace platform
