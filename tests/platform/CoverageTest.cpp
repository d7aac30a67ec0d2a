#include <gmock/gmock.h>

#include "platform/Coverage.h"

namespace {

using platform::Coverage;
using platform::CoverageScan;
using platform::TexelBox;

/// '.' is a transparent pixel, 'o' a half transparent one and '#' a solid one.
engine::Image picture(const std::vector<std::string>& rows) {
    engine::Image image{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
    for (const auto& row : rows) {
        for (const char pixel : row) {
            const std::uint8_t alpha = pixel == '#' ? 255 : pixel == 'o' ? 128 : 0;
            image.pixels.insert(image.pixels.end(), {alpha, alpha, 0, alpha});
        }
    }
    return image;
}

/// In pixels of a picture that is 10 wide and 5 high.
TexelBox box(float left, float top, float right, float bottom) {
    return {left / 10, top / 5, right / 10, bottom / 5};
}

TEST(Coverage, BoxesLeaveRoomForTheFilterButNotAtThePicturesEdges) {
    const struct {
        std::vector<std::string> rows;
        TexelBox inked, solid;
    } cases[] = {
        {{"##########", "##########", "##########", "##########", "##########"}, box(0, 0, 10, 5), box(0, 0, 10, 5)},
        {{"..........", "...oooo...", "...o##o...", "...oooo...", ".........."}, box(2, 0, 8, 5), {}},
        {{"..........", "..######..", "..######..", "..######..", ".........."}, box(1, 0, 9, 5), box(3, 2, 7, 3)},
        // The larger of two solid rectangles, the one that reaches the bottom right corner.
        {{"##........", "##.....ooo", "...#######", "...#######", "...#######"}, box(0, 0, 10, 5), box(4, 3, 10, 5)},
        {{"..........", "..........", "..........", "..........", ".........."}, {}, {}},
    };
    for (const auto& test : cases) {
        CoverageScan scan(10, 5);
        const engine::Image image = picture(test.rows);
        // In two strips, as a decoder hands them over.
        engine::Image top{10, 2, {image.pixels.begin(), image.pixels.begin() + 80}};
        engine::Image rest{10, 3, {image.pixels.begin() + 80, image.pixels.end()}};
        scan.add(top);
        scan.add(rest);
        const Coverage coverage = scan.result();
        EXPECT_TRUE(coverage.known);
        EXPECT_EQ(coverage.inked, test.inked) << test.rows[1];
        EXPECT_EQ(coverage.solid, test.solid) << test.rows[1];
        // The pixels that a texture keeps.
        const platform::PixelBox& held = coverage.held;
        EXPECT_EQ(box(held.left, held.top, held.right, held.bottom), test.inked.isEmpty() ? TexelBox{} : test.inked)
            << test.rows[1];
    }
}

TEST(Coverage, NothingIsSolidUntilTheLastRow) {
    CoverageScan scan(2, 3);
    scan.add(picture({"##", "##"}));
    EXPECT_FALSE(scan.result().known);
    EXPECT_TRUE(scan.result().solid.isEmpty());
    EXPECT_EQ(scan.result().inked, (TexelBox{0, 0, 1, 1}));
}

}  // namespace
