/*
 * Feeds small made-up asset files to the engine and checks what it draws, plays or logs. The files
 * are text and byte strings patched into the headless file system, so a test can replace one, boot
 * again and load it anew. A shared table of loaders, one per kind of file, lets the tests for
 * damaged and mangled input go through the formats in one loop. The other tests compare the draw
 * list with positions worked out from the numbers in those files.
 */
#include <random>

#include "engine/Stage.h"

namespace rig {
namespace {

using namespace std::string_literals;

std::string propertyList(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist><dict>" + body + "</dict></plist>";
}

/// Ten particles a second, each 10 wide and living 1 s, with the given values on top.
std::string particleFile(std::map<std::string, float> values) {
    // insert() leaves keys that are already there alone, so the caller's values win over these
    // defaults. Ten particles that live 1 s each make the rate of ten a second.
    values.insert({{"maxParticles", 10}, {"particleLifespan", 1}, {"duration", -1}, {"startParticleSize", 10}});
    values.insert({{"finishParticleSize", -1}, {"startColorAlpha", 1}, {"finishColorAlpha", 1}});
    // The path counts from the particle file's own folder: seen from "particle/", "../a.png" is
    // the a.png that Stage provides.
    std::string body = "<key>textureFileName</key><string>../a.png</string>";
    for (const auto& [key, value] : values) body += formatted("<key>%s</key><real>%f</real>", key.c_str(), value);
    return propertyList(body);
}

const std::string kSheet = propertyList(R"(
    <key>frames</key><dict><key>bud.png</key><dict><key>frame</key><string>{{10,5},{20,30}}</string></dict></dict>
    <key>metadata</key><dict><key>textureFileName</key><string>a.png</string></dict>)");

// The one glyph is character 49, the digit "1"; any other character in a text has no picture here.
const std::string kFont = R"(info face="Round" size=20
common lineHeight=30 base=24
page id=0 file="a.png"
char id=49 x=0 y=0 width=8 height=20 xoffset=1 yoffset=4 xadvance=10
)";

const std::string kAtlas = R"(
a.png
size: 100,50
small
  xy: 0, 0
  size: 10, 10
large
  xy: 10, 0
  size: 40, 40
)";

/// A hand at the end of an arm 100 long.
const std::string kSkeleton = R"({
    "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100}],
    "slots": [{"name": "hand", "bone": "hand", "attachment": "glove"}],
    "skins": {"default": {"hand": {"glove": {"path": "small"}}}, "winter": {"hand": {"glove": {"path": "large"}}}},
    "animations": {
        "swing": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 180}]}}},
        "hop": {"bones": {"hand": {"translate": [{"time": 0, "curve": "stepped"}, {"time": 1, "y": 50}]}}},
        "reach": {"bones": {"arm": {"scale": [{"time": 0, "curve": [0.42, 0, 1, 1]}, {"time": 1, "x": 2}]}}},
        "vanish": {"slots": {"hand": {"color": [{"time": 0}, {"time": 1, "color": "ffffff00"}],
                                      "attachment": [{"time": 0.75, "name": null}]}}}}})";

// The s suffix makes a std::string of the full length; a plain literal would be cut at its first
// zero byte.
const std::string kWav =
    "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\4\0\0\0\1\0\2\0"s;

class AssetFiles : public Stage {
protected:
    AssetFiles() {
        files.patch({{"sheet.plist", kSheet},
                     {"font.fnt", kFont},
                     {"arm.atlas", kAtlas},
                     {"arm.json", kSkeleton},
                     {"particle/fx.plist", particleFile({})},
                     {"ding.wav", kWav}});
    }
    // The sinks set by the tests refer to a vector local to the test, so none may stay installed
    // for the next one.
    ~AssetFiles() override { setLogSink(nullptr); }

    Ref<Skeleton> makeArm() { return Skeleton::create(loadSkeleton("arm.json", "arm.atlas")); }
    Ref<ParticleSystem> addEmitter(Node& parent, std::map<std::string, float> values) {
        // A name taken from the patch count gives a second emitter in the same test its own file
        // and settings.
        const std::string path = formatted("particle/%zu.plist", files.patchCount());
        files.patch(path, particleFile(std::move(values)));
        return parent.add(ParticleSystem::create(path), {300, 300});
    }

    /// For each kind of file: loads it into the scene and says whether that worked.
    const std::map<std::string, std::function<bool()>> loaders = {
        {"a.png", [&] { return added(Sprite::create("a.png")); }},
        {"sheet.plist", [&] { return assets().loadSheet("sheet.plist"); }},
        {"font.fnt", [&] { return added(BitmapLabel::create("font.fnt", "11", 20)); }},
        {"arm.atlas", [&] { return added(makeArm()); }},
        {"arm.json", [&] { return added(makeArm()); }},
        {"particle/fx.plist", [&] { return added(ParticleSystem::create("particle/fx.plist")); }},
        {"ding.wav", [&] {
             // Cleared first, so that an effect played earlier can't pass for this one.
             audio.effects.clear();
             director->audio().playEffect("ding.wav");
             return !audio.effects.empty();
         }}};

private:
    bool added(const Ref<Node>& node) {
        // A failed load brings a null node this far, and the result is judged by the node, not by
        // the scene.
        scene().addChild(node);
        return node != nullptr;
    }
};

TEST_F(AssetFiles, APictureOfHigherDpiIsShownWholeAtThatFractionOfItsSize) {
    // The four bytes are pixels per metre, high byte first. 0x1625 is 5669, or 144 dpi, so at 72
    // dpi to the unit 100 pixels become 50 wide; 0x375d is 360 dpi and gives 20. The last, absurd
    // value leaves the size as it is.
    for (const auto& [resolution, width] : {std::pair{"\0\0\x16\x25"s, 50.0f},
                                            {"\0\0\x37\x5d"s, 20.0f},
                                            {"\0\0\x0b\x13"s, 100.0f},
                                            {"\xff\xff\xff\xff"s, 100.0f}}) {
        files.patch("fine.png", blankPng(100, 50) + std::string(13, '\0') + "pHYs"s + resolution);
        // A new boot makes the engine read the patched file instead of reusing the picture of the
        // round before.
        boot({720, 1280});
        scene().add(Sprite::create("fine.png"), {100, 100}, 0);
        EXPECT_FLOAT_EQ(drawnArea().size.width, width) << width;
        // A corner at (1, 1) shows that the picture was scaled down and not cropped.
        EXPECT_THAT(director->buildDrawList().vertices, testing::Contains(testing::Field(&Vertex::uv, isAt({1, 1}))));
    }
}

TEST_F(AssetFiles, AMissingOrDamagedFileGivesNothingAndOneLogLine) {
    std::vector<std::string> log;
    setLogSink([&](const std::string& line) { log.push_back(line); });
    for (const auto& [path, load] : loaders) {
        const std::string sound = *files.patched(path);
        // In turn: no file at all, an empty one, one of the wrong format, and one that breaks off
        // after 18 bytes.
        for (const auto& bytes : {std::optional<std::string>(), {""}, {"garbage"}, {sound.substr(0, 18)}}) {
            files.patch(path, bytes);
            boot({720, 1280});
            // Emptied after boot(), so that only lines from loading are counted.
            log.clear();
            // As the first load fails, the second runs too: it has to fail again without adding
            // another log line.
            EXPECT_FALSE(load() || load()) << path;
            EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr(path)));
        }
        // Other loaders need this file as well, as a.png serves the font and the particles, so it
        // is restored before the next round.
        files.patch(path, sound);
        boot({720, 1280});
        EXPECT_TRUE(load()) << path;
    }
}

TEST_F(AssetFiles, ADamagedSheetIsNamedOnceAndNotForEachFrame) {
    std::vector<std::string> log;
    setLogSink([&](const std::string& line) { log.push_back(line); });
    files.patch("sheet.plist", kSheet.substr(0, kSheet.size() / 2));
    boot({720, 1280});
    log.clear();
    // A frame asked for before any sheet is there is missing in its own right.
    EXPECT_FALSE(Sprite::createFromSheet("twig.png"));
    EXPECT_FALSE(assets().loadSheet("sheet.plist"));
    // Even bud.png, which the whole sheet has, fails silently here, because the log already names
    // the sheet.
    for (const char* frame : {"bud.png", "leaf.png", "stem.png"}) EXPECT_FALSE(Sprite::createFromSheet(frame));
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("twig.png"), testing::HasSubstr("sheet.plist")));
}

// The sanitizers are the judge of this one.
TEST_F(AssetFiles, NoMangledFileCrashesItsReader) {
    // The fixed seed gives the same mangled files in each run, so a crash can be repeated.
    std::mt19937 dice(1);
    for (const auto& [path, load] : loaders) {
        const std::string sound = *files.patched(path);
        for (int round = 0; round < 200; ++round) {
            std::string mangled = sound;
            // The literal has ten characters; index 10 picks its closing zero byte, so that can be
            // planted too.
            for (int i = 0; i < 2; ++i) mangled[dice() % mangled.size()] = "0199-.e\"{\xff"[dice() % 11];
            // Rounds 0, 4, 8 and so on also cut the file at a random length, which may be 0.
            files.patch(path, round % 4 ? mangled : mangled.substr(0, dice() % mangled.size()));
            boot({720, 1280});
            // The result doesn't matter, as a mangled file may still load. Whatever came of it is
            // then moved and drawn, since bad values may only show there.
            load();
            step(0.5f);
            director->render();
        }
        files.patch(path, sound);
    }
}

TEST_F(AssetFiles, TheStandInForAMissingPictureDrawsNothingButRunsItsActions) {
    bool arrived = false;
    // Sprite::create() gives null for a missing picture, as the loader table relies on; it is
    // add() that returns a node on which actions can run.
    scene().add(Sprite::create("none.png"), {100, 100})->run(after(1, [&] { arrived = true; }));
    wait(1);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(drawnArea(), Rect{});
}

TEST_F(AssetFiles, SheetFramesAndGlyphsShowTheirOwnPixels) {
    assets().loadSheet("sheet.plist");
    scene().add(Sprite::createFromSheet("bud.png"), {100, 100});
    // The frame starts at (10, 5) in a picture of 100 x 50, so u = 10 / 100 and v = 5 / 50.
    EXPECT_THAT(director->buildDrawList().vertices.at(0).uv, isAt({0.1f, 0.1f}));
    EXPECT_EQ(drawnArea(), (Rect{{90, 85}, {20, 30}}));

    scene().removeAllChildren();
    scene().add(BitmapLabel::create("font.fnt", "1?1", 40), {100, 100});
    // Size 40 doubles the font's 20, and "?" takes no room. Two advances of 20 and a line height
    // of 60 put the text at x 80 to 120 and y 70 to 130. The glyphs span 82 to 98 and 102 to 118,
    // with their top at 130 - 8 = 122 and 40 of height.
    EXPECT_EQ(drawnArea(), (Rect{{82, 82}, {36, 40}}));
}

TEST_F(AssetFiles, SkeletonsFollowTheirKeys) {
    // Swing turns 180 degrees in 1 s, so at 2.5 s it rests at its end, or looped is at 0.5 s
    // again, a quarter turn. Hop is stepped and jumps only at its second key. Reach eases in: at
    // half time the scale has grown by about 0.315, which puts the hand at 131.5.
    const struct {
        const char* animation;
        bool loop;
        float time;
        Vec2 hand;
    } poses[] = {{"swing", false, 0.5f, {0, 100}}, {"swing", false, 2.5f, {-100, 0}},
                 {"swing", true, 2.5f, {0, 100}},  {"hop", false, 0.9f, {100, 0}},
                 {"hop", false, 1, {100, 50}},     {"reach", false, 0.5f, {131.5f, 0}}};
    const auto arm = scene().add(makeArm(), {});
    for (const auto& pose : poses) {
        // One skeleton plays them all, so each play() has to undo the pose left by the last: hop
        // expects the arm unturned.
        arm->play(pose.animation, pose.loop);
        step(pose.time);
        EXPECT_THAT(arm->getBoundingBox().centre(), isAt(pose.hand, 0.2f)) << pose.animation << " at " << pose.time;
    }
}

TEST_F(AssetFiles, SkeletonsChangeSkinColourAndAttachment) {
    const auto arm = scene().add(makeArm(), {100, 100});
    arm->setSkin("winter");
    arm->play("vanish", false);
    step(0.5f);
    // The winter glove is the 40 x 40 region, centred on the hand at (200, 100).
    EXPECT_EQ(drawnArea(), (Rect{{180, 80}, {40, 40}}));
    EXPECT_EQ(director->buildDrawList().vertices.at(0).color.a, 128);
    // At 0.8 s the key at 0.75 s has taken the attachment away, though the colour has not yet
    // faded out.
    step(0.3f);
    EXPECT_EQ(drawnArea(), Rect{});
}

TEST_F(AssetFiles, AFiniteEmitterKeepsItsRateAndRemovesItself) {
    const auto emitter = addEmitter(scene(), {{"duration", 0.55f}});
    wait(0.9f);
    // Within 0.55 s the first leaves at the start and five more follow at 0.1 s intervals. After
    // 0.9 s none has reached its 1 s of life; by 1.6 s all are gone.
    EXPECT_EQ(emitter->getParticleCount(), 6u);
    wait(0.7f);
    EXPECT_EQ(emitter->getParent(), nullptr);
}

TEST_F(AssetFiles, ParticlesFallOrCircle) {
    // After half a second, speed gives 100 * 0.5 = 50 to the right and gravity 200 * 0.25 / 2 = 25
    // down.
    addEmitter(scene(), {{"duration", 0}, {"speed", 100}, {"gravityy", -200}});
    wait(0.5f + kFrame);
    EXPECT_THAT(drawnArea().centre(), isAt({350, 275}, 1));

    scene().removeAllChildren();
    // Here the radius shrinks from 100 to 50 in half a life, while 180 degrees a second make a
    // quarter turn.
    addEmitter(scene(), {{"duration", 0}, {"emitterType", 1}, {"maxRadius", 100}, {"rotatePerSecond", 180}});
    wait(0.5f + kFrame);
    EXPECT_THAT(drawnArea().centre(), isAt({300, 350}, 1));
}

TEST_F(AssetFiles, ParticlesFollowWhatTheirPositionTypeSays) {
    using enum ParticleSystem::PositionType;
    // The particle is born at (300, 300); then the parent moves 10 right and the emitter 20 up.
    // Free ignores both moves, Relative follows the parent only, and Grouped follows both. No
    // frame runs in between, so no new particle blurs the box.
    for (const auto& [type, expected] :
         {std::pair{Free, Vec2{300, 300}}, {Relative, {310, 300}}, {Grouped, {310, 320}}}) {
        scene().removeAllChildren();
        const auto parent = scene().add(make<Node>(), {});
        const auto emitter = addEmitter(*parent, {});
        emitter->setPositionType(type);
        step();
        parent->setPosition({10, 0});
        emitter->setPosition({300, 320});
        EXPECT_THAT(drawnArea().centre(), isAt(expected));
    }
}

}  // namespace
}  // namespace rig
