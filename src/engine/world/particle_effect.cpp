/*
 * Simulates a pool of particles and turns each into one quad. Play starts an emission,
 * OnAfterUpdate moves, ages, removes and then adds particles, and AddQuads draws those that
 * remain. With `leavesTrail` positions and velocities are kept in world space, otherwise in the
 * object's own, and Emit, OnAfterUpdate and AddQuads must agree on that choice.
 */
#include "engine/world/particle_effect.h"

#include "engine/core/engine.h"

namespace brinvale {
namespace {

constexpr float discSharpness = 2;

}  // namespace

// With a burst of 24, a rate of 10 and lifetimes up to 1.5 seconds this reserves 48 + 15 + 2 = 65
// places. Emit reads the capacity as its limit.
ParticleEffect::ParticleEffect(Config settings)
    : QuadRenderer(settings.sprite ? settings.sprite->texture : nullptr, settings.additive),
      config(std::move(settings)),
      random(GetEngine().world.quads.size()) {
    // Room for a second burst over the first; beyond it nothing is born, so play never allocates.
    particles.reserve(2 * config.burst + RoundToInt(config.rate * config.lifetime.max) + 2);
}

void ParticleEffect::Play() {
    emitting = config.rate > 0;
    elapsed = 0;
    // A whole particle is owed from the start, so the first update gives birth at once: at a rate
    // of 10 and a frame of 0.02 seconds, 1.2 are owed, one is born and 0.2 carries over.
    owed = 1;
    Emit(config.burst);
}

void ParticleEffect::OnEnable() {
    if (config.playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    Stop();
    Clear();
}

void ParticleEffect::OnAfterUpdate() {
    if (!IsPlaying()) return;
    const float seconds = DeltaTime();
    const Vector3 down{0, -1, 0};
    // Gravity points down in the world. In world space it only needs the object's scale; in object
    // space the vector on the left of the rotation is turned by its inverse.
    const Vector3 fall = config.leavesTrail ? down * Scale() : down * Object().Rotation();
    // The exponential makes drag independent of the frame rate: a drag of 2 keeps about 0.37 of
    // the speed after half a second, however that is divided.
    const float kept = std::exp(-config.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + fall * config.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // The dead go before Emit runs, which frees their places for the newborn.
    std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });

    if (!emitting) return;
    owed += config.rate * seconds;
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    elapsed += seconds;
    emitting = config.loop || elapsed < config.duration;
}

float ParticleEffect::Scale() const {
    return glm::length(Vector3(Object().WorldMatrix()[0]));
}

Vector3 ParticleEffect::DrawDirection() {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them at its middle.
    const float ahead = random.Range(std::cos(glm::radians(config.spread)), 1.0f);
    const float around = random.Range(0.0f, 2 * pi);
    const Vector2 aside =
        Vector2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    return Quaternion(Vector3(0, 0, 1), Normalized(config.direction)) * Vector3(aside, ahead);
}

void ParticleEffect::Emit(int count) {
    const Matrix4 space = config.leavesTrail ? Object().WorldMatrix() : Matrix4(1);
    for (; count > 0 && particles.size() < particles.capacity(); --count) {
        const Vector3 direction = DrawDirection();
        // The 1 lets the matrix move the position; the 0 keeps the object's translation out of the
        // velocity.
        particles.push_back(
            {.position = space * Vector4(random.InsideUnitSphere() * config.area, 1),
             .velocity = space * Vector4(direction * Draw(config.speed), 0),
             .size = Draw(config.size),
             .angle = Draw(config.angle),
             .spin = Draw(config.spin),
             .lifetime = Draw(config.lifetime)});
    }
}

void ParticleEffect::AddQuads(QuadBatch& batch) const {
    const Matrix4 space = config.leavesTrail ? Matrix4(1) : Object().WorldMatrix();
    const Vector3 right = config.flat ? Vector3(1, 0, 0) : batch.view.axes[0];
    const Vector3 up = config.flat ? Vector3(0, 0, 1) : batch.view.axes[1];
    const float scale = Scale();
    for (const Particle& particle : particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float half = particle.size * config.sizeOverLife.Evaluate(life) * scale / 2;
        const float cos = std::cos(glm::radians(particle.angle)) * half;
        const float sin = std::sin(glm::radians(particle.angle)) * half;
        Color color = Lerp(config.color, config.endColor.value_or(config.color), life);
        color.a *= Clamp01(config.alphaOverLife.Evaluate(life));
        // Both half axes turn together by the particle's angle, so the quad stays square.
        batch.Add(space * Vector4(particle.position, 1), right * cos + up * sin,
                  up * cos - right * sin, color, discSharpness);
    }
}

}  // namespace brinvale
