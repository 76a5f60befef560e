#pragma once

#include "engine/graphics/sprite.h"
#include "engine/maths/curve.h"
#include "engine/maths/random.h"
#include "engine/world/drawable.h"

namespace brinvale {

/// Sprays small pictures from its object. Lengths are in the object's units, so under a canvas
/// they are those of the interface.
///
///     object.Add<ParticleEffect>({.burst = 24, .speed = {3, 5}, .spread = 30, .gravity = 9});
class ParticleEffect : public QuadRenderer {
public:
    /// Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    struct Config {
        /// With none, particles are soft discs.
        SpritePtr sprite;
        bool additive = false;
        /// Lying level, like rings on water, instead of facing the viewer.
        bool flat = false;
        /// Particles stay where they were born when the object moves, as a trail does.
        bool leavesTrail = false;
        bool playOnEnable = false;

        /// Particles at once on Play.
        int burst = 0;
        /// Particles a second, for `duration` seconds or, with `loop`, until Stop.
        float rate = 0;
        float duration = 1;
        bool loop = false;

        Range lifetime{1};
        /// Half the extent of the ellipsoid in which they are born.
        Vector3 area{0};
        Vector3 direction{0, 1, 0};
        /// Degrees off the direction; 180 is every way.
        float spread = 0;
        Range speed{0};
        float gravity = 0;
        /// How quickly they lose their speed, per second.
        float drag = 0;
        Range size{1};
        /// Degrees at birth, and degrees a second.
        Range angle{0};
        Range spin{0};

        Color color;
        /// The colour they turn to as they age, when it differs.
        std::optional<Color> endColor;
        /// Factors over a life that runs from 0 to 1.
        Curve sizeOverLife = Curve::Constant(1);
        Curve alphaOverLife = {{0.5f, 1}, {1, 0}};
    };
    explicit ParticleEffect(Config config);

    /// Starts over; particles that are alive live on.
    void Play();
    /// Ends the emission and lets the particles die out.
    void Stop() { emitting = false; }
    void Clear() { particles.clear(); }
    /// While it emits or any particle lives.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    size_t ParticleCount() const { return particles.size(); }

    void AddQuads(QuadBatch& batch) const override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterUpdate() override;

    void Emit(int count);
    Vector3 DrawDirection();
    float Draw(Range range) { return random.Range(range.min, range.max); }
    float Scale() const;

    Config config;
    /// Its own, so that decoration never changes the game's luck.
    RandomSource random;
    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    /// The fraction of a particle that the rate has earned so far.
    float owed = 0;
};

}  // namespace brinvale
