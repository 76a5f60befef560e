/*
 * Builds the fight's scene objects and joins their components through events and shared variables.
 * A bite brings in the reel control, and the start of the minigame sets the reel, the hit points
 * and their bar going together. From then on the gauge's pointer and FishHp are linked by the
 * hPrestore variable in FightState, not by direct calls. A catch or an escape stops the reel, the
 * hit points and the bar alike. The escape becomes visible to the caller through the returned
 * event, once its dialog has closed.
 */
#include "fishing/fight/fight_view.h"

#include "engine/core/engine.h"
#include "engine/device/shell.h"
#include "fishing/fight/appearance.h"
#include "fishing/fight/fish_escape.h"
#include "fishing/fight/fish_hp.h"
#include "fishing/fight/gradient_bar.h"
#include "fishing/fight/gradient_bar_pointer.h"
#include "fishing/fight/logger.h"
#include "fishing/fight/reel_control_view.h"
#include "fishing/fight/reel_cues.h"
#include "fishing/fight/reel_fish_in.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/sound/audio_source_control.h"
#include "foundations/sound/sound_manager.h"
#include "model/account/account_data.h"
#include "model/fishing/fishing_data.h"
#include "model/town/town_data.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

/// The gauge's centre; the hit points stand above it and the warning below.
constexpr Vector2 gaugeAnchor{0.5f, 0.77f};
constexpr theme::Surface alarmGlow{"fight/alarm", Insets::All(126)};

/// What the fight's components tell only one another.
struct FightState : Component {
    // A rate per second, added to the fish's hit points: a negative value tires the fish. The
    // pointer and the reel cues share it with FishHp.
    FloatVariable hPrestore;
    TensionBarSectionVariable section;
    GameEvent onFishScaped;
};

Fish_Hp_Bar& BuildHitPoints(SceneObject& parent, const FishingNeeds& data,
                            FishingSession& session) {
    SceneObject& row =
        parent.AddChild("FishStatus", Placement::Around(gaugeAnchor, {940, 80}, {24, 205}));
    const auto bar = HitPointBar(row, Placement::Fill({.right = 270}));
    const auto stars = ui::Counter(row, "FishStars", "icons/stars", Placement::Right(240));
    stars.text.SetFontSize(theme::fishing::fishStarsSize);
    // The star count is written when a fight starts; a change of the variable during the fight
    // does not reach the label.
    Listen(session.reelMinigameStartedEvent, row,
           [data, stars] { stars.text.SetText(std::to_string(data.fishing.fishCastStars.Value)); });
    // The trigger names given to AddAppearance have to match those that Fish_Hp_Bar sets, since
    // its defaults are "show" and "hide".
    return row.Add<Fish_Hp_Bar>({
        .fishHp = data.fishing.fishCastHP,
        .fishHp_normalized = session.fishHp_normalized,
        .hpValue = bar.label,
        .fill = bar.fill,
        .anim = AddAppearance(row, {"fadeIn", "fadeOut"}),
        .currentLanguage = data.foundation.language,
    });
}

struct WarningView {
    Animator& animator;
    Text& text;
};

/// A red glow behind the gauge and a banner under it, both throbbing.
WarningView BuildWarning(SceneObject& gaugeContainer) {
    // Fills the gauge's container, so the glow and the banner are placed relative to the gauge.
    // AddAppearance keeps both unseen until "activate" is triggered.
    SceneObject& warning = gaugeContainer.AddChild("TensionWarning", Placement::Fill());
    // The negative inset lets the glow reach 115 units beyond the container on its four sides.
    SceneObject& glow = ui::Panel(warning, "Glow", alarmGlow, Placement::Fill(Insets::All(-115)));
    ui::Pulse(glow, 0.1f, 0.4f);

    SceneObject& banner =
        ui::Panel(warning, "Banner", theme::pill,
                  Placement::Around(anchors::bottom, {720, 124}, {20, -124}), theme::navy);
    // Set 7 units inside the navy pill, which leaves a navy rim around the red.
    ui::Panel(banner, "Face", theme::fill, Placement::Fill(Insets::All(7)), theme::red.color);
    ui::Pulse(banner, 0.06f, 0.4f);
    ui::Icon(banner, "icons/warning", Placement::Around(anchors::left, {150, 150}, {24, 8}));
    Text& text = ui::Label(banner, "", theme::fishing::warning, Placement::Fill({110, 6, 40, 18}));
    return {AddAppearance(warning, {"activate", "deactivate"}), text};
}

/// The gauge trembles more and more as the pointer nears an end.
void AddTremble(SceneObject& gauge, const FloatVariable& pointerPosition) {
    constexpr float period = 0.09f;
    const auto tremble = [&gauge, &pointerPosition](float time) {
        // Taking the absolute value makes both ends behave alike. The strain is 0 at 0.6 and 1 at
        // 0.95, so a pointer at 0.775 or -0.775 gives 0.5 and a swing of 3.5 units each way.
        const float strain = InverseLerp(0.6f, 0.95f, std::abs(pointerPosition.Value));
        gauge.Frame().SetAnchoredPosition({0, 7 * strain * std::sin(2 * pi * time / period)});
    };
    // The clip lasts exactly one period of the sine, so it loops without a jump. It holds
    // references to the gauge and the pointer position, which must both outlive the animator.
    gauge.Add<Animator>().AddState(
        {.name = "tremble", .clip = {.sample = tremble, .length = period, .loop = true}});
}

GradientBarPointer& AddMinigame(SceneObject& pointer, const FishingNeeds& data,
                                FishingSession& session, FightState& state, const Cursor& cursor,
                                FishEscape& escape) {
    // The minigame sits on the pointer object itself, next to its own audio source and logger. The
    // cursor is its input; the pointer position, hPrestore and the section are variables it shares
    // with the gauge, the cues and the hit points.
    return pointer.Add<GradientBarPointer>({
        .cursor = cursor,
        .stars = data.fishing.fishCastStars,
        .equipment = data.town.playerEquipment,
        .place = session.place,
        .fishCastSBoosterSpeedResult = data.fishing.castResultBoosterSpeed,
        .normalizedTensionBarPointerPosition = session.normalizedTensionBarPointerPosition,
        .hPrestore = state.hPrestore,
        .sectionVariable = state.section,
        .sourceControl = pointer.Add<AudioSourceControl>(),
        .logger = pointer.Add<Logger>({data.fishing.joystickLog}),
        .escape = escape,
    });
}

ReelFishIn& BuildReelAndGauge(SceneObject& fight, const FishingNeeds& data, FishingSession& session,
                              FightState& state) {
    // Built first because both the reel control and the minigame need it: the one reports a
    // control left alone, the other a pointer at its limit.
    auto& escape = fight.Add<FishEscape>({
        .simpleDialogData = data.foundation.simpleDialogData,
        .locationList = data.worldmap.locationsListScriptable,
        .fishEscapedSimpleDialogShown = session.fishEscapedSimpleDialogShown,
        .fishScapedEvent = session.fishScapedEvent,
        .onExplainerMustOpen = &session.onEscapeExplainerMustOpen,
    });
    const ReelControlView control = BuildReelControl(fight, session, escape);

    SceneObject& container =
        fight.AddChild("TensionGauge", Placement::Around(gaugeAnchor, GaugeWidget::size));
    // The gauge starts inactive, and the warning with it, as its child.
    container.SetActive(false);
    // Added before the gauge so that the glow is drawn behind it.
    const WarningView warning = BuildWarning(container);
    const GaugeWidget gauge = TensionGauge(container, data.fishing.fishCastStars);
    // The lamp in the pointer's head gets the section variable that the cues and ReelFishIn are
    // also given, so the three go by one value.
    gauge.lamp.Object().Add<ShowCurrentSection>(state.section);
    AddTremble(gauge.bar.Object(), session.normalizedTensionBarPointerPosition);

    auto& minigame = AddMinigame(gauge.pointer, data, session, state, control.cursor, escape);
    // The event comes from Cursor::BeginDrag, so JoystickMove runs when a drag begins, not on each
    // movement of the finger.
    Listen(session.playerTouchedJoystick, minigame, &GradientBarPointer::JoystickMove);
    control.crank.Add<ReelCues>({
        .minigame = minigame,
        .hPrestore = state.hPrestore,
        .pointerPosition = session.normalizedTensionBarPointerPosition,
        .section = state.section,
        .crank = control.crank,
        .upArrow = control.upArrow,
        .downArrow = control.downArrow,
        .hint = control.hint,
    });

    // The empty Appearance keeps the default triggers "show" and "hide". The warning has an
    // animator and triggers of its own, so it can come and go while the gauge stays.
    return fight.Add<ReelFishIn>({
        .joystick = control.joystick,
        .gradientBarAnimator = AddAppearance(container, {}),
        .gradientBar = gauge.bar,
        .gradientBarPointer = minigame,
        .fishStars = data.fishing.fishCastStars,
        .currentTBSection = state.section,
        .normalizedGradientPointerPosition = session.normalizedTensionBarPointerPosition,
        .tensionBarIndicatorAnimator = warning.animator,
        .lineTensionIndicatorText = warning.text,
        .languageLoaded = data.foundation.language,
    });
}

}  // namespace

FightView BuildFight(SceneObject& canvas, const FishingNeeds& data, FishingSession& session) {
    SceneObject& fight = canvas.AddChild("Fight", Placement::Fill());
    // Lives on the fight object because the components below keep references to its variables and
    // event.
    auto& state = fight.Add<FightState>();
    auto& reelIn = BuildReelAndGauge(fight, data, session, state);
    auto& hpBar = BuildHitPoints(fight, data, session);
    // FishHp subtracts the variation, hence the minus sign. With hPrestore at -5 and a frame of
    // 0.02 s the variation is 0.1; the point a second that the fish regains adds 0.02, so it loses
    // 0.08 in that frame.
    auto& fishHp = fight.Add<FishHp>({
        .fishHp = data.fishing.fishCastHP,
        .fishHp_normalized = session.fishHp_normalized,
        .fishHp_variation = [&state](float seconds) { return -state.hPrestore.Value * seconds; },
        .onFishCatched = data.fishing.onFishCatched,
        .onFishScaped = state.onFishScaped,
    });
    // The vibration setting is checked on each jolt, not once when the fight is built.
    const auto jolt = [data, &shell = fight.GetEngine().device.shell] {
        if (data.account.playerSettings.Vibration) shell.Vibrate(Haptic::HeavyImpact);
    };

    Listen(session.biteEvent, reelIn, &ReelFishIn::ShowJoystick);
    Listen(session.reelMinigameStartedEvent, reelIn, &ReelFishIn::StartMinigame);
    Listen(session.reelMinigameStartedEvent, fishHp, &FishHp::StartBattle);
    // FadeIn puts the normalized hit points on the bar at once, and StartBattle, registered before
    // it, is what sets them.
    Listen(session.reelMinigameStartedEvent, hpBar, &Fish_Hp_Bar::FadeIn);
    reelIn.onWarning.Add(fight, jolt);
    // The pointer's loop of creaks begins only after the length of one.
    reelIn.onWarning.Add(fight, [] { PlaySfx(SfxKeys::sfx_019_line_tension); });

    // An escape ends the fight at once, so that the fish cannot be landed behind the dialog.
    for (GameEvent* end : {&data.fishing.onFishCatched, &session.fishEscapedSimpleDialogShown}) {
        // An escape can come before the minigame has started, when the first-movement countdown
        // runs out. EndBattle then merely clears a flag that is already clear, and FadeOut returns
        // early.
        Listen(*end, fishHp, &FishHp::EndBattle);
        Listen(*end, reelIn, &ReelFishIn::GameCanceled);
        Listen(*end, hpBar, &Fish_Hp_Bar::FadeOut);
    }
    Listen(session.fishEscapedSimpleDialogShown, fight, jolt);
    // Raised when the escape dialog closes. FishHp passes it on as onFishScaped, so the caller
    // hears of the escape later than the listeners above, which react as soon as the fish is gone.
    Listen(session.fishScapedEvent, fishHp, &FishHp::FishScaped);
    // The next fish must not arrive already tired.
    Listen(session.onAttemptEnded, fight, [&session] { session.fishHp_normalized.SetValue(1); });
    // The event belongs to FightState, so the reference is good for as long as the fight object
    // exists.
    return {state.onFishScaped};
}

}  // namespace brinvale
