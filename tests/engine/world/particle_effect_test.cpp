/*
 * Checks particle effects by their count and by the position of the first particle, for a single
 * burst and for a loop that is stopped and then switched off. Time advances only through the
 * stage.
 */
#include "engine/world/particle_effect.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace brinvale {
namespace {

Vector3 FirstParticle(const ParticleEffect& effect) {
    QuadBatch batch;
    effect.AddQuads(batch);
    // Vertices 0 and 5 are opposite corners of the first quad, so their mean is its centre; at()
    // throws if no particle is left.
    return (batch.vertices.at(0).position + batch.vertices.at(5).position) / 2.0f;
}

TEST(ParticleEffect, ABurstRisesFallsAndDies) {
    Stage stage;
    auto& splash = stage.scene.Add<ParticleEffect>(
        {.burst = 8, .lifetime = {1.1f}, .speed = {4}, .gravity = 8});
    splash.Play();
    EXPECT_EQ(splash.ParticleCount(), 8);
    stage.RunFor(0.5f);
    // Height is 4t - 4t², so 1 at half a second and 0 at one second. The tolerance allows for
    // stepping by frames.
    EXPECT_NEAR(FirstParticle(splash).y, 1, 0.05);
    stage.RunFor(0.5f);
    EXPECT_NEAR(FirstParticle(splash).y, 0, 0.1);
    stage.RunFor(0.2f);
    EXPECT_FALSE(splash.IsPlaying());
}

TEST(ParticleEffect, ALoopEmitsUntilStoppedAndCanLeaveATrail) {
    Stage stage;
    auto& wake = stage.scene.Add<ParticleEffect>(
        {.leavesTrail = true, .playOnEnable = true, .rate = 10, .loop = true});
    stage.RunFor(3);
    // Ten a second, each living about one second, settle at ten; half a second after Stop about
    // five remain.
    EXPECT_NEAR(wake.ParticleCount(), 10, 1);
    stage.scene.SetPosition({5, 0, 0});
    EXPECT_NEAR(FirstParticle(wake).x, 0, 1e-4);

    wake.Stop();
    stage.RunFor(0.5f);
    EXPECT_NEAR(wake.ParticleCount(), 5, 1);
    stage.scene.SetActive(false);
    EXPECT_FALSE(wake.IsPlaying());
}

}  // namespace
}  // namespace brinvale
