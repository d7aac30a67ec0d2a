// Butterflies, petals, twinkles and splashes.

#include "board/PlayTetris.h"
#include "core/GameManager.h"
#include "ui/Widgets.h"

namespace petaloom {
namespace {

constexpr int kWingFrames = 5;
constexpr Size kButterflySize{50, 50};
constexpr int kPetalShowers = 8;

// Both reaches run to either side of zero: a reach of 150 gives an offset between -150 and 150 on
// that axis.
Vec2 randomOffset(float reachX, float reachY) {
    return {randomReal(-reachX, reachX), randomReal(-reachY, reachY)};
}

/// Adds particles that move with their parent.
Ref<ParticleSystem> addParticles(Node& parent, const std::string& file, Vec2 position, int z, float globalZ) {
    // Without a system nothing is added and null goes back, so a caller that goes on to use the
    // particles has to test the result first, as addBurst() and Delete_Sprite_Bloomming() do.
    const auto particles = ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setPositionType(ParticleSystem::PositionType::Relative);
    particles->setGlobalZ(globalZ);
    return parent.add(particles, position, z);
}

/// Adds a large burst in front of the flowers.
void addBurst(Node& board, const std::string& file, Vec2 position) {
    // The global depth of 1300 also puts the burst in front of the butterflies, which fly at 1230
    // with their trails at 1229.
    if (const auto burst = addParticles(board, file, position, 10000, 1300)) burst->setScale(2);
}

}  // namespace

// Has to run before the first butterfly and just once: frames are appended, so a second call would
// play every wing beat twice over. Kinds and frames are numbered from 1 in the image names, so the
// third frame of the first kind is ani_butterfly_01_03.png.
void PlayTetris::loadButterflies() {
    int kind = 1;
    for (auto& frames : _butterflyFrames) {
        for (int frame = 1; frame <= kWingFrames; ++frame) {
            frames.push_back(
                assets().imageFrame(formatted("Effect/ani_butterfly_%02d_%02d.png", kind, frame), kButterflySize));
        }
        ++kind;
    }
}

// Returns the seconds until the butterfly reaches the target, counting its wait, and not until it
// is gone: the pause of 0.2 and the getaway of 0.4 come on top. A caller can time what the arrival
// sets off by it.
float PlayTetris::Make_butterfly_effect(Vec2 from, Vec2 target) {
    const float scale = 1.5f + randomReal();
    const float flight = 1.5f + randomReal();
    const float wait = randomReal();
    const Vec2 firstSwerve = from + randomOffset(150, 150);
    const Vec2 secondSwerve = from - target + randomOffset(250, 150);
    const Vec2 getaway = randomOffset(250, 250);
    const auto& frames = _butterflyFrames[randomInt(0, static_cast<int>(_butterflyFrames.size()) - 1)];

    const auto butterfly = add(make<Sprite>(), from, 3000);
    butterfly->setGlobalZ(1230);
    butterfly->setVisible(false);
    butterfly->run(repeatForever(animate(0.1f, frames)));
    // Runs beside the endless wing beat. The last shrinking starts 0.4 seconds before the landing
    // and ends with it: a flight of 2 seconds waits 1.6 and shrinks for 0.4. Flights must stay
    // longer than 1.4 seconds, or the shrinking would start while the first growth of one second
    // still runs.
    butterfly->run(sequence(delay(wait), show(),
                            spawn(scaleTo(1, scale), easeIn(bezierTo(flight, firstSwerve, secondSwerve, target), 0.5f),
                                  sequence(delay(flight - 0.4f), scaleTo(0.4f, scale - 0.5f))),
                            callWithNode([this](Node& self) { Delete_Sprite_For_Butterfly(&self); }), delay(0.2f),
                            spawn(fadeOut(0.3f), flipX(getaway.x >= 0), moveTo(0.4f, target + getaway)),
                            callWithNode([](Node& self) { Delete_Sprite(&self); })));

    if (gameManager().getIsEffectOn()) {
        logLine("butterfly_effect = call ");
        // The trail is a child of the butterfly, so it follows the flight and goes with the other
        // children on arrival, before the butterfly itself fades.
        addParticles(*butterfly, "particle/butterfly_effect.plist", kButterflySize.centre(), -1, 1229);
    }
    return wait + flight;
}

void PlayTetris::Make_particle_effect(Node& parent, Vec2 position, const std::string& file) {
    addParticles(parent, file, position, 10000, 100);
}

// Takes null as nothing to do. It needs no board, so it can end an action whose callback holds no
// reference to one.
void PlayTetris::Delete_Sprite(Node* node) {
    if (node) node->removeFromParent();
}

// The arrival at the gauge. Butterflies can land in quick succession, so the gauge drops its
// running bump and returns to size 1 first; otherwise a new bump would start from a half-grown
// size.
void PlayTetris::Delete_Sprite_For_Butterfly(Node* node) {
    node->removeAllChildren();
    _gauge.back->stopAllActions();
    _gauge.back->setScale(1);
    _gauge.back->run(sequence(scaleTo(0.05f, 1.1f), scaleTo(0.05f, 1)));
}

void PlayTetris::Delete_Sprite_MakeTwinkle(Node* node) {
    // The burst hangs on the board and not on the node, which is removed right after; its position
    // has to be read before that.
    if (gameManager().getIsEffectOn()) addBurst(*this, "particle/Twinkle.plist", node->getPosition());
    logLine("Delete_Sprite_MakeTwinkle Call");
    Delete_Sprite(node);
}

void PlayTetris::Delete_Sprite_Bloomming(Node* node, int colour) {
    // Showers are numbered 1 to 8 and repeat for higher colours: colour 7 takes FlowerBloom8 and
    // colour 8 starts over at FlowerBloom1. The petal image goes by the full colour.
    const std::string shower = formatted("particle/FlowerBloom%d.plist", colour % kPetalShowers + 1);
    if (const auto petals = addParticles(*this, shower, node->getPosition(), 10000, 0)) {
        petals->setImage(petalImage(colour));
    }
    Delete_Sprite(node);
}

// Unlike the two methods above, this leaves the node on the board and plays whether or not effects
// are switched on.
void PlayTetris::Make_water_effect(Node* node) {
    addBurst(*this, "particle/water_crash.plist", node->getPosition());
}

}  // namespace petaloom
