/*
 * Assembles the catch screen and connects it to the data and events of a fishing session. The
 * holder carries FishCaughtScreen and stays active, while its child, the root, is what is shown
 * and hidden and carries the animations and the animator. Results are received first, then the
 * presented fish starts the entrance, whose clip starts the count; the end of the count sends the
 * currencies flying, and their arrival updates the totals. The animator's states are built from
 * names, so the "show", "skip" and "hide" triggers and "isLegendary" must match what the screen
 * sets.
 */
#include "fishing/result/result_view.h"

#include "economy/flying/flying_3d_manager.h"
#include "engine/animation/animator.h"
#include "fishing/fishing_layout.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "fishing/result/result_effects.h"
#include "fishing/result/result_panels.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/sound_manager.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/fishing/fishing_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

// Runs from an entrance's countAt, so a plain catch counts from 0.7 s to 2.3 s.
constexpr float countSeconds = 1.6f;
constexpr float hideSeconds = 0.25f;

/// How one kind of catch makes its entrance.
struct Entrance {
    // Completes the state names: "Plain" gives "showPlain" and "skipPlain".
    std::string name;
    /// When the count begins; the card comes just before.
    float countAt;
    /// Active throughout.
    std::vector<SceneObject*> trimmings;
    // Added to the show clip only, so a skip does not play them again.
    std::vector<Clip::Event> events;
};

/// What every entrance moves.
struct Moving {
    CanvasGroup& group;
    SceneObject& header;
    SceneObject& card;
    FishCaughtScreenAnimations& animations;
};

// Grows from 0 past full size and settles at 1, 0.4 s after the given time. The last value must
// stay 1, as the skip clip takes 1 for the final pose.
Curve PopAt(float time) {
    return {{time, 0, 0, 6}, {time + 0.25f, 1.08f}, {time + 0.4f, 1}};
}

/// Adds the states "show<name>" and "skip<name>", the second being the last pose of the first.
void AddEntrance(Animator& animator, const Moving& moving, const Entrance& entrance) {
    // The events below outlive this call and the temporary Moving, so they capture the component
    // itself and not the struct.
    FishCaughtScreenAnimations& animations = moving.animations;
    const auto duelSound = [&animations] { animations.PlayNewStarsInDuelSound(); };
    const auto hideDrops = [&animations] { animations.HideWaterDrops(); };

    // The card starts 0.4 s before the count and so has just settled when the figures begin to
    // move: from 0.3 s to 0.7 s for a plain catch, and from 0.8 s to 1.2 s for a legendary one.
    // The drops burst at 0.05 s and live for 1.3 s at most, so they are gone before they are
    // hidden at 1.5 s.
    Clip show{
        .tracks = {{property::Scale(moving.header), PopAt(0.1f)},
                   {property::Scale(moving.card), PopAt(entrance.countAt - 0.4f)}},
        .events = {{0.05f, [&animations] { animations.ShowWaterDrops(); }},
                   {entrance.countAt, [&animations] { animations.StartStarsBarAnimation(); }},
                   {entrance.countAt, duelSound},
                   {1.5f, hideDrops}},
    };
    show.events.insert(show.events.end(), entrance.events.begin(), entrance.events.end());
    // Needs the trimmings to be inactive beforehand, as the clip only ever turns them on.
    for (SceneObject* trimming : entrance.trimmings)
        show.tracks.push_back({property::Active(*trimming), Curve::Constant(1)});

    // A skip can come before the show clip reaches its later events, so hiding the drops and the
    // duel sound are asked for again. The count is left out, since a skip must not start it.
    Clip skip{.tracks = show.tracks, .events = {{0, hideDrops}, {0, duelSound}}};
    // Works because each track is a scale or an active flag that ends at 1. A track with another
    // final value would need its own curve here.
    for (Clip::Track& track : skip.tracks) track.curve = Curve::Constant(1);

    animator.AddState({.name = "show" + entrance.name, .clip = show, .next = "shown"});
    animator.AddState({.name = "skip" + entrance.name, .clip = skip, .next = "shown"});
}

// Puts the whole life of the screen into one animator: closed, an entrance or its skip, shown, and
// hide. Both entrances lead to "shown".
void AddStates(Animator& animator, const Moving& moving, const Entrance& plain,
               const Entrance& legendary) {
    animator.AddState({.name = "closed",
                       .clip = {{{property::Scale(moving.header), Curve::Constant(0)},
                                 {property::Scale(moving.card), Curve::Constant(0)}}}});
    animator.AddState({.name = "shown"});
    AddEntrance(animator, moving, plain);
    AddEntrance(animator, moving, legendary);
    for (const std::string trigger : {"show", "skip"}) {
        // A trigger goes to the plain state first, and moves on to the legendary one when the flag
        // is set. The caller thus fires the same trigger for both kinds of catch, but has to set
        // "isLegendary" as well.
        animator.AddTransition({.to = trigger + plain.name, .trigger = trigger});
        animator.AddTransition({.from = trigger + plain.name,
                                .to = trigger + legendary.name,
                                .boolParameter = "isLegendary"});
    }

    const Curve away{{0, 1}, {hideSeconds, 0}};
    // Fades the group's alpha instead of scaling the panels, so everything under the root goes
    // together.
    animator.AddState({
        .name = "hide",
        .clip = {{{property::Of(moving.group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha), away}}},
        .trigger = "hide",
    });
}

// Inactive until the legendary entrance, whose activation starts both effects, as they play on
// enable.
SceneObject& BuildFireworks(SceneObject& screen) {
    SceneObject& fireworks = screen.AddChild("Fireworks", Placement::Fill());
    fireworks.SetActive(false);
    result_effects::Sparkles(fireworks, {520, 760}, 16);
    result_effects::Confetti(fireworks);
    return fireworks;
}

// Beside the place of Proceed, so that a double tap does not dismiss the catch unseen.
ui::ButtonWidget BuildSkipButton(SceneObject& screen) {
    constexpr Vector2 size = theme::fishing::skipButton;
    // The height follows the main button's position, so the two stay side by side if the layout
    // moves it.
    const Vector2 offset{-theme::margin, fishing_layout::mainButton.position.y - size.y / 2};
    return ui::TextButton(screen, "Skip", theme::blue, DictionaryKeys::player_profile_toturial_SKIP,
                          Placement::At(anchors::bottomRight, size, offset));
}

// The screen listens from the holder, so it still receives results while the root is inactive. The
// arrival handlers look at the root because being subscribed says nothing about being open.
void Wire(FishCaughtScreen& screen, SceneObject& root, Flying3dManager& flying,
          const FishingNeeds& data, FishingSession& session) {
    Listen(data.fishing.fishCatchResultsReceivedEvent, screen,
           &FishCaughtScreen::SetReceivedValues);
    Listen(session.onFishPresented, screen, &FishCaughtScreen::StartAnimation);
    Listen(session.fishCaughtAnimationsEndedEvent, screen, &FishCaughtScreen::FlyingCurrencies);
    Listen(data.fishing.onProceedButtonPressed, screen, &FishCaughtScreen::ProceedButtonPressed);

    // Tokens that fly while the screen is closed are another's, and its totals are out of date.
    flying.onArrived[Currencies::Star].Add(screen, [&screen, &root] {
        if (root.IsActive()) screen.ApplyStarsChange();
    });
    flying.onArrived[Currencies::LegendaryPearl].Add(screen, [&screen, &root] {
        if (root.IsActive()) screen.ApplyPearlsChange();
    });
}

}  // namespace

CatchResult BuildCatchResult(SceneObject& canvas, Flying3dManager& flying, const FishingNeeds& data,
                             FishingSession& session, RedRibbonAppearance ribbon) {
    const FishingData& caught = data.fishing;
    SceneObject& holder = canvas.AddChild("CatchResult", Placement::Fill());
    SceneObject& root = holder.AddChild("FishCaughtScreen", Placement::Fill());
    // Switched off before anything is added, so that effects and components which start on
    // activation wait for the first catch.
    root.SetActive(false);

    // Added before the panels, so it lies behind them; the water drops are added after the skip
    // button and pass in front.
    SceneObject& fireworks = BuildFireworks(root);
    const CatchHeader header = BuildCatchHeader(root, data.account.playerSettings);
    const CatchCard card = BuildCatchCard(root, flying);
    const auto skip = BuildSkipButton(root);

    // Has to exist before the states are added, since the events in their clips call it.
    auto& animations = root.Add<FishCaughtScreenAnimations>({
        .animationTime = countSeconds,
        .redRibbonAppearanceMode = ribbon,
        .fishWeight = caught.fishCaughtWeight,
        .starsRecord = caught.fishCaughtStarsLastRecord,
        .starsNew = caught.fishCaughtStars,
        .weightIncremental = header.weight,
        .starsBar = card.bar,
        .newStarsCountText = card.starCount,
        .additionalStarsText = card.gain,
        .newRibbonAnimator = card.ribbon,
        .starIconAnimator = card.starIcon,
        .waterDrops = result_effects::WaterDrops(root),
        .currentLanguage = data.foundation.language,
        .fishCaughtAnimationsEndedEvent = session.fishCaughtAnimationsEndedEvent,
        .notifyDuelTopManagerNewStars = session.notifyDuelTopManagerNewStars,
    });
    AddStates(root.Add<Animator>(),
              {root.Add<CanvasGroup>(), header.object, card.object, animations},
              {.name = "Plain", .countAt = 0.7f},
              {.name = "Legendary",
               .countAt = 1.2f,
               .trimmings = {&header.legendaryBatch, &card.pearlFound, &fireworks},
               .events = {{0, [] { PlaySfx(SfxKeys::sfx_010_legendary); }}}});

    auto& screen = holder.Add<FishCaughtScreen>({
        .look = {.fishCaughtScreen = root,
                 .fishNameText = header.name,
                 .inTankBtn = card.inTank,
                 .releasedFish = card.released,
                 .skipButton = skip.object,
                 .flying3dManager = flying,
                 .language = data.foundation.language},
        .caught = {.fishNameSlug = caught.fishCaughtName,
                   .isLegendary = caught.fishCaughtIsLegendary,
                   .fishInTank = caught.fishCaughtInTank},
        .counters = {.playerStars = data.currencies.playerStars,
                     .playerStarsAfterCatch = caught.fishCatchStatsStars,
                     .playerLocationStars = data.worldmap.playerLocationStars,
                     .playerLocationStarsAfterCatch = caught.fishCatchLocationStars,
                     .playerPearls = data.currencies.playerPearls,
                     .playerPearlsAfterCatch = caught.fishCatchStatsPearls},
        .reads = {.fishingGameStatusReference = data.foundation.fishingGameStatus,
                  .place = session.place},
        .raises = {.onTapToContinue = session.onTapToContinue,
                   .showProceedBtnAfterFlyingCurrencies =
                       session.showProceedBtnAfterFlyingCurrencies},
    });

    skip.onClick.Add(screen, &FishCaughtScreen::Skip);
    // A last record of 0 stars marks a species as new; with a record of 3 the tag is hidden. It is
    // read when the fish is presented, so the results must be in by then.
    Listen(session.onFishPresented, holder, [&tag = header.newSpecies, &caught] {
        tag.SetActive(caught.fishCaughtStarsLastRecord.Value == 0);
    });
    Wire(screen, root, flying, data, session);
    return {screen, card.duel};
}

}  // namespace brinvale
