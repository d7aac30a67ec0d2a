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

/// A PNG file of rows that are `width` pixels wide.
std::string pngOfWidth(const std::vector<Color>& pixels, std::size_t width) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = PNG_FORMAT_RGBA;
    image.width = width;
    image.height = pixels.size() / width;
    std::size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr);
    return file.substr(0, size);
}

/// A PNG file of one row, or of one column.
std::string png(const std::vector<Color>& pixels, bool upright = false) {
    return pngOfWidth(pixels, upright ? 1 : pixels.size());
}

/// How many pixels of two pictures of the same size differ by more than filtering may round.
int differentPixels(const Image& a, const Image& b) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Color p = pixelAt(a, x, y);
            const Color q = pixelAt(b, x, y);
            count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 4;
        }
    }
    return count;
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
        const std::string name = formatted("%zu.png", engine.files.patchCount());
        engine.files.patch(name, png(row));
        const auto sprite = parent.add(Sprite::create(name), {25, 25});
        sprite->setScale({50.0f / row.size(), 50});
        return sprite;
    }
    /// Lets the pictures that are not drawn give up the bytes that they were opened with, so that each is read from
    /// its file when it is next decoded.
    static void forgetOpenedBytes(platform::SdlTextures& textures) {
        for (std::uint64_t frame = 0; frame <= platform::SdlTextures::kOpenedBytesFrames; ++frame) textures.prepare({});
    }
    /// Three one-pixel pictures, read from their files when they are next decoded: two to draw, and one to ask for
    /// ahead, which counts its reads.
    struct DrawnOlderAhead {
        explicit DrawnOlderAhead(platform::SdlTextures& textures) : textures(textures) { forgetOpenedBytes(textures); }
        void draw(const std::vector<Texture*>& pictures) {
            DrawList list;
            for (Texture* picture : pictures) list.batches.emplace_back().texture = picture;
            textures.prepare(list);
        }

        platform::SdlTextures& textures;
        const std::string onePixel = png({{}});
        std::atomic<int> aheadReads = 0;
        const Ref<Texture> drawn = textures.open("drawn.png", onePixel, [this] { return onePixel; });
        const Ref<Texture> older = textures.open("older.png", onePixel, [this] { return onePixel; });
        const Ref<Texture> ahead = textures.open("ahead.png", onePixel, [this] {
            ++aheadReads;
            return onePixel;
        });
    };
    Image frame() {
        director().render();
        return window.renderer().readPixels();
    }
    /// The frame that the last one drew, as the scene's own draw list would look handed straight to SDL, with
    /// every picture from a file whole on the GPU.
    Image plainFrame() {
        const DrawList& list = director().buildDrawList();
        SDL_Renderer* sdl = window.renderer().sdl();
        SDL_RenderSetViewport(sdl, nullptr);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_RenderSetScale(sdl, 2, 2);
        SDL_RenderClear(sdl);
        for (const auto& batch : platform::visibleBatches(list)) {
            const auto found = _whole.find(batch.texture);
            SDL_Texture* texture = platform::sdlTexture(found == _whole.end() ? *batch.texture : *found->second);
            SDL_SetTextureBlendMode(texture, platform::sdlBlendMode(list, batch));
            const Vertex& first = list.vertices[batch.firstVertex];
            SDL_RenderGeometryRaw(sdl, texture, &first.position.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                                  sizeof(Vertex), batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount,
                                  sizeof(int));
        }
        return window.renderer().readPixels();
    }
    /// A picture file of these pixels, which `plainFrame` shows from a texture of the whole picture.
    void addPicture(const std::string& name, const std::vector<Color>& pixels, int width) {
        engine.files.patch(name, pngOfWidth(pixels, width));
        Image whole{width, static_cast<int>(pixels.size()) / width, {}};
        for (const Color& pixel : pixels) {
            const auto times = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            whole.pixels.insert(whole.pixels.end(), {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a});
        }
        if (const auto texture = assets().texture(name)) _whole[texture.get()] = window.renderer().createTexture(whole);
    }
    /// A picture that shows a solid inside with a soft edge, amid wide transparent margins.
    Ref<Sprite> leaf(Vec2 position) {
        std::vector<Color> pixels;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inside = x >= 8 && x < 36 && y >= 5 && y < 27;
                const bool edge = !inside && x >= 6 && x < 38 && y >= 3 && y < 29;
                const auto shade = static_cast<std::uint8_t>(40 + 5 * x);
                pixels.push_back(inside ? Color{shade, static_cast<std::uint8_t>(8 * y), 90, 255}
                                 : edge ? Color{100, 30, 30, 100}
                                        : Color{0, 0, 0, 0});
            }
        }
        const std::string name = formatted("leaf%zu.png", engine.files.patchCount());
        addPicture(name, pixels, 40);
        return director().getScene()->add(Sprite::create(name), position);
    }

    platform::Window window = offscreenWindow({100, 100});
    Headless engine;

private:
    std::map<const Texture*, Ref<Texture>> _whole;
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
    engine.files.patch("dial.png", png(std::vector<Color>(7)));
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
    engine.files.patch("tall.png", png(column, true));
    director().getScene()->add(Sprite::create("tall.png"), {25, 25})->setScale({50, 0.5f});
    const Image image = frame();
    for (int y = 0; y < 100; ++y) EXPECT_EQ(pixelAt(image, 50, y).r, y);
}

TEST_F(Drawing, APictureWhoseFileGoesBeforeItIsDrawnIsLeftOut) {
    cover({{0, 0, 255}});
    const auto gone = cover({{255, 0, 0}});
    // Drawn soon after it was opened, it would be decoded from the bytes that it was opened with.
    gone->setVisible(false);
    for (std::uint64_t frame = 0; frame <= platform::SdlTextures::kOpenedBytesFrames; ++frame) director().render();
    engine.files.patch(gone->getImageName(), std::nullopt);
    gone->setVisible(true);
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

TEST_F(Drawing, APictureIsDrawnUnblendedOnlyWhenEveryPixelIsSolid) {
    // Large enough to be decoded in several pieces and handed over ahead over several frames.
    constexpr int kWidth = 1024, kHeight = 800;
    const auto pixels = [&](std::size_t at, std::uint8_t alpha) {
        std::vector<Color> all(std::size_t{kWidth} * kHeight, Color{30, 140, 60});
        all[at].a = alpha;
        return all;
    };
    const std::size_t last = std::size_t{kWidth} * kHeight - 1;
    struct Case {
        const char* what;
        std::vector<Color> pixels;
        bool unblended;
    };
    for (const auto& [what, colors, unblended] : std::initializer_list<Case>{
             {"solid", pixels(0, 255), true},
             {"one pixel of the last rows seen through", pixels(last, 254), false},
             {"a transparent corner", pixels(0, 0), false},
         }) {
        SCOPED_TRACE(what);
        platform::Decoder decoder(2);
        platform::SdlTextures textures(window.renderer().sdl(), 64 << 20, decoder);
        Image image{kWidth, kHeight, {}};
        for (const Color& pixel : colors) {
            const auto times = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
            image.pixels.insert(image.pixels.end(), {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a});
        }
        const std::string file = pngOfWidth(colors, kWidth);
        const auto fromFile = textures.open("picture.png", file, [&] { return file; });
        ASSERT_NE(fromFile, nullptr);
        textures.decodeAhead(*fromFile);
        for (int frame = 0; frame < 1000 && !platform::sdlTexture(*fromFile); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            textures.prepare({});
        }
        ASSERT_NE(platform::sdlTexture(*fromFile), nullptr);
        const auto created = textures.create(image);
        ASSERT_NE(created, nullptr);
        for (const auto& texture : {fromFile, created}) {
            DrawList list;
            list.vertices.assign(4, Vertex{.position = {}, .color = {255, 255, 255, 255}, .uv = {}});
            DrawList::Batch& batch = list.batches.emplace_back();
            batch.texture = texture.get();
            batch.vertexCount = 4;
            EXPECT_EQ(platform::sdlBlendMode(list, batch) == SDL_BLENDMODE_NONE, unblended);
        }
    }
}

TEST_F(Drawing, FillCountsWhatIsSeenAndWhatIsBlended) {
    struct Peephole : Node {
        Peephole() { clipChildren(); }
    };
    const auto fill = [&] {
        director().render();
        return platform::fillOf(window.renderer().drawn());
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

TEST_F(Drawing, PicturesCutToWhatShowsLookAsTheyDidWhole) {
    std::vector<Color> stripes;
    for (std::uint8_t x = 0; x < 50; ++x) stripes.push_back({static_cast<std::uint8_t>(5 * x), 120, 200});
    cover(stripes);
    const auto turned = leaf({20, 30});
    turned->setRotation(30);
    turned->setScale({-0.9f, 1.1f});
    leaf({30, 15})->setOpacity(200);
    leaf({15, 12})->setBlendMode(BlendMode::Add);
    leaf({45, 45});  // Half off the screen.
    // Fans that are not quads are cut to the part of the picture that the texture holds.
    const auto dial = director().getScene()->add(
        ProgressTimer::create(leaf({-30, -30})->getImageName(), ProgressTimer::Type::Radial), {30, 32});
    dial->setPercentage(70);
    dial->setRotation(20);
    // Shown texel for pixel, it is drawn from the nearest texel.
    const auto upright = leaf({40.25f, 25.25f});
    upright->setScale(0.5f);

    const Image cut = frame();
    const auto& drawn = window.renderer().drawn().batches;
    EXPECT_TRUE(std::ranges::any_of(drawn, &DrawList::Batch::solid)) << "no solid inside was drawn apart";
    EXPECT_EQ(differentPixels(cut, plainFrame()), 0);

    // The leaf's transparent margins are left out, but for a rim of one pixel.
    int width = 0, height = 0;
    SDL_QueryTexture(platform::sdlTexture(*assets().texture(upright->getImageName())), nullptr, nullptr, &width,
                     &height);
    EXPECT_EQ(std::pair(width, height), std::pair(34, 28));
}

TEST_F(Drawing, APictureThatShowsNothingTakesNoTexture) {
    cover({{0, 0, 255}});
    const auto empty = cover({{0, 0, 0, 0}, {0, 0, 0, 0}});
    empty->setBlendMode(BlendMode::Add);
    EXPECT_THAT(pixelAt(frame(), 50, 50), IsAbout(Color{0, 0, 255}));
    EXPECT_EQ(platform::sdlTexture(*assets().texture(empty->getImageName())), nullptr);
    EXPECT_EQ(platform::fillOf(window.renderer().drawn()).drawn, 1);
}

TEST_F(Drawing, WhatLiesStillIsDrawnOnceAndAgainWhenItChanges) {
    cover({{200, 0, 0}, {0, 200, 0}, {0, 0, 200}});
    const auto tint = cover({{255, 255, 255}});
    tint->setOpacity(100);
    // Another picture that is drawn with the very same vertices.
    engine.files.patch("black.png", png({{0, 0, 0}}));
    const auto dot = cover({{255, 255, 0}});
    dot->setScale(4);

    const struct {
        const char* tint;
        std::size_t intoCanvas;
    } frames[] = {{"", 0}, {"", 2}, {"", 0}, {"black.png", 0}, {"", 2}};
    for (int number = 0; const auto& [picture, intoCanvas] : frames) {
        if (*picture) tint->setImage(picture);
        dot->setPosition({5.0f + 7 * number++, 25});
        const Image image = frame();
        EXPECT_EQ(window.renderer().intoCanvas(), intoCanvas) << number;
        EXPECT_EQ(differentPixels(image, plainFrame()), 0) << number;
    }
    // Only the canvas lies behind the dot.
    EXPECT_EQ(window.renderer().drawn().batches.size(), 4u);
    frame();
    EXPECT_EQ(window.renderer().drawn().batches.size(), 2u);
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
    forgetOpenedBytes(textures);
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

TEST_F(Drawing, APictureInSeveralBatchesIsDecodedOnce) {
    platform::Decoder decoder(0);
    platform::SdlTextures textures(window.renderer().sdl(), 64 << 20, decoder);
    const std::string onePixel = png({{}});
    // More than the workers are let run ahead with, so that it is asked for only once the small one is in.
    const std::string large = pngOfWidth(std::vector<Color>(1500 * 1400), 1500);
    int smallReads = 0;
    const auto small = textures.open("small.png", onePixel, [&] {
        ++smallReads;
        return onePixel;
    });
    const auto big = textures.open("big.png", large, [&] { return large; });
    forgetOpenedBytes(textures);
    DrawList list;
    for (const Texture* picture : {small.get(), big.get(), small.get()}) list.batches.emplace_back().texture = picture;
    textures.prepare(list);
    EXPECT_NE(platform::sdlTexture(*small), nullptr);
    EXPECT_NE(platform::sdlTexture(*big), nullptr);
    EXPECT_EQ(smallReads, 1);
}

TEST_F(Drawing, ACanvasTakesOnlyTheBatchesBehindIt) {
    auto& renderer = window.renderer();
    const auto picture = [&](const std::string& name, const std::vector<Color>& pixels, int width) {
        const std::string file = pngOfWidth(pixels, width);
        return renderer.openTexture(name, file, [file] { return file; });
    };
    std::vector<Color> margins(40 * 30, Color{0, 0, 0, 0});
    for (int y = 10; y < 20; ++y) {
        for (int x = 15; x < 25; ++x) margins[y * 40 + x] = {0, 255, 0};
    }
    const auto red = picture("red.png", {{255, 0, 0}}, 1);
    const auto white = picture("white.png", {{}}, 1);
    const auto leaf = picture("leaf.png", margins, 40);
    const auto yellow = picture("yellow.png", {{255, 255, 0}}, 1);

    DrawList list;
    list.size = {50, 50};
    const auto add = [&](const Texture& texture, std::vector<Vertex> corners, std::vector<int> indices) {
        list.batches.push_back({.texture = &texture,
                                .blend = BlendMode::Normal,
                                .clip = std::nullopt,
                                .solid = false,
                                .firstVertex = static_cast<int>(list.vertices.size()),
                                .vertexCount = static_cast<int>(corners.size()),
                                .firstIndex = static_cast<int>(list.indices.size()),
                                .indexCount = static_cast<int>(indices.size())});
        list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
        list.indices.insert(list.indices.end(), indices.begin(), indices.end());
    };
    const auto quad = [&](const Texture& texture, Rect area, Color color) {
        const Vec2 a = area.origin, b = a + Vec2{area.size.width, area.size.height};
        add(texture, {{a, color, {0, 0}}, {{b.x, a.y}, color, {1, 0}}, {b, color, {1, 1}}, {{a.x, b.y}, color, {0, 1}}},
            {0, 1, 2, 0, 2, 3});
    };
    quad(*red, {{0, 0}, {50, 50}}, {});
    quad(*white, {{0, 0}, {50, 50}}, {100, 100, 100, 100});
    // A triangle of nothing but the leaf's margin, which its texture does not hold.
    add(*leaf, {{{0, 0}, {}, {0, 0}}, {{4, 0}, {}, {0.1f, 0}}, {{0, 4}, {}, {0, 0.1f}}}, {0, 1, 2});
    const std::size_t dot = list.vertices.size();
    quad(*yellow, {{2, 40}, {5, 5}}, {});

    renderer.draw(list);
    const Image before = renderer.readPixels();
    // The dot moves, and what lies still behind it goes into the canvas.
    for (std::size_t corner = dot; corner < dot + 4; ++corner) list.vertices[corner].position.x += 30;
    renderer.draw(list);
    EXPECT_EQ(renderer.intoCanvas(), 2u);
    EXPECT_EQ(pixelAt(renderer.readPixels(), 50, 50), pixelAt(before, 50, 50));
}

TEST_F(Drawing, APictureIsFirstDecodedFromTheBytesThatItWasOpenedWith) {
    platform::Decoder decoder(2);
    platform::SdlTextures textures(window.renderer().sdl(), 1 << 20, decoder);
    const std::string whole = png({{1, 2, 3}, {4, 5, 6}});
    std::string damaged = whole;
    damaged[whole.find("IDAT") + 8] ^= 1;
    decoder.decodeEarly("whole.png", whole);
    decoder.decodeEarly("damaged.png", damaged);
    decoder.decodeEarly("unwanted.png", whole);

    const auto never = [] {
        ADD_FAILURE() << "read again";
        return std::string();
    };
    const auto ready = [&](const Ref<Texture>& picture, bool ahead) {
        DrawList shows;
        if (ahead) {
            textures.decodeAhead(*picture);
        } else {
            shows.batches.emplace_back().texture = picture.get();
        }
        for (int frame = 0; frame < 1000 && !platform::sdlTexture(*picture); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            textures.prepare(shows);
        }
        return platform::sdlTexture(*picture) != nullptr && !platform::coverageOf(*picture).solid.isEmpty();
    };
    // Decoded early, before the window: a damaged one is refused when it is opened, though its early job went on.
    EXPECT_EQ(textures.open("damaged.png", damaged, never), nullptr);
    EXPECT_TRUE(ready(textures.open("whole.png", whole, never), false));

    // Once the start is over nothing is early, but pictures opened since, or early and not wanted in time, are
    // decoded from the bytes that they were opened with all the same, whether drawn or asked for ahead.
    decoder.dropEarly();
    decoder.decodeEarly("late.png", whole);
    for (const char* name : {"unwanted.png", "late.png", "drawn.png"}) {
        EXPECT_TRUE(ready(textures.open(name, whole, never), false)) << name;
    }
    EXPECT_TRUE(ready(textures.open("ahead.png", whole, never), true));

    // One not drawn for long after it was opened lets go of them, and reads its file when it is.
    std::atomic<int> reads = 0;
    const auto later = textures.open("later.png", whole, [&] {
        ++reads;
        return whole;
    });
    forgetOpenedBytes(textures);
    EXPECT_TRUE(ready(later, false));
    EXPECT_EQ(reads, 1);
}

TEST_F(Drawing, APictureDecodedAgainGoesToItsTexturePieceByPiece) {
    // Noise over rows enough for several pieces, with a clear margin at the top that its texture leaves out.
    constexpr int kWidth = 512, kHeight = 1200, kMargin = 100;
    const auto noise = [&](std::uint32_t seed, int margin) {
        std::vector<Color> pixels(std::size_t{kWidth} * kHeight, Color{0, 0, 0, 0});
        for (std::size_t at = std::size_t{kWidth} * margin; at < pixels.size(); ++at) {
            seed = seed * 1664525 + 1013904223;
            pixels[at] = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16), 9, 255};
        }
        return pixels;
    };
    const auto before = noise(1, kMargin), changed = noise(2, 2 * kMargin);
    std::string file = pngOfWidth(before, kWidth);
    const std::string other = pngOfWidth(noise(3, 0), kWidth);
    platform::Decoder decoder(1);
    // Room for one of them, so that each one shown puts the other out.
    platform::SdlTextures textures(window.renderer().sdl(), std::size_t{4} * kWidth * kHeight, decoder);
    const auto picture = textures.open("noise.png", file, [&] { return file; });
    const auto rival = textures.open("other.png", other, [&] { return other; });
    const auto show = [&](const Ref<Texture>& texture) {
        DrawList shows;
        shows.batches.emplace_back().texture = texture.get();
        textures.prepare(shows);
    };
    // The texture's last pixel, at the bottom of the last piece.
    const auto bottomRows = [&] {
        SDL_Renderer* sdl = window.renderer().sdl();
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_RenderSetViewport(sdl, nullptr);
        SDL_RenderSetScale(sdl, 1, 1);
        SDL_RenderSetClipRect(sdl, nullptr);
        SDL_Texture* texture = platform::sdlTexture(*picture);
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        const SDL_Rect from{width - 1, height - 1, 1, 1}, to{0, 0, 1, 1};
        SDL_RenderCopy(sdl, texture, &from, &to);
        return pixelAt(window.renderer().readPixels(), 0, 0);
    };
    const Color expected = before.back();

    show(picture);
    ASSERT_NE(platform::sdlTexture(*picture), nullptr);
    show(rival);
    EXPECT_EQ(platform::sdlTexture(*picture), nullptr) << "not put out";
    show(picture);
    ASSERT_NE(platform::sdlTexture(*picture), nullptr);
    EXPECT_EQ(bottomRows(), expected);
    EXPECT_EQ(platform::coverageOf(*picture).held, (platform::PixelBox{0, kMargin - 1, kWidth, kHeight}));

    // A file that shows otherwise now is shown as it is now, in the same frame.
    file = pngOfWidth(changed, kWidth);
    show(rival);
    show(picture);
    ASSERT_NE(platform::sdlTexture(*picture), nullptr);
    EXPECT_EQ(platform::coverageOf(*picture).held, (platform::PixelBox{0, 2 * kMargin - 1, kWidth, kHeight}));
    EXPECT_EQ(bottomRows(), changed.back());

    // A file of another size is shown from a texture of its own size, never from the strips of one in the other's.
    for (const auto& [width, height] : {std::pair{64, kHeight}, {kWidth, kHeight / 2}, {kWidth + 64, kHeight}}) {
        SCOPED_TRACE(formatted("%d x %d", width, height));
        std::vector<Color> resized;
        for (std::size_t row = 0; row < std::size_t(height); ++row) {
            const auto from = changed.begin() + static_cast<std::ptrdiff_t>(row % kHeight * kWidth);
            for (int x = 0; x < width; ++x) resized.push_back(from[x % kWidth]);
        }
        file = pngOfWidth(resized, width);
        show(rival);
        show(picture);
        ASSERT_NE(platform::sdlTexture(*picture), nullptr);
        EXPECT_EQ(platform::coverageOf(*picture).held, (platform::PixelBox{0, 2 * kMargin - 1, width, height}));
        EXPECT_EQ(bottomRows(), resized.back());
        // Drawn across the whole sprite still, as a picture of the size it was opened at.
        EXPECT_LT(distance(platform::uvMapOf(*picture)({1, 1}), {1, 1}), 1e-5f);
    }

    // Nothing stays counted as on its way, not even the pixels of a file that changed size on the way.
    for (int frame = 0; frame < 1000 && !textures.isSettled(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        textures.prepare({});
    }
    EXPECT_TRUE(textures.isSettled());

    // One that shows nothing now keeps no part of what it held, which would count against the budget.
    file = pngOfWidth(std::vector<Color>(std::size_t{kWidth} * kHeight, Color{0, 0, 0, 0}), kWidth);
    show(rival);
    show(picture);
    EXPECT_EQ(platform::sdlTexture(*picture), nullptr);
    EXPECT_TRUE(platform::coverageOf(*picture).held.isEmpty());
    EXPECT_TRUE(platform::uvMapOf(*picture).isIdentity());
}

TEST_F(Drawing, APictureDecodedBeforeThatNoLongerReadsIsGivenUpOnce) {
    // Without a worker the frame thread decodes it straight into its texture; with one it takes the pieces.
    for (const int workers : {0, 1}) {
        std::vector<Color> pixels(std::size_t{256} * 256, Color{0, 0, 0, 0});
        std::fill(pixels.begin() + 256 * 100, pixels.end(), Color{40, 80, 120, 255});
        const std::string file = pngOfWidth(pixels, 256), other = pngOfWidth(std::vector<Color>(256 * 256), 256);
        bool gone = false;
        int reads = 0;
        platform::Decoder decoder(workers);
        platform::SdlTextures textures(window.renderer().sdl(), std::size_t{4} * 256 * 256, decoder);
        const auto picture = textures.open("gone.png", file, [&] {
            ++reads;
            if (gone) throw std::bad_alloc();
            return file;
        });
        const auto rival = textures.open("other.png", other, [&] { return other; });
        forgetOpenedBytes(textures);
        const auto show = [&](const Ref<Texture>& texture) {
            DrawList shows;
            shows.batches.emplace_back().texture = texture.get();
            textures.prepare(shows);
        };
        show(picture);
        show(rival);
        ASSERT_EQ(platform::sdlTexture(*picture), nullptr) << workers;
        gone = true;
        EXPECT_THROW(show(picture), std::bad_alloc) << workers;
        EXPECT_NO_THROW(show(picture)) << workers;
        EXPECT_EQ(platform::sdlTexture(*picture), nullptr) << workers;
        EXPECT_EQ(reads, 2) << workers;
    }
}

TEST_F(Drawing, APictureHandedOverWhileItDecodesIsDrawnOnlyWhole) {
    // Noise, so that the file stays large, over rows enough for several pieces.
    std::vector<Color> noise(512 * 1200);
    std::uint32_t seed = 1;
    for (Color& pixel : noise) {
        seed = seed * 1664525 + 1013904223;
        pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16), 9, 255};
    }
    const std::string whole = pngOfWidth(noise, 512);
    for (const bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut short after it was opened" : "whole");
        platform::Decoder decoder(1);
        platform::SdlTextures textures(window.renderer().sdl(), 64 << 20, decoder);
        const auto picture =
            textures.open("noise.png", whole, [&] { return cut ? whole.substr(0, whole.size() * 2 / 3) : whole; });
        ASSERT_NE(picture, nullptr);
        forgetOpenedBytes(textures);
        DrawList shows;
        shows.batches.emplace_back().texture = picture.get();
        textures.prepare(shows);
        EXPECT_EQ(platform::sdlTexture(*picture) != nullptr, !cut);
        EXPECT_EQ(platform::coverageOf(*picture).solid.isEmpty(), cut);
        textures.prepare(shows);
        EXPECT_EQ(platform::sdlTexture(*picture) != nullptr, !cut) << "tried again";
    }
}

TEST_F(Drawing, WhatReadingAPictureThrowsReachesTheFrameOnce) {
    platform::Decoder decoder(1);
    platform::SdlTextures textures(window.renderer().sdl(), 1 << 20, decoder);
    const std::string onePixel = png({{}});
    const auto picture = textures.open("gone.png", onePixel, []() -> std::string { throw std::bad_alloc(); });
    forgetOpenedBytes(textures);
    textures.decodeAhead(*picture);
    DrawList shows;
    shows.batches.emplace_back().texture = picture.get();
    EXPECT_THROW(textures.prepare(shows), std::bad_alloc);
    EXPECT_NO_THROW(textures.prepare(shows));
    EXPECT_EQ(platform::sdlTexture(*picture), nullptr);
}

TEST_F(Drawing, APictureWantedAheadOnlyTakesTheRoomOfPicturesNotDrawnForAWhile) {
    platform::Decoder decoder(2);
    // Pictures asked for ahead may fill only part of the budget: here two of the four pictures that it holds.
    platform::SdlTextures textures(window.renderer().sdl(), 4 * sizeof(Color), decoder);
    DrawnOlderAhead pictures(textures);
    const auto askAheadFor = [&](int frames, std::vector<Texture*> shown) {
        for (int frame = 0; frame < frames; ++frame) {
            textures.decodeAhead(*pictures.ahead);
            pictures.draw(shown);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    pictures.draw({pictures.drawn.get(), pictures.older.get()});
    // The part for pictures asked for ahead is full of pictures that were just drawn, so it is decoded but waits.
    askAheadFor(10, {pictures.drawn.get()});
    EXPECT_EQ(pictures.aheadReads, 1);
    EXPECT_EQ(platform::sdlTexture(*pictures.ahead), nullptr);
    EXPECT_NE(platform::sdlTexture(*pictures.older), nullptr);

    // A second later the one that is not drawn any more gives way, and the one still drawn keeps its pixels.
    askAheadFor(200, {pictures.drawn.get()});
    EXPECT_EQ(pictures.aheadReads, 1) << "read again";
    EXPECT_NE(platform::sdlTexture(*pictures.ahead), nullptr);
    EXPECT_NE(platform::sdlTexture(*pictures.drawn), nullptr);
    EXPECT_EQ(platform::sdlTexture(*pictures.older), nullptr);
}

TEST_F(Drawing, APictureDecodedAheadWithoutRoomLetsItsPixelsGoWhenNoLongerAskedFor) {
    platform::Decoder decoder(1);
    // Room ahead for two one-pixel pictures, which the two that are drawn fill.
    platform::SdlTextures textures(window.renderer().sdl(), 4 * sizeof(Color), decoder);
    DrawnOlderAhead pictures(textures);
    pictures.draw({pictures.drawn.get(), pictures.older.get()});
    textures.decodeAhead(*pictures.ahead);
    // Its decoded pixels would stay counted on their way for good if it kept them.
    for (int frame = 0; frame < 1000 && !textures.isSettled(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pictures.draw({pictures.drawn.get(), pictures.older.get()});
    }
    EXPECT_TRUE(textures.isSettled());
    EXPECT_EQ(pictures.aheadReads, 1);
    EXPECT_EQ(platform::sdlTexture(*pictures.ahead), nullptr);

    pictures.draw({pictures.ahead.get()});
    EXPECT_NE(platform::sdlTexture(*pictures.ahead), nullptr);
    EXPECT_EQ(pictures.aheadReads, 2) << "drawn from pixels it let go of";
}

TEST(Letterbox, BarsAreBlackAndTheMouseAllowsForThem) {
    auto window = offscreenWindow({200, 100});
    SDL_Window* handle = SDL_RenderGetWindow(window.renderer().sdl());
    SDL_SetWindowSize(handle, 200, 50);
    SDL_PumpEvents();

    Headless engine;
    engine.files.patch("white.png", png({{}}));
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
