/*
 * Reads particle recipes through the asset cache and runs emitters from them. A system shares its
 * recipe but copies the texture, position variance and particle total, so these can differ between
 * systems. Each `update` moves and ages the particles, drops the expired and then emits new ones;
 * `draw` works out place, colour and size from a particle's age. A system without a recipe, or one
 * whose duration is over and whose last particle is gone, takes itself out of its parent.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <random>

#include "engine/Director.h"
#include "engine/PropertyList.h"

namespace engine {
namespace {

constexpr float kMostParticles = 10000;

/// Uniform over -1 to 1.
float scatter() {
    // Default-seeded and shared by all systems without a lock, so calls must stay on one thread.
    static std::minstd_rand generator;
    return std::uniform_real_distribution<float>(-1, 1)(generator);
}

Vec2 direction(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

std::uint8_t toByte(float share) {
    // Rounds to the nearest, so 0.5 gives 128. Shares outside 0 to 1 are clamped, since converting
    // a float that does not fit the byte is undefined.
    return static_cast<std::uint8_t>(share > 0 ? std::min(share, 1.0f) * 255 + 0.5f : 0);
}

}  // namespace

/// What a particle file says.
struct ParticleRecipe {
    struct Spread {
        float mean = 0;
        float variance = 0;
        // Uniform on both sides of the mean: a mean of 10 with a variance of 2 gives 8 to 12.
        float draw() const { return variance == 0 ? mean : mean + variance * scatter(); }
    };

    explicit ParticleRecipe(const PropertyList& list) {
        // The variance's key is the name plus "Variance", unless a second name is given for keys
        // that do not follow that pattern.
        const auto spread = [&](const std::string& name, const std::string& variance = "") {
            return Spread{list.number(name), list.number(variance.empty() ? name + "Variance" : variance)};
        };
        count = static_cast<int>(std::clamp(list.number("maxParticles"), 0.0f, kMostParticles));
        duration = list.number("duration");
        radial = list.number("emitterType") == 1;
        blend = list.number("blendFuncDestination") == 1 ? BlendMode::Add : BlendMode::Normal;
        lifespan = spread("particleLifespan");
        // Needs `count` and `lifespan` read first. The fallback rate keeps the system about full:
        // 100 particles that live 2 seconds make 50 a second. The lower bound avoids division by
        // zero.
        rate = list.number("emissionRate", static_cast<float>(count) / std::max(lifespan.mean, 0.001f));
        positionVariance = {list.number("sourcePositionVariancex"), list.number("sourcePositionVariancey")};
        gravity = {list.number("gravityx"), list.number("gravityy")};
        angle = spread("angle");
        speed = spread("speed");
        radialAcceleration = spread("radialAcceleration", "radialAccelVariance");
        tangentialAcceleration = spread("tangentialAcceleration", "tangentialAccelVariance");
        startRadius = spread("maxRadius");
        endRadius = spread("minRadius");
        degreesPerSecond = spread("rotatePerSecond");
        startSize = spread("startParticleSize");
        endSize = spread("finishParticleSize");
        startRotation = spread("rotationStart");
        endRotation = spread("rotationEnd");
        // The order of the channels must match the loop in `emit`. The index moves on only in the
        // second statement, so both colours fill the same slot.
        for (int i = 0; const std::string channel : {"Red", "Green", "Blue", "Alpha"}) {
            startColor[i] = spread("startColor" + channel, "startColorVariance" + channel);
            endColor[i++] = spread("finishColor" + channel, "finishColorVariance" + channel);
        }
    }

    Ref<Texture> texture;
    BlendMode blend;
    int count;
    float duration;  ///< Endless when negative.
    float rate;
    bool radial;
    Vec2 positionVariance, gravity;
    Spread lifespan, angle, speed, radialAcceleration, tangentialAcceleration;
    Spread startRadius, endRadius, degreesPerSecond;
    Spread startSize, endSize, startRotation, endRotation, startColor[4], endColor[4];
};

Ref<ParticleSystem> ParticleSystem::create(const std::string& path) {
    auto recipe = assets().cached<ParticleRecipe>(path, [&](const std::string& xml) -> Ref<ParticleRecipe> {
        const auto list = PropertyList::parse(xml);
        if (!list) return nullptr;
        auto read = make<ParticleRecipe>(*list);
        // Without particles there is nothing to show, and `update` divides by the count.
        if (read->count == 0) return nullptr;
        // The picture's name counts from the folder of the particle file, not from the asset root.
        read->texture = assets().texture(pathBeside(path, list->text("textureFileName")));
        return read->texture ? read : nullptr;
    });
    if (!recipe) return nullptr;
    auto system = make<ParticleSystem>();
    system->_fileName = path;
    system->_texture = recipe->texture;
    system->_positionVariance = recipe->positionVariance;
    system->_totalParticles = recipe->count;
    system->_recipe = std::move(recipe);
    return system;
}

void ParticleSystem::setImage(const std::string& path) {
    // A picture that cannot be loaded leaves the present one in place.
    if (auto texture = assets().texture(path)) _texture = std::move(texture);
}

// Gives the space in which a particle remembers where it was emitted. A free one stays behind in
// the world when the emitter moves, and a relative one stays behind within the parent. For the
// rest the identity ties particles to the node.
Transform ParticleSystem::toSourceSpace() const {
    switch (_positionType) {
        case PositionType::Free: return toWorld();
        case PositionType::Relative: return toParent();
        default: return {};
    }
}

ParticleSystem::Particle ParticleSystem::emit(Vec2 source) const {
    const ParticleRecipe& recipe = *_recipe;
    Particle particle;
    particle.source = source;
    // Keeps the division by the lifespan in `draw` away from zero.
    particle.lifespan = std::max(recipe.lifespan.draw(), 0.001f);
    particle.position = {_positionVariance.x * scatter(), _positionVariance.y * scatter()};
    particle.angle = recipe.angle.draw();
    // A radial particle has no velocity: it circles the source while its radius runs from start to
    // end. The others fly off along their angle.
    if (recipe.radial) {
        particle.radius = {recipe.startRadius.draw(), recipe.endRadius.draw()};
        particle.degreesPerSecond = recipe.degreesPerSecond.draw();
    } else {
        particle.velocity = direction(particle.angle) * recipe.speed.draw();
        particle.radialAcceleration = recipe.radialAcceleration.draw();
        particle.tangentialAcceleration = recipe.tangentialAcceleration.draw();
    }
    particle.size.start = std::max(recipe.startSize.draw(), 0.0f);
    // A negative mean end size stands for no change, so the particle keeps the start size drawn
    // for it.
    particle.size.end = recipe.endSize.mean < 0 ? particle.size.start : std::max(recipe.endSize.draw(), 0.0f);
    particle.rotation = {recipe.startRotation.draw(), recipe.endRotation.draw()};
    for (int i = 0; Ramp * channel : {&particle.red, &particle.green, &particle.blue, &particle.alpha}) {
        *channel = {recipe.startColor[i].draw(), recipe.endColor[i].draw()};
        ++i;
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Only the angle advances here; `draw` finds the radius from the age.
    if (_recipe->radial) {
        particle.angle += particle.degreesPerSecond * seconds;
        return;
    }
    Vec2 acceleration = _recipe->gravity;
    // At the very source there is no outward direction, so only gravity acts there.
    if (const float reach = particle.position.length(); reach > 0) {
        const Vec2 outward = particle.position / reach;
        acceleration += outward * particle.radialAcceleration;
        // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
        acceleration += Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    }
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
}

void ParticleSystem::update(float seconds) {
    if (!_recipe) return removeFromParent();
    for (Particle& particle : _particles) move(particle, seconds);
    // Runs before the emission, which makes room for new particles and leaves no particle at or
    // past its lifespan for `draw`.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    const bool endless = _recipe->duration < 0;
    if (!endless && _elapsed > _recipe->duration) {
        // Emission has ended, but the system stays until its last particle has expired.
        if (_particles.empty()) removeFromParent();
        return;
    }
    // The last step emits only for the time that remains: with a duration of 1 and 0.95 elapsed, a
    // step of 0.1 counts as 0.05.
    const float emitting = endless ? seconds : std::min(seconds, _recipe->duration - _elapsed);
    const float room = static_cast<float>(_totalParticles) - static_cast<float>(_particles.size());
    // Scales with the system's own total: a recipe of 100 particles at 50 a second, raised to 200,
    // emits 100 a second and so fills up in the same time.
    const float rate = _recipe->rate * static_cast<float>(_totalParticles) / static_cast<float>(_recipe->count);
    _elapsed += seconds;
    // Fractions carry over: 8 a second in steps of 1/16 second gives one particle every second
    // step. The cap at the free room keeps a full system from saving up a burst.
    _due = std::min(_due + rate * emitting, room);
    if (_due < 1) return;
    // Taken once, as the emitter does not move within the step.
    const Vec2 source = toSourceSpace()(Vec2{});
    for (; _due >= 1; --_due) _particles.push_back(emit(source));
}

void ParticleSystem::draw(Painter& painter) {
    if (_particles.empty()) return;
    const Transform fromSourceSpace = toSourceSpace().inverse();
    const Rect picture{{}, _texture->size()};
    const float opacity = static_cast<float>(getOpacity()) / 255;
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.lifespan;
        // Only the source passes through the source space. The offset is in the node's own axes,
        // so turning or scaling the node affects even particles already in flight.
        Vec2 position = fromSourceSpace(particle.source) + particle.position;
        if (_recipe->radial) position += direction(particle.angle) * particle.radius.at(t);
        const Color color{toByte(particle.red.at(t)), toByte(particle.green.at(t)), toByte(particle.blue.at(t)),
                          toByte(std::min(particle.alpha.at(t), 1.0f) * opacity)};
        const float size = particle.size.at(t);
        // A unit square around the origin, scaled to the size, so the picture turns about its
        // middle and is drawn square whatever its proportions.
        painter.quad({*_texture, color, _recipe->blend}, picture, {{-0.5f, -0.5f}, {1, 1}},
                     Transform::placing(position, -particle.rotation.at(t), {size, size}));
    }
}

}  // namespace engine
