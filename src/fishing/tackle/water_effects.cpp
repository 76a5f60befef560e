/*
 * Sets up the water's particle effects from three building blocks: flat rings, crowns and drops.
 * Callers choose when and how many particles come, and the blocks fill in the look, overwriting
 * what the config held in those fields. AddEffect then sets the height and the drawing order. Some
 * effects nest further blocks under the first, so that they move with it.
 */
#include "fishing/tackle/water_effects.h"

#include "engine/core/engine.h"
#include "engine/world/particle_effect.h"
#include "fishing/tackle/object_size_depending_on_position.h"

namespace brinvale {
namespace {

constexpr Color foam = Color::Hex(0xF2FCFF);
/// Clear of the water's own depth.
constexpr float surface = 0.03f;
/// Spray is drawn over the rings, and those over the fish's shadow.
constexpr int ringOrder = 1, sprayOrder = 2;

ParticleEffect& AddEffect(SceneObject& parent, const char* name, ParticleEffect::Config config) {
    // Read before the config is moved from.
    const bool flat = config.flat;
    auto& effect = parent.AddChild(name).Add<ParticleEffect>(std::move(config));
    effect.Object().SetLocalPosition({0, surface, 0});
    effect.sortingOrder = flat ? ringOrder : sprayOrder;
    return effect;
}

ParticleEffect& AddRings(SceneObject& parent, ParticleEffect::Config config) {
    config.sprite = parent.GetEngine().resources.GetSprite("effects/ripple");
    config.flat = true;
    config.sizeOverLife = {{0, 0.12f, 1.8f, 1.8f}, {1, 1, 0.3f, 0.3f}};
    config.alphaOverLife = {{0.2f, 1}, {1, 0}};
    return AddEffect(parent, "Rings", std::move(config));
}

// A crown rises through the surface and sinks back, which hides its flat foot.
ParticleEffect& AddCrowns(SceneObject& parent, float size, ParticleEffect::Config config) {
    config.sprite = parent.GetEngine().resources.GetSprite("effects/splash");
    config.lifetime = {0.55f};
    // Speed and gravity grow alike, so size does not change the timing: up for 2.7 / 10.5 = 0.26 s
    // and back after 0.51 s, just inside the lifetime. The height does grow, to about 0.35 times
    // the size.
    config.speed = {2.7f * size};
    config.gravity = 10.5f * size;
    config.size = {0.85f * size, size};
    config.color = foam.WithAlpha(0.95f);
    config.sizeOverLife = {{0, 0.3f, 2.5f, 2.5f}, {0.45f, 1}, {1, 1.15f}};
    return AddEffect(parent, "Splash", std::move(config));
}

ParticleEffect& AddDrops(SceneObject& parent, float size, ParticleEffect::Config config) {
    // Gravity is fixed here, so speeds and lifetimes take the square root for the height to grow
    // in step with size. At size 0.25 a drop has half the speed and rises a quarter as high. Size
    // must not be negative.
    const float reach = std::sqrt(size);
    config.leavesTrail = true;
    config.lifetime = {0.5f * reach, 0.85f * reach};
    config.area = Vector3(0.2f, 0, 0.2f) * size;
    config.spread = 30;
    config.speed = {2.2f * reach, 5.2f * reach};
    config.gravity = 11;
    config.size = {0.06f, 0.15f};
    config.color = foam;
    return AddEffect(parent, "Drops", std::move(config));
}

}  // namespace

ParticleEffect& water_effects::Splash(SceneObject& parent, float size, int drops) {
    ParticleEffect& crown = AddCrowns(parent, size, {.burst = 1});
    AddDrops(crown.Object(), size, {.burst = drops});
    // A rate of 6 for 0.3 s makes about two rings.
    AddRings(crown.Object(),
             {.rate = 6, .duration = 0.3f, .lifetime = {1.2f}, .size = {2.8f * size}});
    return crown;
}

ParticleEffect& water_effects::Rings(SceneObject& parent) {
    return AddRings(parent, {.rate = 0.9f,
                             .loop = true,
                             .lifetime = {2.2f},
                             .size = {2.3f},
                             .color = foam.WithAlpha(0.7f)});
}

ParticleEffect& water_effects::Wake(SceneObject& parent) {
    ParticleEffect& rings = AddRings(parent, {.leavesTrail = true,
                                              .playOnEnable = true,
                                              .rate = 4.5f,
                                              .loop = true,
                                              .lifetime = {1.1f},
                                              .size = {1.7f, 2.2f},
                                              .color = foam.WithAlpha(0.75f)});
    // Plays on enable like its parent, so switching the rings' object on starts both.
    AddDrops(rings.Object(), 0.4f, {.playOnEnable = true, .rate = 22, .loop = true});
    return rings;
}

std::array<ParticleEffect*, 2> water_effects::Thrashing(SceneObject& parent) {
    ParticleEffect& crowns = AddCrowns(parent, 0.85f,
                                       {.leavesTrail = true,
                                        .rate = 3.5f,
                                        .loop = true,
                                        .area = {0.3f, 0, 0.3f},
                                        .angle = {-14, 14}});
    // The drops are not below the crowns, so the caller has to start and stop both.
    return {&crowns, &AddDrops(parent, 0.9f, {.rate = 35, .loop = true})};
}

void water_effects::KeepVisibleFarOut(SceneObject& object) {
    // From 10 to 30 away the scale doubles while the distance triples, so on the screen the object
    // shrinks to two thirds instead of one third.
    object.Add<ObjectSizeDependingOnPosition>({.minDistanceScale = 0.9f,
                                               .maxDistanceScale = 1.8f,
                                               .minZDistance = 10,
                                               .maxZDistance = 30});
}

void PlayWithChildren(ParticleEffect& effect) {
    effect.Play();
    // Reaches direct children only, which is as deep as Splash nests, and each child needs a
    // ParticleEffect.
    for (SceneObject& child : effect.Object().Children()) child.Get<ParticleEffect>().Play();
}

}  // namespace brinvale
