/*
 * Plays a fishing attempt through the journey's touches, from Start to the catch screen and back
 * to rest. The steps build on each other: HookAFish starts, casts and awaits the bite, WinTheFight
 * reels, Proceed leaves the catch screen, and LandAFish runs them all in that order. Each step
 * begins where the one before it ends, and a step whose screen does not come fails the journey
 * through WaitFor.
 */
#include "driver/angling.h"

#include "driver/journey.h"
#include "engine/core/scene_object.h"
#include "model/game_data.h"
#include "support/reeling_player.h"

namespace brinvale {
namespace {

// The bands leave gaps between them: a miss of 5 degrees fits no timing, so the cast waits for a
// clearer one.
bool Fits(Timing timing, float missedDegrees) {
    if (timing == Timing::Perfect) return missedDegrees < 1.5f;
    if (timing == Timing::Nice) return missedDegrees > 8 && missedDegrees < 11;
    return missedDegrees > 25;
}

}  // namespace

void StartAttempt(Journey& journey) {
    journey.Tap(startButton);
    journey.WaitForText("MainButton", "Cast");
}

void Cast(Journey& journey, Timing timing) {
    // A click counts at the release, so the finger waits on the button.
    journey.Press(journey.Reach("MainButton"));
    // Both are read again at every check, so they have to outlive the wait. WaitFor runs no frame
    // after the check that succeeds, so the release is given at the angle just tested.
    const SceneObject& needle = journey.WaitFor("Needle");
    const SceneObject& zone = journey.WaitFor("TargetZone");
    journey.WaitFor("the needle", [&] {
        return Fits(timing, std::abs(needle.LocalEulerAngles().z - zone.LocalEulerAngles().z));
    });
    journey.Release();
}

void HookAFish(Journey& journey) {
    journey.dice.Rig(devserver::Draw::Bite, 1);
    StartAttempt(journey);
    Cast(journey);
    AwaitTheBite(journey);
}

void AwaitTheBite(Journey& journey) {
    journey.WaitFor("a bite",
                    [&] { return journey.Sees("ReelControl/Reel") || journey.Sees("Explainer"); });
    if (journey.Sees("Explainer")) journey.Tap("ExplainerButton");
    journey.WaitUntilGone("Explainer");
    journey.WaitFor("ReelControl/Reel");
}

void WinTheFight(Journey& journey) {
    ReelingPlayer player(journey.GetEngine());
    // Plays as well as asks: WaitFor calls it once before each frame, and that call is the
    // player's move.
    const auto fought = [&player] {
        player.Act();
        return player.IsDone();
    };
    journey.WaitFor("the end of the fight", fought, 90);
    // The fight also ends when the fish is lost, which shows in the strength it has left.
    if (journey.Data().fishing.fishCastHP.Value > 0)
        journey.Fail(fmt::format("{} with {} of its strength left", fishGotAway,
                                 journey.Data().fishing.fishCastHP.Value));
}

void Proceed(Journey& journey) {
    journey.WaitForText("MainButton", "Proceed");
    journey.Tap("MainButton");
}

void WaitUntilAtRest(Journey& journey) {
    journey.WaitFor(startButton);
    // Gives the prompts half a second to turn up; DismissPrompts closes only what already shows.
    journey.RunFor(0.5f);
    DismissPrompts(journey);
}

void DismissPrompts(Journey& journey) {
    if (journey.Sees("ChooseUsername")) {
        journey.Tap("ChooseUsername/Close");
        journey.WaitUntilGone("ChooseUsername");
    }
    if (journey.Sees("ProfileHint")) {
        journey.Tap("ProfileHint/SkipHint");
        journey.WaitUntilGone("ProfileHint");
    }
}

void LandAFish(Journey& journey) {
    HookAFish(journey);
    WinTheFight(journey);
    Proceed(journey);
    WaitUntilAtRest(journey);
}

}  // namespace brinvale
