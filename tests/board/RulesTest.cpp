/*
 * Checks the board's rules as plain functions on grids, shape types and scores, without starting a
 * game. Tables list inputs beside expected results, with most cases sitting on a boundary. Random
 * draws are repeated and gathered in a set, so a test can state exactly which results are
 * possible.
 */
#include <climits>
#include <set>

#include "Play.h"
#include "board/rules/Dealing.h"
#include "board/rules/Placing.h"
#include "board/rules/Points.h"
#include "board/rules/Review.h"
#include "board/rules/SavedGame.h"

namespace rig {
namespace {

using namespace rules;

// Goes through the saved text, so pictures become grids by the same reading code that restores a
// game. The info text is left empty because only the grid is kept.
Grid gridOf(const BoardPicture& picture) {
    return SavedGame::read(std::get<std::string>(savedGame(picture, {}).at(kSavedBoard)), "", kBlockSkinCount).grid;
}

TEST(Rules, EveryTurnIsAQuarterTurnClockwise) {
    for (int type = 0; type < kShapeCount; ++type) {
        const auto turned = turnedShape(type);
        EXPECT_EQ(!turned, type == kSmallSquare || type == kBigSquare || type == kSingle || type == 35) << type;
        if (!turned) continue;

        Tiles expected;
        // A tile is {column, row} with rows counted upwards. A lying two at {0, 0} and {1, 0} has
        // a reach of 1, so its cells go to {0, 1} and {0, 0}, an upright two.
        for (const Tile cell : shapeCells(type)) expected.push_back({cell.row, shapeReach(type).column - cell.column});
        EXPECT_THAT(shapeCells(*turned), testing::UnorderedElementsAreArray(expected)) << type;
    }
}

TEST(Rules, PlacementsStayOnEmptyTiles) {
    const BoardPicture nook = {"########", "########", "########", "########",
                               "########", "########", "######..", "#######."};
    // The counts follow from the 8 by 8 board: a square of side 3 has 6 x 6 = 36 places, and a
    // line of five has 4 x 8 = 32. Type 36 and a used slot are no shapes, so they have none.
    const struct {
        BoardPicture board;
        int type;
        std::size_t placements;
    } cases[] = {
        {{}, kSingle, 64},
        {{}, kBigSquare, 36},
        {{}, 5, 32},
        {{}, 36, 0},
        {{}, SLOT_USED, 0},
        {kChequered, kLyingTwo, 0},
        {kCross, kBigSquare, 2},
        {nook, 8, 0},
        {nook, kSmallCorner, 1},
    };
    for (const auto& [board, type, count] : cases) {
        EXPECT_EQ(placements(gridOf(board), type).size(), count) << type;
        EXPECT_EQ(fits(gridOf(board), type), count > 0) << type;
    }
    // A placement is returned only if it is the sole one for the whole tray. The big square fits
    // nowhere and the lying two only on {6, 1} and {7, 1}; with the upright two there are two
    // choices, hence nullopt.
    EXPECT_EQ(lastPlacement(gridOf(nook), {kBigSquare, kLyingTwo, SLOT_USED}), (Tiles{{6, 1}, {7, 1}}));
    EXPECT_EQ(lastPlacement(gridOf(nook), {kUprightTwo, kLyingTwo, SLOT_USED}), std::nullopt);
}

TEST(Rules, HigherScoresDealMoreShapes) {
    const std::pair<int, std::size_t> shapesAtScore[] = {{0, 7},    {149, 7},  {150, 13}, {249, 13}, {250, 21},
                                                         {399, 21}, {400, 31}, {549, 31}, {550, 35}};
    seedRandom(1);
    for (const auto& [score, count] : shapesAtScore) {
        std::set<int> dealt;
        // The tray passed in holds no shapes, so nothing is excluded and the set shows the full
        // range for the score.
        for (int draw = 0; draw < 2000; ++draw) dealt.insert(drawShape(score, {SLOT_USED, SLOT_DEAL_NEW, SLOT_USED}));
        EXPECT_EQ(dealt.size(), count) << score;
        EXPECT_FALSE(dealt.contains(35));
    }

    std::set<int> beside;
    // Shapes already in the tray are not dealt again: of the seven available at score 0, taking
    // out 1, 3 and 29 leaves four.
    for (int draw = 0; draw < 200; ++draw) beside.insert(drawShape(0, {1, 3, 29}));
    EXPECT_THAT(beside, ElementsAre(0, 2, 4, 30));
}

TEST(Rules, TheBalloonOffersOnlyWhatCanBeUsed) {
    const auto gifts = [](bool hasSaws, bool isGaugeFull) {
        std::set<int> drawn;
        for (int draw = 0; draw < 200; ++draw) drawn.insert(drawGift(hasSaws, isGaugeFull));
        return drawn;
    };
    EXPECT_EQ(gifts(true, false).size(), 4u);
    // The set iterates in ascending order, so this match also depends on the numeric order of the
    // gift constants.
    EXPECT_THAT(gifts(true, true), ElementsAre(GIFT_SAW_VERTICAL, GIFT_SAW_HORIZONTAL, GIFT_BLOCK_RESET));
    EXPECT_THAT(gifts(false, false), ElementsAre(GIFT_BLOCK_RESET, GIFT_FULL_GAUGE));
    EXPECT_THAT(gifts(false, true), ElementsAre(GIFT_BLOCK_RESET));
}

TEST(Rules, PointsAndBonusGrowWithTheLines) {
    // The bonus is three tenths of the points. No line pays the same as one, and anything above
    // six lines pays the same as six.
    const std::array<int, 3> cases[] = {{0, 10, 3},   {1, 10, 3},   {2, 30, 9},    {3, 60, 18},
                                        {4, 120, 36}, {5, 240, 72}, {6, 400, 120}, {16, 400, 120}};
    for (const auto& [lines, points, bonus] : cases) {
        EXPECT_EQ(rewardFor(lines).points, points);
        EXPECT_EQ(rewardFor(lines).bonus(), bonus);
    }
}

TEST(Rules, ASavedGameIsReadBackAndADamagedOneMadePlayable) {
    SavedGame game{{}, 120, {4, SLOT_USED, 27}};
    game.grid[{0, 0}] = 3;
    game.grid[{7, 7}] = 14;
    EXPECT_THAT(game.boardText(), testing::MatchesRegex("3/(0/){62}14/"));
    EXPECT_EQ(game.infoText(), "120/4/-1/27");
    EXPECT_EQ(SavedGame::read(game.boardText(), game.infoText(), 14), game);

    // The fields are the score and three slot types. A negative score becomes 0, an unknown type
    // 100, a missing or unreadable field 0. Leading digits count, so 12x gives 12; a huge number
    // stops at the largest int, and a fifth field is dropped.
    const std::pair<const char*, const char*> infos[] = {
        {"", "0/0/0/0"},
        {"-5/36/-2/100", "0/100/100/100"},
        {"12x/ 7/junk", "12/7/0/0"},
        {"99999999999999999999999/35/-1/4/9", "2147483647/35/-1/4"},
    };
    for (const auto& [stored, mended] : infos) EXPECT_EQ(SavedGame::read("", stored, 14).infoText(), mended);
    // With 14 skins, 15 and the huge number are brought down to 1, while negative, unreadable and
    // empty cells become 0. Cells absent from the text are filled with 0 up to 64.
    EXPECT_THAT(SavedGame::read("15/-3/x//99999999999/2", "", 14).boardText(),
                testing::MatchesRegex("1/0/0/0/1/2/(0/){58}"));
}

TEST(Rules, AReviewIsDueAfterTwoDaysAlsoAcrossTheNewYear) {
    // Only the day of the year is stored, counted from 0, so a last day later than today belongs
    // to the previous year. Day 364 to day 0 is one day after 2025 but two after 2024, a leap
    // year. The extreme ints must simply count as due.
    const struct {
        int last, year, today;
        bool due;
    } cases[] = {
        {100, 2025, 101, false},  {100, 2025, 102, true},   {0, 2025, 1, false},   {364, 2026, 0, false},
        {364, 2026, 1, true},     {364, 2025, 0, true},     {365, 2025, 0, false}, {300, 2026, 3, true},
        {INT_MIN, 2025, 9, true}, {INT_MAX, 2025, 9, true},
    };
    for (const auto& [last, year, today, due] : cases) {
        std::tm date{};
        date.tm_year = year - 1900;
        date.tm_yday = today;
        EXPECT_EQ(isReviewDue(last, date), due) << last << " and day " << today << " of " << year;
    }
}

}  // namespace
}  // namespace rig
