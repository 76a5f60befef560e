/*
 * Builds the particle effects of the catch screen, each on a new child of the parent it is given.
 * The water drops wait until they are told to play, while confetti and sparkles start whenever
 * their object is activated, so the caller runs those two by switching the returned object on and
 * off.
 */
#include "fishing/result/result_effects.h"

#include "engine/core/engine.h"
#include "engine/world/particle_effect.h"
#include "foundations/kit/kit.h"

namespace brinvale::result_effects {
namespace {

SpritePtr SpriteOf(const SceneObject& object, std::string_view name) {
    return object.GetEngine().resources.GetSprite(name);
}

SceneObject& AddEmitter(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name), ui::Sized(0, 0));
}

}  // namespace

// A drop sent straight up at 1300 against a gravity of 2000 stops rising after 0.65 s, so even the
// shortest life, 0.7 s, lets it turn and begin to fall.
ParticleEffect& WaterDrops(SceneObject& screen) {
    return AddEmitter(screen, "WaterDrops")
        .Add<ParticleEffect>({
            .sprite = SpriteOf(screen, "effects/droplet"),
            .burst = 36,
            .lifetime = {0.7f, 1.3f},
            .area = {120, 300, 0},
            .spread = 110,
            .speed = {500, 1300},
            .gravity = 2000,
            .size = {26, 64},
            .color = Color::Hex(0xD6F3FF).WithAlpha(0.85f),
        });
}

SceneObject& Confetti(SceneObject& parent) {
    SceneObject& confetti = AddEmitter(parent, "Confetti");
    // An emitter takes one colour, so four share the object, and 4 x 14 gives 56 pieces a burst. A
    // piece that lives 2 s starts to fade at 1.5 s.
    for (const Color color :
         {theme::sunshine, theme::red.color, theme::green.color, colors::white}) {
        confetti.Add<ParticleEffect>({
            .sprite = SpriteOf(parent, "effects/confetti"),
            .playOnEnable = true,
            .burst = 14,
            .lifetime = {1.3f, 2.1f},
            .area = {260, 20, 0},
            .spread = 50,
            .speed = {900, 2300},
            .gravity = 1100,
            .drag = 2.2f,
            .size = {30, 48},
            .angle = {0, 360},
            .spin = {-420, 420},
            .color = color,
            .alphaOverLife = {{0.75f, 1}, {1, 0}},
        });
    }
    return confetti;
}

SceneObject& Sparkles(SceneObject& parent, Vector2 reach, float perSecond) {
    SceneObject& sparkles = AddEmitter(parent, "Sparkles");
    // Glints grow from nothing and shrink back to it, so none pops in or out. At 16 a second,
    // between about 10 and 18 are alive at once.
    sparkles.Add<ParticleEffect>({
        .sprite = SpriteOf(parent, "effects/sparkle"),
        .playOnEnable = true,
        .rate = perSecond,
        .loop = true,
        .lifetime = {0.6f, 1.1f},
        .area = Vector3(reach, 0),
        .speed = {10, 50},
        .size = {50, 120},
        .spin = {-60, 60},
        .color = Color::Hex(0xFFF3B8),
        .sizeOverLife = {{0, 0}, {0.35f, 1}, {1, 0}},
    });
    return sparkles;
}

}  // namespace brinvale::result_effects
