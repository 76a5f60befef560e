/*
 * Builds the elements of a cast and joins them through the session's events. Start and Cast drive
 * the gauge; its result brings up the praise, and the server's reply starts the wait. The end of
 * the wait clip raises a bite or no bite, which the last label announces. Apart from the gauge's
 * direct call to send the cast, the three groups don't know each other: they meet only in the
 * events and in the variables of the session and the fishing data.
 */
#include "fishing/cast/cast_view.h"

#include "fishing/cast/cast_bonus.h"
#include "fishing/cast/start_cast_minigame_bar.h"
#include "fishing/cast/waiting_for_a_bait.h"
#include "fishing/fishing_layout.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "fishing/flow/start_cast_messages.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/account/account_data.h"
#include "model/fishing/fishing_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

// The dial, the zone and the needle are all drawn around one hub, behind the main button.
constexpr float dialRadius = 440;

// Every part is as tall as the dial's radius and has its bottom on the hub; only the widths
// differ.
Placement OnHub(float width, Vector2 hub = {0, 0}) {
    return Placement::At(anchors::bottom, {width, dialRadius}, hub);
}

SceneObject& DialPart(SceneObject& gauge, const char* name, const char* sprite, float width) {
    SceneObject& part = ui::Icon(gauge, sprite, OnHub(width)).Object();
    part.name = name;
    return part;
}

/// Makes an element unseen until a clip writes the opacity that this returns.
Property Faded(SceneObject& element) {
    // The group lets touches through, since these elements lie over or near the main button and
    // keep their place even while unseen.
    auto& group = element.Add<CanvasGroup>({.alpha = 0, .blocksTouches = false});
    return property::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Animator& AnimateGauge(SceneObject& gauge) {
    const Property alpha = Faded(gauge);
    const Property scale = property::Scale(gauge);
    auto& animator = gauge.Add<Animator>();
    animator.AddState({.name = "hidden"});
    // Nothing shows for the first 0.2 seconds. The gauge then grows from half its size to slightly
    // more than full, and settles at 0.6 seconds.
    animator.AddState({.name = "shown",
                       .clip = {{{alpha, {{0.2f, 0}, {0.4f, 1}}},
                                 {scale, {{0.2f, 0.5f, 0, 3}, {0.45f, 1.04f}, {0.6f, 1}}}}},
                       .trigger = "show"});
    // It lingers, so that the player sees where the needle stopped.
    animator.AddState(
        {.name = "stopped",
         .clip = {{{alpha, {{0.5f, 1}, {0.7f, 0}}},
                   {scale, {{0, 1}, {0.08f, 1.06f}, {0.2f, 1}, {0.5f, 1}, {0.7f, 0.6f}}}}},
         .trigger = "stop"});
    return animator;
}

void BuildGauge(SceneObject& canvas, const FishingNeeds& data, FishingSession& session,
                CastIndicator::SendCast sendCast) {
    // The gauge's hub is the position of the main button, which the player presses to stop the
    // needle.
    SceneObject& gauge =
        canvas.AddChild("CastGauge", OnHub(800, fishing_layout::mainButton.position));
    DialPart(gauge, "Dial", "fishing/cast_dial", 800);
    SceneObject& zone = DialPart(gauge, "TargetZone", "fishing/cast_zone", 240);
    // The needle covers 104 degrees, from 52 to -52, in 0.95 to 1.25 seconds. The zone's centre
    // stays within 36 degrees of upright and the zone reaches 15 to each side, so its outer edge
    // comes to 51 at most and the needle can always cross the whole of it. Keep that sum below 52
    // when changing any of the three.
    auto& indicator =
        DialPart(gauge, "Needle", "fishing/cast_needle", 80)
            .Add<CastIndicator>({
                .needle = {.swingCurve = {{0, 0, 0.6f, 0.6f}, {1, 1, 0.6f, 0.6f}},
                           .timeLowerRandomLimit = 0.95f,
                           .timeUpperRandomLimit = 1.25f,
                           .lowerMovementLimit = 52,
                           .upperMovementLimit = -52},
                .zone = {.blueZone = zone,
                         .blueZoneLeftLimitPosition = 36,
                         .blueZoneRightLimitPosition = -36,
                         .blueZoneCenterOffset = 15,
                         .perfectTolerance = 4},
                .reads = {.pointer2DPosition = session.pointer2DPosition,
                          .settings = data.account.playerSettings,
                          .boostersData = data.fishing.playerBoosters,
                          .place = session.place},
                .results = {.throwInDeviation = session.throwInDeviation,
                            .extraChanceOnBiggerFish = session.extraChanceOnBiggerFish,
                            .castMinigameResultsReadyEvent = session.castMinigameResultsReadyEvent,
                            .sendCast = std::move(sendCast)},
            });

    auto& bar = gauge.Add<StartCastMinigameBar>({indicator, AnimateGauge(gauge)});
    // Both buttons go to the bar and not to the indicator, so that the needle and the gauge's
    // clips start and stop together.
    Listen(session.startCastButtonPressed, bar, &StartCastMinigameBar::ShowBar);
    Listen(session.castButtonPressed, bar, &StartCastMinigameBar::StopIndicatorAndHideBar);
}

Animator& AnimatePraise(SceneObject& praise) {
    // Both praise clips share this fade, so either way the text is gone after 1.9 seconds.
    const Clip::Track fade{Faded(praise), {{0, 0}, {0.1f, 1}, {1.6f, 1}, {1.9f, 0}}};
    const Property scale = property::Scale(praise);
    const Property tilt = property::EulerAngle(praise, property::Z);
    auto& animator = praise.Add<Animator>();
    animator.AddState({.name = "hidden"});
    // The constant tilt clears the 3 degrees on which "stamped" ends; without it a pop that
    // follows a stamp could stay crooked.
    animator.AddState(
        {.name = "popped",
         .clip = {{fade,
                   {scale, {{0, 0.2f, 0, 8}, {0.2f, 1.18f}, {0.35f, 1}, {1.9f, 1.06f}}},
                   {tilt, Curve::Constant(0)}}},
         .trigger = "show1"});
    // The text drops from 2.2 times its size and straightens from 18 degrees to 3, both within
    // 0.18 seconds, like a stamp coming down.
    animator.AddState({.name = "stamped",
                       .clip = {{fade,
                                 {scale, {{0, 2.2f}, {0.18f, 0.94f}, {0.3f, 1}, {1.9f, 1.06f}}},
                                 {tilt, {{0, 18}, {0.18f, 3}}}}},
                       .trigger = "show2"});
    return animator;
}

// One second long, and stretched to the server's delay.
Clip WaitClip(SceneObject& waiting, CastBonus& bonus) {
    // The times are shares of the wait. With a delay of 3 the clip lasts 2.5 seconds, so the text
    // begins to appear after 0.875 seconds, which leaves the praise some time alone. The event on
    // the last key is what ends the wait: without it neither a bite nor its absence would be
    // raised.
    return {.tracks = {{Faded(waiting), {{0.35f, 0}, {0.45f, 1}, {0.96f, 1}, {1, 0}}}},
            .events = {{1, [&bonus] { bonus.DelayEnded(); }}}};
}

void BuildBonusAndWait(SceneObject& canvas, const FishingNeeds& data, FishingSession& session) {
    SceneObject& praise =
        canvas.AddChild("CastBonus", Placement::Around({0.5f, 0.82f}, {1040, 280}));
    Text& bonusText = ui::Label(praise, "", theme::fishing::praise, Placement::Top(200));
    Text& chanceText = ui::Label(praise, "", theme::fishing::callout, Placement::Bottom(80));

    // The waiting text takes the main button's place on the screen.
    SceneObject& waiting = canvas.AddChild("Waiting", fishing_layout::mainButton);
    SceneObject& plate = ui::Panel(waiting, "Plate", theme::track, ui::Sized(760, 126));
    ui::Label(plate, DictionaryKeys::waiting_for_a_bait_lbl, theme::buttonText,
              Placement::Fill(Insets::Symmetric(50, 0)));
    ui::Pulse(plate, 0.03f);
    // The animator is made first and gets its states only further down: CastBonus needs a
    // reference to it, and the wait clip in turn needs the CastBonus.
    auto& waitAnim = waiting.Add<Animator>();

    auto& bonus = praise.Add<CastBonus>({
        .anim = AnimatePraise(praise),
        .waitAnim = waitAnim,
        .animType = ShowBonusAnimation::Random,
        .bonusText = bonusText,
        .chancesOnBigFishText = chanceText,
        .languageDictionary = data.foundation.language,
        .chanceOnBiggerFish = session.extraChanceOnBiggerFish,
        .delay = data.fishing.fishCastDelay,
        .biteOrNot = data.fishing.fishCastBite,
        .fishList = data.worldmap.locationFishList,
        .locationList = data.worldmap.locationsListScriptable,
        .delayFinishedEvent = session.delayFinishedEvent,
        .biteEvent = session.biteEvent,
        .noBiteEvent = session.noBiteEvent,
        .onExplainerMustOpen = &session.onFirstBiteExplainerMustOpen,
    });
    waitAnim.AddState({.name = "hidden"});
    // The speed parameter is the one that ShowDelay sets just before it fires this trigger, so
    // both names must match those in CastBonus.
    waitAnim.AddState({.name = "waiting",
                       .clip = WaitClip(waiting, bonus),
                       .trigger = "wait_for_a_bait",
                       .speedParameter = "waiting_speed"});

    // The praise starts with the gauge's result and the wait with the server's reply, so the two
    // can overlap. That is why each has an animator of its own.
    Listen(session.castMinigameResultsReadyEvent, bonus, &CastBonus::Show);
    Listen(data.fishing.fishCastResultsReceivedEvent, bonus, &CastBonus::ShowDelay);
}

void BuildBiteResult(SceneObject& canvas, const FishingNeeds& data, FishingSession& session) {
    const auto line = ui::FlyUpLabel(canvas, "BiteResult", theme::shout.OneLine(),
                                     Placement::Around({0.5f, 0.58f}, {1000, 150}));
    SceneObject& object = line.text.Object();
    // The message component goes on the label's own object and plays the label's fly-up
    // animations.
    auto& result = object.Add<WaitingForABait>({
        .bite = data.fishing.fishCastBite,
        .message = object.Add<StartCastMessages>({line.text, line.animations}),
        .langDefinition = data.foundation.language,
        .settings = data.account.playerSettings,
    });
    // One handler serves both events, because it reads from the cast's data whether there was a
    // bite.
    Listen(session.biteEvent, result, &WaitingForABait::ShowBaitResults);
    Listen(session.noBiteEvent, result, &WaitingForABait::ShowBaitResults);
}

}  // namespace

void BuildCast(SceneObject& canvas, const FishingNeeds& data, FishingSession& session,
               CastIndicator::SendCast sendCast) {
    // Only the gauge sends the cast, so the callback is moved into it and must not be used after
    // this line.
    BuildGauge(canvas, data, session, std::move(sendCast));
    BuildBonusAndWait(canvas, data, session);
    BuildBiteResult(canvas, data, session);
}

}  // namespace brinvale
