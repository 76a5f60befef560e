/*
 * Plays fishing attempts from the start button through the cast to a catch or an empty hook, on a
 * good, slow or broken connection. The dice are rigged before the attempt starts, so the outcome
 * is fixed by the time the server draws. What the client sent, what it shows and what the server's
 * player holds are then compared. The screen has to come to rest before the counters are compared,
 * since they may still be moving until then.
 */
#include <gmock/gmock.h>

#include "driver/angling.h"
#include "driver/journey.h"
#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "model/game_data.h"

namespace brinvale {
namespace {

using devserver::Draw;
using testing::HasSubstr;

// A bite draw of 0 spends a bait and brings no fish. It returns right after the cast, so the
// caller can still look at the praise before the result appears.
void CastInVain(Journey& journey, Timing timing) {
    journey.dice.Rig(Draw::Bite, 0);
    StartAttempt(journey);
    Cast(journey, timing);
}

// Searches from the newest message back, so earlier casts do not count. A cast must already have
// been sent, because the result of the search is dereferenced at once.
std::string LastCast(const Journey& journey) {
    const auto& sent = journey.network.messages;
    return *std::find_if(sent.rbegin(), sent.rend(), [](const std::string& message) {
        return message.find("fish_cast") != message.npos;
    });
}

TEST(Casting, ANewPlayersFirstCatchGoesThroughTheExplainerAndTheSecondDoesNot) {
    Journey journey;
    journey.Start();
    journey.dice.Rig(Draw::Bite, 1);
    StartAttempt(journey);
    Cast(journey);
    journey.WaitFor("Waiting");
    journey.RunFor(0.8f);
    journey.Picture("waiting_for_a_bite");

    journey.WaitFor("Explainer");
    journey.RunFor(15);
    EXPECT_FALSE(journey.Sees("ReelControl/Reel")) << "the fish waits for a slow reader";
    journey.Tap("ExplainerButton");
    journey.WaitForText("BiteResult", "Fish on!");
    WinTheFight(journey);
    Proceed(journey);
    WaitUntilAtRest(journey);
    EXPECT_GT(journey.Player().Count("stars"), 0);
    journey.ExpectCountersMatchServer();

    journey.dice.Rig(Draw::Bite, 1);
    StartAttempt(journey);
    // No explainer is tapped away this time: the fight follows the cast directly, so a second
    // explainer would stop the test here.
    Cast(journey, Timing::Plain);
    WinTheFight(journey);
    Proceed(journey);
    WaitUntilAtRest(journey);
    EXPECT_EQ(journey.Player().fishCaught, 2);
    // The device keeps a count of its own beside the server's, and both must reach 2.
    EXPECT_EQ(journey.device.preferences.GetInt("analytics_fish_caught_counter"), 2);
    EXPECT_EQ(journey.Data().town.buildings.GetCurrentLevelOf(BuildingsEnum::home), 1);
    journey.ExpectCountersMatchServer();
}

TEST(Casting, ASlowServerOnlyMakesTheAttemptLonger) {
    Journey journey;
    journey.Start();
    // Slowed only after the start, so that the delay falls on the attempt itself.
    journey.network.delay = 3;
    LandAFish(journey);
    journey.ExpectCountersMatchServer();
    EXPECT_TRUE(journey.CanTap("Start"));
}

TEST(Casting, AnAttemptOutlastsAConnectionLostAtEitherRequest) {
    Journey journey;
    journey.Start();
    journey.dice.Rig(Draw::Bite, 1);
    StartAttempt(journey);
    Cast(journey);
    // Rigged once more, so that a cast repeated after the cut would bring a fish too.
    journey.dice.Rig(Draw::Bite, 1);
    journey.network.CutConnections();
    journey.Tap("ExplainerButton");

    // The long delay keeps the request at the end of the fight unanswered until the second cut.
    // The short one afterwards lets the repeated request through quickly.
    journey.network.delay = 4;
    WinTheFight(journey);
    journey.network.delay = 0.05;
    journey.network.CutConnections();
    Proceed(journey);
    WaitUntilAtRest(journey);
    journey.ExpectCountersMatchServer();
}

TEST(Casting, OutOfBaitStartLeadsToTheBaitListAndWorksAgainWithAnother) {
    Journey journey({.arrange = [](devserver::Player& player) {
        player.owned["bait_location_belize"] = 1;
        player.owned["bait_megalops_atlanticus"] = 2;
    }});
    journey.Start();
    CastInVain(journey, Timing::Plain);
    journey.WaitForText("BiteResult", "No bite");

    // The only local bait went with the failed cast, so the button now opens a dialog instead of
    // an attempt.
    journey.Tap("Start");
    journey.WaitForText("SimpleDialog", "No Bait");
    journey.Reach("SimpleDialog/Yes");
    journey.Picture("out_of_bait");
    journey.Tap("SimpleDialog/Yes");
    journey.Tap("BaitSelection/bait_megalops_atlanticus");
    journey.Tap("ConfirmBait");

    LandAFish(journey);
    EXPECT_EQ(journey.Player().Count("bait_megalops_atlanticus"), 1);
    // One failed cast and one landed fish make two; the refused start sent nothing.
    EXPECT_EQ(journey.network.Count("fish_cast"), 2);
    journey.ExpectCountersMatchServer();
}

/// How far from the marker the float came down, on the water.
float Miss(Journey& journey) {
    const Vector3 landed = journey.WaitFor("WaterSplash").Position();
    const Vector3 aimed = journey.WaitFor("AimMarker").Position();
    // Height is left out: a splash and a marker with the same x and z give 0 even if one lies
    // higher.
    return glm::distance(Vector2(landed.x, landed.z), Vector2(aimed.x, aimed.z));
}

TEST(Casting, TimingEarnsItsBonusAndItsAimAndNoBiteLeadsBackToStart) {
    Journey journey;
    journey.Start();
    // The better the timing, the higher the bonus and the closer the float lands: 10 at distance
    // 0, 5 at 0.8 and 0 at 2.4.
    const struct {
        Timing timing;
        std::string bonus;
        std::string praise;
        float miss;
    } casts[] = {{Timing::Perfect, "10", "Perfect! +10% chance of a bigger fish", 0},
                 {Timing::Nice, "5", "Nice! +5% chance of a bigger fish", 0.8f},
                 {Timing::Plain, "0", "", 2.4f}};

    for (const auto& cast : casts) {
        CastInVain(journey, cast.timing);
        journey.RunFor(0.4f);
        journey.Picture("cast_bonus_" + cast.bonus);
        // The bonus travels as quoted text, and matching both quotes keeps an expected 0 from
        // being found in a 10.
        EXPECT_THAT(LastCast(journey), HasSubstr(R"("big_fish_bonus":")" + cast.bonus + '"'));
        // A plain cast shows no praise, so the text is read only when the label is there;
        // otherwise empty is compared with empty.
        EXPECT_EQ(journey.Sees("CastBonus") ? journey.Text("CastBonus") : "", cast.praise);

        journey.WaitForText("BiteResult", "No bite");
        EXPECT_NEAR(Miss(journey), cast.miss, 1e-3f) << cast.bonus;
        journey.RunFor(0.3f);
        journey.Picture("no_bite");
        WaitUntilAtRest(journey);
        journey.ExpectCountersMatchServer();
    }
    EXPECT_EQ(journey.network.Count("fish_cast"), 3);
    // Without a bite there is no catch to report, however good the timing was.
    EXPECT_EQ(journey.network.Count("fish_catch"), 0);
}

TEST(Casting, TheMarkerAndTheTargetZoneFollowTheAim) {
    Journey journey;
    journey.Start();
    journey.RunFor(1);
    journey.Picture("fishing_at_rest");
    const Vector2 screen = journey.device.screenSize;

    // Beyond the water's edge the marker stops short, and the ring with it.
    journey.Press(screen * Vector2(0.5f, 0.45f));
    journey.DragTo(screen * Vector2(0.01f, 0.5f));
    journey.Release();
    journey.RunFor(0.3f);
    journey.Picture("aim_at_the_edge");
    const Vector3 marker = journey.WaitFor("AimMarker").Position();
    // The marker lies in the world and the ring on the screen, so the marker is projected through
    // the camera before the two are compared, with a tolerance of 2.
    const Vector2 under(Camera::Main(journey.GetEngine())->WorldToScreenPoint(marker));
    const Vector2 ring = journey.WaitFor("AimPointer/Target").Frame().WorldRect().Center();
    EXPECT_NEAR(glm::distance(ring, under), 0, 2);

    journey.Press(screen * Vector2(0.5f, 0.45f));
    journey.DragTo(screen * Vector2(0.25f, 0.48f));
    journey.Release();
    EXPECT_LT(journey.WaitFor("AimMarker").Position().x, -1);

    StartAttempt(journey);
    journey.RunFor(0.6f);
    journey.Picture("cast_gauge");
    // The aim set before the start carries over: with the marker off to the left, the zone on the
    // gauge is turned away from zero.
    EXPECT_GT(journey.WaitFor("TargetZone").LocalEulerAngles().z, 5);
}

}  // namespace
}  // namespace brinvale
