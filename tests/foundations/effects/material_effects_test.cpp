/*
 * Lets components recolour, scroll and switch a sprite on a simulated stage and reads the outcome
 * from its material or enabled state. Time only moves through the stage, so successive readings in
 * a test follow on from each other.
 */
#include "foundations/effects/material_effects.h"

#include <gmock/gmock.h>

#include "foundations/effects/random_sprite_enabler.h"
#include "foundations/effects/sinuidal_blink.h"
#include "support/stage.h"

namespace brinvale {
namespace {

class SpriteEffects : public testing::Test {
protected:
    static constexpr Color initial{0.5f, 0.5f, 0.5f, 0.8f};

    float RedAfter(float seconds) {
        stage.RunFor(seconds);
        return sprite.material.color.r;
    }

    Stage stage;
    SceneObject& object = stage.scene.AddChild("Building");
    SpriteRenderer& sprite = object.AddChild("Picture").Add<SpriteRenderer>({.color = initial});
};

TEST_F(SpriteEffects, AGlowDarkensOnceThenPulsesAndReturnsInHalfTheTime) {
    auto& glow = object.Add<SpriteSinuidalBlink>({{&sprite}, 1});
    glow.SetBlinking(false);
    EXPECT_EQ(RedAfter(0.2f), initial.r);

    glow.SetBlinking(true);
    // Darkening takes the full second, from 0.5 through 0.4 to 0.3. The pulse then swings up to
    // 0.6 and back in a second each way, and switching off covers 0.3 to 0.5 in half a second, so
    // 0.25 seconds give 0.4.
    EXPECT_NEAR(RedAfter(0.5f), 0.4f, 0.02f);
    EXPECT_NEAR(RedAfter(0.5f), 0.3f, 0.02f);
    EXPECT_NEAR(RedAfter(1), 0.6f, 0.02f);
    EXPECT_NEAR(RedAfter(1), 0.3f, 0.02f);

    glow.SetBlinking(false);
    EXPECT_NEAR(RedAfter(0.25f), 0.4f, 0.02f);
    stage.RunFor(0.3f);
    EXPECT_EQ(sprite.material.color, initial);
}

TEST_F(SpriteEffects, ADisabledGlowRestoresTheSpritesThatAreLeft) {
    auto& lost = object.AddChild("Flag").Add<SpriteRenderer>({});
    auto& glow = object.Add<SpriteSinuidalBlink>({{&lost, &sprite}, 1});
    glow.SetBlinking(true);
    // The glow still lists this sprite, so it has to pass over it both while blinking and when
    // restoring.
    lost.Object().Destroy();
    EXPECT_LT(RedAfter(0.5f), initial.r);
    glow.SetEnabled(false);
    EXPECT_EQ(sprite.material.color, initial);
}

TEST_F(SpriteEffects, AnAnimatedColourIsInvisibleOutsideItsAnimation) {
    auto& animated = object.Add<ScriptForAnimateMaterial>(sprite.material);
    EXPECT_EQ(sprite.material.color.a, 0);
    animated.colorValue = initial;
    stage.RunFrame();
    EXPECT_EQ(sprite.material.color, initial);
    animated.SetEnabled(false);
    EXPECT_EQ(sprite.material.color.a, 0);
}

TEST_F(SpriteEffects, AScrollingTextureStartsOverBeforeItLosesPrecision) {
    object.Add<MaterialTextureTiling>({sprite.material, -60});
    // Scrolling without a restart would reach -60 * 2 = -120; an offset of about -20 has dropped
    // 100 whole repeats.
    stage.RunFor(2);
    EXPECT_NEAR(sprite.material.textureOffset.y, -20, 2);
}

TEST_F(SpriteEffects, ALightSwitchesAfterFiveToTenSeconds) {
    object.Add<RandomSpriteEnabler>(sprite, false);
    for (const bool lit : {true, false}) {
        const auto switched = [&] { return sprite.IsEnabled() == lit; };
        EXPECT_FALSE(stage.RunUntil(switched, 4.9f));
        // 4.9 + 5.2 seconds reach just past the longest wait of 10.
        EXPECT_TRUE(stage.RunUntil(switched, 5.2f));
    }
}

}  // namespace
}  // namespace brinvale
