// The snow, the lights on the fences and the snowmen of the Christmas event.

#include <iterator>

#include "garden/MapBackGround.h"
#include "garden/MapBase.h"

namespace petaloom {
namespace {

constexpr const char* kLightColours[] = {"blue", "green", "pink", "red", "yellow"};
constexpr Size kLightSize{31, 31};

// clang-format off
constexpr Vec2 kLightStrings[2][15] = {
    {{30, 193},   {65, 200},   {100, 225},  {190, 235},  {230, 220},
     {270, 214},  {310, 200},  {360, 198},  {400, 191},  {450, 195},
     {490, 189},  {540, 200},  {590, 197},  {640, 210},  {690, 215}},
    {{30, 2893},  {65, 2900},  {110, 2940}, {150, 2985}, {230, 3000},
     {270, 2954}, {310, 2930}, {350, 2928}, {400, 2906}, {450, 2885},
     {490, 2879}, {540, 2880}, {590, 2877}, {640, 2888}, {690, 2889}},
};
// clang-format on

std::string picture(const std::string& name) {
    return "event/Christmas/MapObjectImage/Map/" + name + ".png";
}

}  // namespace

// The page image must be placed and scaled before this call, because the snow takes its centre and
// height from the bounding box.
Ref<ParticleSystem> MapBackGround::addSnow(const Sprite& pageImage) {
    const Rect page = pageImage.getBoundingBox();
    auto snow =
        _pMapLayer->add(ParticleSystem::create("event/Christmas/particle/Event_particle.plist"), page.centre(), 110000);
    // The emitter sits at the page's centre, so half the height either way spreads the flakes from
    // the bottom edge to the top. The horizontal spread stays as the particle file sets it.
    snow->setPositionVariance({snow->getPositionVariance().x, page.size.height / 2});
    snow->setPositionType(ParticleSystem::PositionType::Grouped);
    return snow;
}

void MapBackGround::Event_Christmas_Object_setting(Node& layer) {
    // Neighbouring lights run through the same colours, two apart.
    constexpr std::size_t kColours = std::size(kLightColours);
    for (std::size_t list = 0; list < kColours; ++list) {
        for (std::size_t step = 0; step < kColours; ++step) {
            // The lists start at colours 0, 2, 4, 1 and 3. List 1, for example, runs pink, red,
            // yellow, blue, green.
            const std::string colour = kLightColours[(2 * list + step) % kColours];
            // Frames are appended, so the setup counts on running once for this object.
            _vecLightFrames[list].push_back(assets().imageFrame(picture("light_" + colour), kLightSize));
        }
    }
    for (const auto& string : kLightStrings) {
        for (std::size_t light = 0; light < std::size(string); ++light) {
            // The sprite is made empty and gets its first picture when the animation begins. Light
            // 5 uses list 0 again, and a full round of colours takes five seconds.
            layer.add(make<Sprite>(), string[light], 20)->run(forever(animate(1, _vecLightFrames[light % kColours])));
        }
    }
    layer.add(Sprite::create(picture("christmassnowman_a")), {114, 403}, 11000)->setScale(2);
    layer.add(Sprite::create(picture("christmassnowman_b")), {550, 433}, 11000)->setScale(2);
}

}  // namespace petaloom
