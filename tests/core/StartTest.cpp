/*
 * Covers the start of a game and its large transitions: fitting the layout to the screen,
 * switching between puzzle and garden, going to the background, showing the tutorial overlay, and
 * playing on with damaged data files. Scene changes and overlays take time to appear, so the tests
 * move time on with wait before they check. The damaged data test runs once for each kind of
 * damage and goes through the data files one by one.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "board/PlayTetris.h"
#include "garden/MapBase.h"
#include "rig/Game.h"

namespace rig {
namespace {

TEST(Start, TheLayoutShrinksOnlyWhenTheScreenIsClearlyShort) {
    // The screen is measured against 720 by 1280. 1080 by 2400 is 1.5 times as wide but 1.875
    // times as high, and 1.5 / 1.875 gives 0.8. At full size a width of 690 or a height of 1230 is
    // still tolerated. The layout counts as long only when the width is what falls short.
    const struct {
        Size screen;
        float scale;
        bool isLong;
    } cases[] = {
        {{1080, 1920}, 1, false},
        {{690, 1280}, 1, false},
        {{689, 1280}, 689 / 720.0f, true},
        {{720, 1230}, 1, false},
        {{720, 1229}, 1229 / 1280.0f, false},
        {{1080, 2400}, 0.8f, true},
    };
    for (const auto& [screen, scale, isLong] : cases) {
        Game game({.screen = screen});
        EXPECT_FLOAT_EQ(gameManager().getGameScaleSize(), scale) << screen.width << " x " << screen.height;
        EXPECT_EQ(gameManager().getIsLongScreen(), isLong);
    }
}

TEST(Start, TwoSwitchesWithinASecondLeaveOneScene) {
    auto game = Game::playing();
    const auto switchQuickly = [&](std::initializer_list<int> modes) {
        for (const int mode : modes) {
            gameManager().Make_Game_Mode(mode);
            // This is too short for a switch to finish, so the next one arrives in the middle of
            // it.
            game.wait(0.3f);
        }
        game.skipTitle();
        return std::pair{game.all<PlayTetris>().size(), game.all<MapBase>().size()};
    };
    EXPECT_THAT(switchQuickly({GAME_MODE_GARDEN, GAME_MODE_PUZZLE}), testing::Pair(1, 0));
    EXPECT_EQ(game.audio.music, "");
    // Each call goes on from the scene the one before it left, here the puzzle.
    EXPECT_THAT(switchQuickly({GAME_MODE_GARDEN, GAME_MODE_PUZZLE, GAME_MODE_GARDEN}), testing::Pair(0, 1));
    EXPECT_THAT(switchQuickly({GAME_MODE_PUZZLE, GAME_MODE_GARDEN}), testing::Pair(0, 1));
    EXPECT_EQ(game.audio.music, "sound/bg.wav");
}

TEST(Start, TheBackgroundStopsTimeAndSound) {
    auto game = Game::playing();
    gameManager().ShowAd_RewardVideo();
    gameManager().Make_Game_Mode(GAME_MODE_GARDEN);
    game.enterBackground();
    // Frames in the background must not advance the pending switch, which completes only after the
    // return.
    game.wait(2);
    EXPECT_TRUE(game.audio.paused);
    EXPECT_FALSE(gameManager().garden());

    game.enterForeground();
    game.wait(1.2f);
    EXPECT_FALSE(game.audio.paused);
    EXPECT_TRUE(gameManager().garden());
    EXPECT_FALSE(gameManager().getIsADS_Showing());
}

TEST(TutorialOverlay, WaitsThenClosesInOnItsTargetAndHoldsTheBackKey) {
    auto game = Game::playing();
    gameManager().Make_tutorial_view(true, {500, 500}, {100, 100}, 0.5f, HAND_DRAG);
    // This request replaces the first. Had the one with the 0.5-second delay survived, the mask
    // would be up at 1.9 seconds.
    gameManager().Make_tutorial_view(true, {120, 48}, {300, 400}, 2);
    game.wait(1.9f);
    EXPECT_FALSE(gameManager().isTutorialMaskUp());
    game.wait(0.7f);
    EXPECT_TRUE(game.shows("UI/tuto_hand.png"));
    // The target's size divided by 24 gives the scale: 120 / 24 is 5 and 48 / 24 is 2.
    EXPECT_EQ(gameManager().getTutorial_Back()->getScale(), Vec2(5, 2));
    EXPECT_EQ(gameManager().getTutorial_Back()->getPosition(), Vec2(300, 400));
    game.pressBack();
    EXPECT_FALSE(uiManager().IsShow_PupUpUI());

    game.tapText("Skip");
    EXPECT_FALSE(game.shows("UI/tuto_hand.png"));
    game.pressBack();
    EXPECT_EQ(uiManager().getPopupUI_Type_Index(), PANEL_EXIT);
}

TEST(TutorialOverlay, SkippingInTheGardenEndsItsTutorialForGood) {
    auto game = Game::inGarden({.save = {{"IsTutorial1Action", 0}}});
    gameManager().Make_tutorial_view(true, {80, 80}, {100, 100});
    game.wait(0.1f);
    game.tapText("Skip");
    EXPECT_FALSE(gameManager().isTutorialMaskUp());
    EXPECT_EQ(game.savedInt("IsTutorial1Action"), 1);
}

/// The English texts and every table.
std::vector<std::string> dataFiles() {
    std::vector<std::string> paths = {"Language_en.csv", "RewardData.csv"};
    for (const auto& entry : std::filesystem::directory_iterator(PETALOOM_ASSETS "/MapScriptData")) {
        paths.push_back("MapScriptData/" + entry.path().filename().string());
    }
    return paths;
}

using Damage = std::optional<std::string> (*)(const std::string& content);

std::optional<std::string> noise(const std::string&) {
    // The fixed seed gives the same bytes on each run. They lie between 1 and 255, so no zero byte
    // ends the text early.
    std::mt19937 random(1);
    std::string bytes(2000, ' ');
    for (char& byte : bytes) byte = static_cast<char>(1 + random() % 255);
    return bytes;
}

/// Keeps the header, so that the nonsense reaches the records.
std::optional<std::string> absurdCells(const std::string& content) {
    // Without a newline, npos + 1 wraps to 0 and the table starts empty.
    std::string table = content.substr(0, content.find('\n') + 1);
    for (const char* cell : {"1e30,", "-1e30,", "nan,", "1,", "%s%n%d,"}) {
        for (int column = 0; column < 12; ++column) table += cell;
        table += '\n';
    }
    return table;
}

// No value makes the file missing, while an empty string leaves it there without content. The keys
// must match the names given to the suite, or at() throws.
const std::map<std::string, Damage> kDamages = {
    {"Missing", [](const std::string&) { return std::optional<std::string>(); }},
    {"Empty", [](const std::string&) { return std::optional<std::string>(""); }},
    {"Noise", noise},
    {"AbsurdCells", absurdCells},
};

class DamagedData : public testing::TestWithParam<std::string> {};

TEST_P(DamagedData, NoFileKeepsThePlayerFromPuzzleGardenOrWindows) {
    for (const std::string& path : dataFiles()) {
        SCOPED_TRACE(path);
        // The damage starts from the real file, and value() throws if that cannot be read.
        const auto damaged = kDamages.at(GetParam())(FolderFiles(PETALOOM_ASSETS).read(path).value());
        auto game = Game::resumed(
            {"#######."}, {kSingle, kSingle},
            {.save = {{"UserSaveMapData", "221"}}, .files = {{path, damaged}}, .date = localDate(2025, 12, 24)});
        // The single block fills the last gap of the row, which earns 10 points whatever has
        // happened to the file.
        game.drag(0, {7, 0});
        EXPECT_EQ(game.score(), 10);

        gameManager().leaveForGarden();
        game.skipTitle();
        EXPECT_TRUE(gameManager().garden());
        uiManager().UIShow_UIQuest(true);
        uiManager().UIShow_UIEvent(true);
        game.wait(0.5f);
        EXPECT_TRUE(game.showsText("Mission"));
    }
}

// The parameter becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Start, DamagedData, testing::Values("Missing", "Empty", "Noise", "AbsurdCells"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace rig
