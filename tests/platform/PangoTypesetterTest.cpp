/*
 * Measures and paints text with the real typesetter and checks sizes and pixels instead of
 * comparing whole pictures. Most tests paint a line, find the box of its ink and reason from where
 * that lies, so they hold for whichever system fonts fill in. The fixture's typesetter has no
 * language; the direction test makes its own for Arabic and English.
 */
#include "platform/PangoTypesetter.h"

#include "Offscreen.h"

namespace {

using namespace rig;

const std::string kGameFont = PETALOOM_ASSETS "/fonts/ArimaKoshi-Bold.ttf";

/// The box around the solid pixels of one colour, from the image's middle, y up.
Rect inkOf(const Image& image, Color color = {}) {
    // Only exact matches count, so the blended pixels at a letter's edge are left out. If no pixel
    // has the colour, value() throws and the test fails.
    std::optional<Rect> ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (pixelAt(image, x, y) != color) continue;
            // In an image of 100 by 100 the top left pixel lies at (-49.5, 49.5).
            const Vec2 point{x + 0.5f - image.width / 2, image.height / 2 - y - 0.5f};
            ink = ink.value_or(Rect{point, {}}).including(point);
        }
    }
    return ink.value();
}

class Typesetting : public testing::Test {
protected:
    float width(const std::string& text) { return typesetter.measure(text, {.size = 100}, 0).width; }

    platform::PangoTypesetter typesetter;
};

TEST_F(Typesetting, NoTextOfAnyLanguageLacksAGlyph) {
    const FolderFiles assets(PETALOOM_ASSETS);
    for (const char* code : {"en", "ko", "ja", "de", "es", "pt", "ru", "zh", "ar", "it", "zt", "fr"}) {
        const std::string texts = assets.read(formatted("Language_%s.csv", code)).value();
        EXPECT_EQ(typesetter.countMissingGlyphs(texts, {}), 0) << code;
    }
    EXPECT_EQ(typesetter.countMissingGlyphs("The game's font falls back too: ★☆ 花", {.font = kGameFont}), 0);
    // A private use character that fonts are not expected to have, to show that the count can be
    // other than 0.
    EXPECT_EQ(typesetter.countMissingGlyphs("\U0010FFF0", {}), 1);
}

TEST_F(Typesetting, ArabicJoinsAndRunsFromTheRight) {
    EXPECT_LT(width("ببب"), 2 * width("ب"));
    // The tall alef comes first, so it stands to the right of the low letters.
    const Image word = typesetter.paint("اسس", {.size = 100}, 0, 1);
    const Rect ink = inkOf(word);
    // Back from y up to an image row, a little below the top of the ink. In an image 200 high with
    // the ink's top at 59.5, the first inked row is 40 and this is 46, where only the alef
    // reaches.
    const int topRow = word.height / 2 - static_cast<int>(ink.top()) + 5;
    for (int x = 0; x < word.width * 2 / 3; ++x) ASSERT_EQ(pixelAt(word, x, topRow).a, 0) << x;
}

TEST_F(Typesetting, ALanguageGivesItsLinesTheirDirectionWhateverComesFirst) {
    // The capitals stand above the Arabic letters, so the top of the ink shows on which side they lie.
    const auto capitalsLieRight = [](platform::PangoTypesetter& setter, const std::string& text) {
        const Image line = setter.paint(text, {.size = 100}, 0, 1);
        const int topRow = line.height / 2 - static_cast<int>(inkOf(line).top()) + 5;
        int left = 0, right = 0;
        for (int x = 0; x < line.width; ++x) (x < line.width / 2 ? left : right) += pixelAt(line, x, topRow).a > 0;
        // Ink on both sides, or on neither, would make the answer meaningless.
        EXPECT_NE(left > 0, right > 0) << text;
        return right > 0;
    };
    platform::PangoTypesetter arabic("ar"), english("en");
    // What is read first stands to the right in Arabic.
    EXPECT_TRUE(capitalsLieRight(arabic, "HH بببب"));
    EXPECT_TRUE(capitalsLieRight(arabic, "12 بببب"));
    EXPECT_FALSE(capitalsLieRight(arabic, "بببب HH"));
    // A word kept in English, its marks included, still reads from the left.
    EXPECT_FALSE(capitalsLieRight(arabic, "H......"));
    // The same text as in the first Arabic case with the opposite answer, so the language alone
    // turns the line.
    EXPECT_FALSE(capitalsLieRight(english, "HH بببب"));
    // Without a language, the first letter decides.
    EXPECT_FALSE(capitalsLieRight(typesetter, "HH بببب"));
}

TEST_F(Typesetting, LinesHaveOnePitchAndAreCentredInEveryFont) {
    for (const auto& [font, line] : std::initializer_list<std::pair<std::string, std::string>>{
             {kGameFont, "HH"}, {"", "HH"}, {"", "国語"}, {"", "한글"}}) {
        const TextStyle style{.font = font, .size = 100};
        EXPECT_FLOAT_EQ(typesetter.measure(line + "\n" + line, style, 0).height, 240);
        const Rect one = inkOf(typesetter.paint(line, style, 0, 1));
        const Rect two = inkOf(typesetter.paint(line + "\n" + line, style, 0, 1));
        EXPECT_LT(one.centre().length(), 6) << line << font;
        // A second line adds exactly one pitch to the ink, 1.2 times the size, whichever font
        // draws it.
        EXPECT_NEAR(two.size.height - one.size.height, 120, 1);
    }
    // Taking off all 50 would give 120 + 70 = 190. The expected 220 is 120 + 100, so here the
    // pitch shrinks no further than the text size.
    EXPECT_FLOAT_EQ(typesetter.measure("a\nb", {.size = 100, .lineSpacing = -50}, 0).height, 220);
}

TEST_F(Typesetting, LinesWrapBetweenWords) {
    struct Case {
        std::string text;
        std::string widestLine;
        int lines;
    };
    // At a width of 250 two Chinese characters of about 100 fit, so five take three lines. Korean
    // breaks at the space and not between syllables, and a single long word stays whole.
    for (const Case& test : std::initializer_list<Case>{{"one on", "one", 2},
                                                        {"Blumenbeet", "Blumenbeet", 1},
                                                        {"花园里的花", "花园", 3},
                                                        {"정원에서 꽃", "정원에서", 2}}) {
        const Size size = typesetter.measure(test.text, {.size = 100}, 250);
        EXPECT_NEAR(size.width, width(test.widestLine), 1) << test.text;
        EXPECT_FLOAT_EQ(size.height, test.lines * 120) << test.text;
    }
}

TEST_F(Typesetting, ShadowOutlineAndBoldLieAroundTheLetters) {
    constexpr Color kRed{255, 0, 0};
    const auto ink = [&](TextStyle style, Color color) { return inkOf(typesetter.paint("H", style, 0, 2), color); };
    const Rect plain = ink({.size = 100}, {});
    // Painted at a scale of 2, an outline of 40 adds 80 pixels on each side, 160 in all. In the
    // same way the shadow's offset of -3 becomes 6 pixels down.
    EXPECT_NEAR(ink({.size = 100, .outline = TextOutline{kRed, 40}}, kRed).size.width, plain.size.width + 160, 2);
    EXPECT_EQ(ink({.size = 100, .shadow = TextShadow{kRed, {40, -3}}}, kRed).bottom(), plain.bottom() - 6);
    EXPECT_GT(ink({.size = 100, .bold = true}, {}).size.width, plain.size.width);
}

TEST_F(Typesetting, AFontFileIsUsedAndADamagedOneGivesWayToTheSystems) {
    EXPECT_NE(typesetter.measure("Petals", {.font = kGameFont, .size = 100}, 0).width, width("Petals"));
    // This source file exists but is no font, so the width must be that of the system's font.
    EXPECT_EQ(typesetter.measure("Petals", {.font = __FILE__, .size = 100}, 0).width, width("Petals"));
    // The two bytes are not valid UTF-8. The text must still be set, with something visible in
    // their place.
    EXPECT_GT(width("broken \xff\xfe text"), width("broken  text"));
}

}  // namespace
