#include <png.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Offscreen.h"

namespace {

using namespace rig;

MATCHER_P(IsAbout, expected, engine::formatted("is about %d %d %d", expected.r, expected.g, expected.b)) {
    return std::abs(arg.r - expected.r) <= 2 && std::abs(arg.g - expected.g) <= 2 && std::abs(arg.b - expected.b) <= 2;
}

/// A PNG file of one row, or of one column.
std::string png(const std::vector<Color>& pixels, bool upright = false) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.width = upright ? 1 : pixels.size();
    image.height = upright ? pixels.size() : 1;
    std::size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
    return file.substr(0, size);
}

/// A window of 100 x 100 pixels that shows 50 x 50 design units.
class Drawing : public testing::Test {
protected:
    Drawing() {
        engine.boot(window.screen(), &window.renderer());
        director().setDesignResolution({50, 50});
    }

    /// A sprite of these pixels, stretched over the whole screen.
    Ref<Sprite> cover(const std::vector<Color>& row, Node& parent = *director().getScene()) {
        const std::string name = formatted("%zu.png", engine.files.patches.size());
        engine.files.patches[name] = png(row);
        const auto sprite = parent.add(Sprite::create(name), {25, 25});
        sprite->setScale({50.0f / row.size(), 50});
        return sprite;
    }
    Image frame() {
        director().render();
        return window.renderer().readPixels();
    }

    platform::Window window = offscreenWindow({100, 100});
    Headless engine;
};

TEST_F(Drawing, BlendModesAndOpacity) {
    struct Case {
        Color source;
        int opacity;
        BlendMode blend;
        Color expected;
    };
    cover({{100, 100, 100}});
    for (const Case& test : std::initializer_list<Case>{
             {{200, 0, 50}, 255, BlendMode::Normal, {200, 0, 50}},
             {{200, 0, 50}, 128, BlendMode::Normal, {150, 50, 75}},
             {{200, 0, 50, 128}, 255, BlendMode::Normal, {150, 50, 75}},
             {{200, 0, 50}, 255, BlendMode::Add, {255, 100, 150}},
             {{200, 0, 50}, 128, BlendMode::Add, {200, 100, 125}},
             {{128, 0, 64}, 255, BlendMode::AddSquared, {164, 100, 116}},
         }) {
        const auto sprite = cover({test.source});
        sprite->setOpacity(test.opacity);
        sprite->setBlendMode(test.blend);
        EXPECT_THAT(pixelAt(frame(), 50, 50), IsAbout(test.expected));
        sprite->removeFromParent();
    }
}

TEST_F(Drawing, AnEnlargedEdgeIsSmoothAndHasNoDarkFringe) {
    cover({{255, 255, 255}});
    cover({{255, 0, 0}, {0, 0, 0, 0}});
    const Image image = frame();
    for (int x = 0; x < image.width; ++x) EXPECT_GE(pixelAt(image, x, 50).r, 253) << x;
    EXPECT_NEAR(pixelAt(image, 50, 50).g, 130, 6);
}

TEST_F(Drawing, AClipCutsItsOwnBatchAtDevicePixels) {
    struct Peephole : Node {
        Peephole() { clipChildren(); }
    };
    const auto hole = director().getScene()->add(make<Peephole>(), {});
    hole->setContentSize({10.5f, 20});
    cover({{255, 0, 0}}, *hole);
    cover({{0, 0, 255}})->setBlendMode(BlendMode::Add);

    const Image image = frame();
    EXPECT_THAT(pixelAt(image, 20, 60), IsAbout(Color{255, 0, 255}));
    EXPECT_THAT(pixelAt(image, 21, 60), IsAbout(Color{0, 0, 255}));
    EXPECT_THAT(pixelAt(image, 20, 59), IsAbout(Color{0, 0, 255}));
}

TEST_F(Drawing, ARadialTimerShowsAtEveryPercentage) {
    // SDL drops a whole batch for a texture coordinate that is a rounding error outside the picture.
    engine.files.patches["dial.png"] = png(std::vector<Color>(7));
    const auto dial =
        director().getScene()->add(ProgressTimer::create("dial.png", ProgressTimer::Type::Radial), {25, 25});
    dial->setScale({7, 49});
    for (float percentage = 10; percentage <= 100; percentage += 0.37f) {
        dial->setPercentage(percentage);
        ASSERT_THAT(pixelAt(frame(), 51, 10), IsAbout(Color{})) << percentage;
    }
}

TEST_F(Drawing, OnlyAWholePngIsOpened) {
    const std::string whole = png({{1, 2, 3}, {4, 5, 6}});
    std::string flipped = whole;
    flipped[whole.find("IDAT") + 8] ^= 1;
    EXPECT_EQ(window.renderer().openTexture("whole.png", whole, {})->size(), (Size{2, 1}));
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a"), whole.substr(0, whole.size() - 1), flipped}) {
        EXPECT_EQ(window.renderer().openTexture("damaged.png", bytes, {}), nullptr);
    }
}

TEST_F(Drawing, EveryRowOfATallPictureLandsInItsPlace) {
    std::vector<Color> column;
    for (std::uint8_t y = 0; y < 100; ++y) column.push_back({y, 0, 0});
    engine.files.patches["tall.png"] = png(column, true);
    director().getScene()->add(Sprite::create("tall.png"), {25, 25})->setScale({50, 0.5f});
    const Image image = frame();
    for (int y = 0; y < 100; ++y) EXPECT_EQ(pixelAt(image, 50, y).r, y);
}

TEST_F(Drawing, APictureWhoseFileGoesBeforeItIsDrawnIsLeftOut) {
    cover({{0, 0, 255}});
    engine.files.patches[cover({{255, 0, 0}})->getImageName()] = std::nullopt;
    EXPECT_THAT(pixelAt(frame(), 50, 50), IsAbout(Color{0, 0, 255}));
}

TEST_F(Drawing, OnlyASolidPictureOverTheWholeScreenSparesWhatIsBehindIt) {
    const auto batchesDrawn = [&] {
        director().render();
        return platform::visibleBatches(director().buildDrawList()).size();
    };
    cover({{0, 0, 255}});
    const auto curtain = cover({{255, 0, 0}});
    EXPECT_EQ(batchesDrawn(), 1u);
    curtain->setOpacity(254);
    EXPECT_EQ(batchesDrawn(), 2u);
    curtain->setOpacity(255);
    curtain->setRotation(10);
    EXPECT_EQ(batchesDrawn(), 2u);
    curtain->setRotation(0);
    for (const Vec2 shift : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        curtain->setPosition(Vec2{25, 25} + shift);
        EXPECT_EQ(batchesDrawn(), 2u);
    }
    cover({{255, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(batchesDrawn(), 3u);
}

TEST_F(Drawing, FillCountsWhatIsSeenAndWhatIsBlended) {
    struct Peephole : Node {
        Peephole() { clipChildren(); }
    };
    const auto fill = [&] {
        director().render();
        return platform::fillOf(director().buildDrawList());
    };
    cover({{0, 0, 255}});
    EXPECT_DOUBLE_EQ(fill().drawn, 1);
    EXPECT_DOUBLE_EQ(fill().blended, 0);

    // Half of it hangs off the screen, and it is turned so that its triangles are cut slantwise.
    const auto leaf = cover({{0, 255, 0}, {0, 0, 0, 0}});
    leaf->setScale(20);
    leaf->setRotation(45);
    leaf->setPosition({50, 25});
    const double leafArea = 20.0 * 40 / 2 / (50 * 50);
    EXPECT_NEAR(fill().drawn, 1 + leafArea, 1e-4);
    EXPECT_NEAR(fill().blended, leafArea, 1e-4);

    const auto hole = director().getScene()->add(make<Peephole>(), {});
    hole->setContentSize({10, 5});
    cover({{255, 0, 0}}, *hole);
    EXPECT_NEAR(fill().drawn, 1 + leafArea + 50.0 / (50 * 50), 1e-4);
}

TEST_F(Drawing, BeyondTheBudgetThePictureDrawnLongestAgoGivesWay) {
    // Without workers the frame thread decodes, in the order it waits.
    platform::Decoder decoder(0);
    platform::SdlTextures textures(window.renderer().sdl(), 2 * sizeof(Color), decoder);
    const std::string onePixel = png({{}});
    std::string decoded;
    std::map<char, Ref<Texture>> pictures;
    for (const char name : {'a', 'b', 'c'}) {
        pictures[name] = textures.open(std::string(1, name), onePixel, [&, name] {
            decoded += name;
            return onePixel;
        });
    }
    const auto decodedToDraw = [&](std::string_view names) {
        DrawList list;
        for (const char name : names) list.batches.emplace_back().texture = pictures[name].get();
        textures.prepare(list);
        for (const auto& batch : list.batches) EXPECT_NE(platform::sdlTexture(*batch.texture), nullptr);
        return std::exchange(decoded, "");
    };
    EXPECT_EQ(decodedToDraw("ab"), "ba");
    EXPECT_EQ(decodedToDraw("a"), "");
    EXPECT_EQ(decodedToDraw("c"), "c");
    EXPECT_EQ(decodedToDraw("abc"), "b");
}

TEST_F(Drawing, PicturesDecodedEarlyOrAheadAreReadyWithoutReadingThemAgain) {
    platform::Decoder decoder(2);
    platform::SdlTextures textures(window.renderer().sdl(), 1 << 20, decoder);
    const std::string whole = png({{1, 2, 3}, {4, 5, 6}});
    std::string damaged = whole;
    damaged[whole.find("IDAT") + 8] ^= 1;
    decoder.decodeEarly("whole.png", [&] { return whole; });
    decoder.decodeEarly("damaged.png", [&] { return damaged; });

    const auto never = [] {
        ADD_FAILURE() << "read again";
        return std::string();
    };
    EXPECT_EQ(textures.open("damaged.png", damaged, never), nullptr);
    const auto early = textures.open("whole.png", whole, never);
    ASSERT_NE(early, nullptr);
    DrawList showsEarly;
    showsEarly.batches.emplace_back().texture = early.get();
    textures.prepare(showsEarly);
    EXPECT_NE(platform::sdlTexture(*early), nullptr);

    std::atomic<int> reads = 0;
    const auto ahead = textures.open("ahead.png", whole, [&] {
        ++reads;
        return whole;
    });
    textures.decodeAhead(*ahead);
    for (int frame = 0; frame < 1000 && !platform::sdlTexture(*ahead); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        textures.prepare({});
    }
    EXPECT_NE(platform::sdlTexture(*ahead), nullptr);
    EXPECT_EQ(reads, 1);
}

TEST_F(Drawing, APictureWantedAheadOnlyTakesTheRoomOfPicturesNotDrawnForAWhile) {
    platform::Decoder decoder(2);
    // Pictures asked for ahead may fill only part of the budget: here two of the four pictures that it holds.
    platform::SdlTextures textures(window.renderer().sdl(), 4 * sizeof(Color), decoder);
    const std::string onePixel = png({{}});
    std::atomic<int> aheadReads = 0;
    const auto drawn = textures.open("drawn.png", onePixel, [&] { return onePixel; });
    const auto older = textures.open("older.png", onePixel, [&] { return onePixel; });
    const auto ahead = textures.open("ahead.png", onePixel, [&] {
        ++aheadReads;
        return onePixel;
    });
    const auto draw = [&](std::vector<Texture*> pictures) {
        DrawList list;
        for (Texture* picture : pictures) list.batches.emplace_back().texture = picture;
        textures.prepare(list);
    };
    const auto askAheadFor = [&](int frames, std::vector<Texture*> pictures) {
        for (int frame = 0; frame < frames; ++frame) {
            textures.decodeAhead(*ahead);
            draw(pictures);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    draw({drawn.get(), older.get()});
    // The part for pictures asked for ahead is full of pictures that were just drawn.
    askAheadFor(10, {drawn.get()});
    EXPECT_EQ(aheadReads, 0);
    EXPECT_EQ(platform::sdlTexture(*ahead), nullptr);

    // A second later the one that is not drawn any more gives way, and the one still drawn keeps its pixels.
    askAheadFor(200, {drawn.get()});
    EXPECT_EQ(aheadReads, 1);
    EXPECT_NE(platform::sdlTexture(*ahead), nullptr);
    EXPECT_NE(platform::sdlTexture(*drawn), nullptr);
    EXPECT_EQ(platform::sdlTexture(*older), nullptr);
}

TEST(Letterbox, BarsAreBlackAndTheMouseAllowsForThem) {
    auto window = offscreenWindow({200, 100});
    SDL_Window* handle = SDL_RenderGetWindow(window.renderer().sdl());
    SDL_SetWindowSize(handle, 200, 50);
    SDL_PumpEvents();

    Headless engine;
    engine.files.patches["white.png"] = png({{}});
    engine.boot(window.screen(), &window.renderer());
    director().getScene()->add(Sprite::create("white.png"), {})->setScale(1000);
    director().render();
    const Image image = window.renderer().readPixels();

    EXPECT_EQ(window.renderer().outputWidth(), 100);
    for (const int x : {49, 150}) EXPECT_THAT(pixelAt(image, x, 25), IsAbout(Color{0, 0, 0}));
    for (const int x : {50, 149}) EXPECT_THAT(pixelAt(image, x, 25), IsAbout(Color{}));
    EXPECT_LT(distance(window.toScreen(75, 40), {0.25f, 0.8f}), 0.02f);
}

}  // namespace
