/*
 * Checks the pitch and silence of sound effects on a clock the test moves by hand, then how texts
 * are filled with numbers, chosen by language and numbered. Pitch depends on the calls made
 * before, so the order of the sound calls matters. The text tests swap in their own language files
 * where they need them.
 */
#include <gmock/gmock.h>

#include "core/Texts.h"
#include "rig/Game.h"

namespace rig {
namespace {

/// Lets the pause pass and plays a line-clear sound. Returns its pitch, or 0 when it was dropped.
float clearAfter(Game& game, double pause, const char* sound = "sound/1.wav") {
    game.clock.seconds += pause;
    // Without this, front() would return an earlier sound.
    game.audio.effects.clear();
    gameManager().PlaySound_Effect_Sound(sound);
    return game.audio.effects.empty() ? 0 : game.audio.effects.front().playback.pitch;
}

TEST(Sound, SingleLinesClimbInPitchAndStartOver) {
    Game game;
    // Step 3 gives 1.3 and the pitch stays at 2 from step 10 on. After fifteen sounds the climb
    // begins again at 1.
    for (int step = 0; step < 15; ++step) EXPECT_FLOAT_EQ(clearAfter(game, 0.4), std::min(2.0f, 1 + 0.1f * step));
    EXPECT_EQ(clearAfter(game, 0.4), 1);
    EXPECT_EQ(clearAfter(game, 0.2), 0);
    EXPECT_EQ(clearAfter(game, 0.2, "sound/3.wav"), 1);
    // A pause of 4.9 seconds keeps the climb, now two steps above its restart, while 5.1 seconds
    // end it.
    EXPECT_EQ(clearAfter(game, 4.9), 1.2f);
    EXPECT_EQ(clearAfter(game, 5.1), 1);
}

TEST(Sound, TheSwitchesSilenceTheirOwnChannel) {
    auto game = Game::inGarden();
    // True means off, for this switch and for the music.
    gameManager().switchEffects(true);
    EXPECT_EQ(clearAfter(game, 1), 0);
    playSound("sound/rotate.wav");
    EXPECT_TRUE(game.audio.effects.empty());
    EXPECT_EQ(game.audio.music, "sound/bg.wav");

    gameManager().switchMusic(true);
    EXPECT_EQ(game.audio.music, "");
    gameManager().switchMusic(false);
    EXPECT_EQ(game.audio.music, "sound/bg.wav");
}

TEST(Texts, OnlyIntegerFieldsAreFilled) {
    const std::pair<const char*, const char*> cases[] = {
        {"%dd %dh", "3d -7h"},   {"%02d:%3ld", "03: -7"},       {"%d%%", "3%"},
        {"%d %d %d", "3 -7 %d"}, {"%s %n %f %d", "%s %n %f 3"}, {"%999999999d", "%999999999d"},
        {"100%", "100%"},        {"%%d %0", "%d %0"},           {"줄 %i개", "줄 3개"},
    };
    // A field of another kind is copied as it stands and uses up no value, so the %d after %s %n
    // %f still gets 3. A %% becomes one % that does not start a field.
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(fillIntegers(pattern, {3, -7}), expected);
}

TEST(Texts, AnUnknownLanguageIsEnglishInItsOwnFont) {
    const std::tuple<const char*, const char*, const char*> cases[] = {{"pt", "português", ""},
                                                                       {"nl", "English", "fonts/ArimaKoshi-Bold.ttf"},
                                                                       {"", "English", "fonts/ArimaKoshi-Bold.ttf"}};
    for (const auto& [code, firstText, font] : cases) {
        Game game({.files = {{"Language_pt.csv", "Text\nportuguês"}, {"Language_en.csv", "Text\nEnglish"}},
                   .language = code});
        EXPECT_EQ(text(1), firstText);
        EXPECT_EQ(gameManager().getFontName(), font);
    }
}

TEST(Texts, RowsWithoutATextGetNoNumber) {
    // Numbers count the rows that have a text and ignore the Index column, so the row marked 9 is
    // text 1. The -1, the empty cell and the blank line are passed over.
    Game game({.files = {{"Language_en.csv", "Index,Text\r\n9,first\r\n2,-1\r\n3,\r\n\r\n4,second\r\n"}}});
    EXPECT_STREQ(gameManager().getText_at_Index(1), "first");
    EXPECT_STREQ(gameManager().getText_at_Index(2), "second");
    for (const int number : {-1, 0, 3}) EXPECT_EQ(gameManager().getText_at_Index(number), nullptr);
    EXPECT_EQ(text(777), "");
    EXPECT_TRUE(assets().missing().contains("text 777"));
}

}  // namespace
}  // namespace rig
