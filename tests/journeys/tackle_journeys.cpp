/*
 * Plays whole fishing attempts through a Journey and checks what the Tackle scene shows at each
 * stage. The tests differ in how an attempt ends or in when a server reply arrives, and each of
 * them finishes with ExpectTackleAtRest, so that whatever an ending leaves behind fails there.
 * Part and ExpectLineBetween look into the scene during an attempt; HeightOf measures on the
 * screen instead.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/line_renderer.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/particle_effect.h"
#include "fishing/tackle/line_behaviour.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using devserver::Draw;

// Both lookups are dereferenced, so the Tackle scene has to be active and the name has to exist
// somewhere below its root.
SceneObject& Part(Journey& journey, std::string_view name) {
    return *journey.GetEngine().scenes.FindActive("Tackle")->FindDescendant(name);
}

/// As a share of the screen's height.
float HeightOf(Journey& journey, Vector3 point) {
    return Camera::Main(journey.GetEngine())->CurrentView().Project(point).y;
}

// The two extra seconds let closing animations run out before anything is judged. A particle
// effect may stay enabled as long as it is not playing; an enabled mesh or quad of another kind
// fails with its path.
void ExpectTackleAtRest(Journey& journey) {
    WaitUntilAtRest(journey);
    journey.RunFor(2);
    Engine& engine = journey.GetEngine();
    const SceneObject& tackle = *engine.scenes.FindActive("Tackle");
    const auto expectUnseen = [&](const auto& drawables) {
        for (const Drawable* drawable : drawables) {
            if (!drawable->Object().IsWithin(tackle) || !drawable->IsActiveAndEnabled()) continue;
            const auto* effect = dynamic_cast<const ParticleEffect*>(drawable);
            EXPECT_TRUE(effect && !effect->IsPlaying()) << drawable->Object().Path();
        }
    };
    expectUnseen(engine.world.meshes);
    expectUnseen(engine.world.quads);
    // A won fight slows the clock, so a slow motion that was never lifted shows up here, as does a
    // camera left zoomed or turned.
    EXPECT_EQ(engine.clock.TimeScale(), 1);
    EXPECT_EQ(Camera::Main(engine)->fieldOfView, 63);
    EXPECT_EQ(Camera::Main(engine)->Object().LocalEulerAngles(), Vector3(11, 0, 0));
}

// The order of the names matters: the first point of the line belongs at the first part and the
// last point at the second.
void ExpectLineBetween(Journey& journey, std::string_view from, std::string_view to) {
    const auto& line = Part(journey, "Curve").Get<LineRenderer>();
    EXPECT_TRUE(line.IsActiveAndEnabled());
    EXPECT_LT(glm::distance(line.positions.front(), Part(journey, from).Position()), 0.001f);
    EXPECT_LT(glm::distance(line.positions.back(), Part(journey, to).Position()), 0.001f);
}

TEST(Tackle, EveryEndingPutsItAwayAndTheNextAttemptFindsItWhole) {
    Journey journey({.starter = "veteran"});
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.device.preferences.SetInt("NumberOfFishCaught", 9);
    journey.Start();
    ExpectTackleAtRest(journey);
    EXPECT_EQ(journey.network.Count("fish_cast"), 0) << "the warm-up casts nothing";

    journey.dice.Rig(Draw::Bite, 0);
    StartAttempt(journey);
    Cast(journey);
    ExpectTackleAtRest(journey);

    // The slow motion is left once by its Skip button and once by letting it play out; both have
    // to reach the same hanging fish.
    for (const bool skip : {true, false}) {
        HookAFish(journey);
        ExpectLineBetween(journey, "tip", "Eyelet");
        WinTheFight(journey);
        journey.WaitFor("slow motion",
                        [&] { return journey.GetEngine().clock.TimeScale() < 0.5f; });
        if (skip) journey.Tap("Skip");
        journey.WaitForText("MainButton", "Proceed");
        journey.RunFor(1);
        journey.Picture("hanging_fish");
        ExpectLineBetween(journey, "AnimatedRodTip", "mouth");
        const SceneObject& fish = Part(journey, "FishParent");
        // Shares grow upwards. A top of 0.75 with a bottom of 0.40 passes all three checks, while
        // 0.60 with 0.40 fails the last, as the fish would then look too small.
        const float top = HeightOf(journey, fish.Position());
        const float bottom = HeightOf(journey, fish.TransformPoint({0, -1, 0}));
        EXPECT_LT(top, 0.77f);
        EXPECT_GT(bottom, 0.35f);
        EXPECT_GT(top - bottom, 0.25f);
        Proceed(journey);
        ExpectTackleAtRest(journey);
    }

    HookAFish(journey);
    journey.WaitFor("Yes");
    journey.Tap("Yes");
    ExpectTackleAtRest(journey);
}

TEST(Tackle, ABiteBeforeTheFloatHasLandedStillPullsItUnder) {
    Journey journey;
    journey.device.preferences.SetInt("explainerShowedFirstTime", 1);
    // Puts 1 in place of the first delay of a reply: in {"delay":4,"a":2} the text from the key up
    // to the comma becomes "delay":1. Replies without the key pass unchanged.
    journey.network.editMessage = [](std::string& reply) {
        const std::string key = R"("delay":)";
        const size_t at = reply.find(key);
        if (at != reply.npos) reply.replace(at, reply.find_first_of(",}", at) - at, key + "1");
    };
    journey.Start();
    HookAFish(journey);
    journey.RunFor(2);
    EXPECT_EQ(journey.Data().fishing.fishCastDelay.Value, 1);
    EXPECT_EQ(Part(journey, "Line").Get<LineBehaviour>().lineTension.Value, 0);
    EXPECT_EQ(Part(journey, "Bob").Get<Animator>().CurrentState(), "dragged");
    WinTheFight(journey);
    Proceed(journey);
    ExpectTackleAtRest(journey);
}

TEST(Tackle, ALateReplyAboutAFishWithoutAModelStillOpensTheCatchScreen) {
    Journey journey({.starter = "veteran"});
    journey.device.preferences.SetInt("boosters_minitutorial_showned", 1);
    journey.Start();
    // Puts a model under FishParent, which the second catch must not show again.
    LandAFish(journey);

    HookAFish(journey);
    journey.network.stalled = true;
    journey.network.editMessage = [](std::string& reply) {
        if (reply.find("stars_last_record") == reply.npos) return;
        const std::string key = R"("name":")";
        // The search begins at the fish's own object, so a name earlier in the reply stays as it
        // is. From {"fish":{"name":"abc"}} only abc is replaced, up to its closing quote.
        const size_t name = reply.find(key, reply.find(R"("fish":{)")) + key.size();
        reply.replace(name, reply.find('"', name) - name, "esox_lucius");  // of another location
    };
    WinTheFight(journey);
    journey.RunFor(3);
    EXPECT_FALSE(Part(journey, "CatchAnimation").IsActive());
    journey.network.stalled = false;
    journey.WaitFor("FishCaughtScreen");
    EXPECT_EQ(Part(journey, "FishParent").ChildCount(), 0) << "the last fish must not stand in";
    Proceed(journey);
    ExpectTackleAtRest(journey);
}

}  // namespace
}  // namespace brinvale
