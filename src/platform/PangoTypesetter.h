#pragma once

#include <memory>
#include <string>

#include "engine/Typesetter.h"

namespace platform {

/// Text through Pango and Cairo: shaping, right-to-left scripts and fallback on the system's fonts.
class PangoTypesetter final : public engine::Typesetter {
public:
    /// `language` is a tag such as "ja" or "zh-tw", which picks among the regional forms of Han characters;
    /// empty for the system's. The fonts are indexed on another thread; make this early, or on a worker.
    explicit PangoTypesetter(const std::string& language = "");
    ~PangoTypesetter() override;

    engine::Size measure(const std::string& text, const engine::TextStyle& style, float wrapWidth) override;
    engine::Image paint(const std::string& text, const engine::TextStyle& style, float wrapWidth,
                        float pixelsPerUnit) override;

    /// Makes a font file known and measures its letters ahead of the first text in it, which is otherwise slow.
    void prepare(const std::string& fontFile);

    /// How many characters of the text no font can show.
    int countMissingGlyphs(const std::string& text, const engine::TextStyle& style);

private:
    class Fonts;
    class Block;

    std::unique_ptr<Fonts> _fonts;
};

}  // namespace platform
