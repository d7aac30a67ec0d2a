#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

struct ParticleRecipe;

/// An emitter read from a property list. It runs while hidden too, and one of limited duration removes itself
/// when its last particle has died.
class ParticleSystem final : public Node {
public:
    /// What a particle follows once it has been emitted.
    enum class PositionType {
        Free,      ///< Nothing: it stays behind in the world. The default.
        Relative,  ///< The emitter's parent.
        Grouped,   ///< The emitter.
    };

    /// Null when the file or its picture is missing or damaged.
    static Ref<ParticleSystem> create(const std::string& path);

    ParticleSystem() { enableUpdate(); }

    PositionType getPositionType() const { return _positionType; }
    void setPositionType(PositionType type) { _positionType = type; }
    /// Keeps the file's own picture when there is no such one.
    void setImage(const std::string& path);
    Vec2 getPositionVariance() const { return _positionVariance; }
    void setPositionVariance(Vec2 variance) { _positionVariance = variance; }
    /// How many may live at once; the emission rate follows.
    void setTotalParticles(int count) { _totalParticles = count; }
    /// Leans the emitter's plane back about its x axis, as if it lay on the ground.
    void setTilt(float degrees) { setScale({getScale().x, getScale().x * std::cos(radians(degrees))}); }

    const std::string& getFileName() const { return _fileName; }
    std::size_t getParticleCount() const { return _particles.size(); }

private:
    /// A value that runs from its start to its end over a particle's life.
    struct Ramp {
        float start = 0;
        float end = 0;
        float at(float progress) const { return mix(start, end, progress); }
    };
    struct Particle {
        Vec2 source;  ///< Where the emitter stood, in the space that the position type names.
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float angle = 0;
        float degreesPerSecond = 0;
        float age = 0;
        float lifespan = 0;
        Ramp radius, size, rotation, red, green, blue, alpha;
    };

    void update(float seconds) override;
    void draw(Painter& painter) override;
    Particle emit(Vec2 source) const;
    void move(Particle& particle, float seconds) const;
    Transform toSourceSpace() const;

    std::string _fileName;
    Ref<ParticleRecipe> _recipe;
    Ref<Texture> _texture;
    std::vector<Particle> _particles;
    PositionType _positionType = PositionType::Free;
    Vec2 _positionVariance;
    int _totalParticles = 0;
    float _elapsed = 0;
    float _due = 1;
};

}  // namespace engine
