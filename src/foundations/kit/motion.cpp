/*
 * Gives elements their motion by filling Animators with states written in code. Animate pairs an
 * Animator with a UIAnimations: triggers start the states, and events in the clips call back into
 * the UIAnimations when a motion begins or ends. Spin and Pulse loop a single track without one,
 * and Cover does the same kind of wiring for ScreenTransitions. The trigger, state and parameter
 * names are plain strings that must match on both sides.
 */
#include "foundations/kit/motion.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/screens/screen_transitions.h"

namespace brinvale::ui {
namespace {

void AddButtonClips(Animator& animator, const Property& scale) {
    animator.AddState({.name = "Pressed",
                       .clip = {{{scale, Curve::Constant(0.93f)}}},
                       .trigger = "Pressed",
                       .blend = 0.06f});
    // On release the scale passes 1 slightly, to 1.03 after 0.08 s, and settles after 0.18 s.
    animator.AddState({.name = "Normal",
                       .clip = {{{scale, {{0, 1}, {0.08f, 1.03f}, {0.18f, 1}}}}},
                       .trigger = "Normal",
                       .blend = 0.08f});
    // A highlight has no look of its own, so it leads back to the normal state.
    animator.AddTransition({.to = "Normal", .trigger = "Highlighted"});
}

// One second long; the "speed" parameter fits them to the pop-up's time.
void AddPopUpClips(Animator& animator, const Property& scale, UIAnimations& owner) {
    const Property alpha = property::Of(owner.Group(), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    animator.AddState({.name = "closed", .clip = {{{alpha, Curve::Constant(0)}}}});
    // Animate adds "rest" before this state, so the default has to be named. Otherwise the pop-up
    // would not begin at alpha 0.
    animator.SetDefaultState("closed");
    animator.AddState({.name = "open",
                       .clip = {{{scale, Curve::Constant(1)}, {alpha, Curve::Constant(1)}}},
                       .trigger = "instant_show"});
    // With a popUpTime of 0.25 the clip has to run at speed 4, so the overshoot to 1.04 at 0.65
    // comes after about 0.16 s. It then passes to "open", which holds scale and alpha at 1.
    animator.AddState({
        .name = "opening",
        .clip = {{{scale, {{0, 0.7f, 0, 1.2f}, {0.65f, 1.04f}, {1, 1}}},
                  {alpha, {{0, 0, 0, 4}, {0.4f, 1}}}}},
        .trigger = "show",
        .next = "open",
        .speedParameter = "speed",
    });
    // Alpha reaches 0 at 0.9, before the end, so the window is already unseen when PopOutFinished
    // is called at 1. There is no next state: alpha stays at 0 until another trigger.
    animator.AddState({
        .name = "closing",
        .clip = {.tracks = {{scale, {{0, 1}, {0.25f, 1.03f}, {1, 0.75f, -0.8f}}},
                            {alpha, {{0.35f, 1}, {0.9f, 0}}}},
                 .events = {{1, [&owner] { owner.PopOutFinished(); }}}},
        .trigger = "hide",
        .speedParameter = "speed",
    });
}

void AddAttentionClips(Animator& animator, const Property& scale, UIAnimations& owner) {
    animator.AddState({
        .name = "bounce",
        .clip = {{{scale, {{0, 1}, {0.3f, 1.2f}, {0.65f, 0.95f}, {1, 1}}}}},
        .trigger = "bounce",
        .next = "rest",
        .speedParameter = "bounce_speed",
    });
    // Each key holds a time, a value and the slopes into and out of it. The first hop peaks at 1
    // and the second at 0.35. At 0.44 the slope jumps from -9 to 5, which makes a sharp landing
    // instead of a smooth dip.
    const Curve twoHops{
        {0, 0, 0, 9}, {0.22f, 1}, {0.44f, 0, -9, 5}, {0.58f, 0.35f}, {0.72f, 0, -5}};
    // Drives a multiplier rather than the position itself, so the UIAnimations decides how high a
    // hop is. The end event at 0.8 comes after the last landing at 0.72.
    animator.AddState({
        .name = "attention",
        .clip = {.tracks = {{property::Field(owner.anchoredPositionYMultiplier), twoHops}},
                 .events = {{0, [&owner] { owner.DrawAttentionStart(); }},
                            {0.8f, [&owner] { owner.DrawAttentionEnd(); }}}},
        .trigger = "draw_attention",
    });
}

void Loop(SceneObject& element, Clip::Track track) {
    // The state has no trigger: as the animator's only state it runs from the start.
    element.Add<Animator>().AddState(
        {.name = "loop", .clip = {.tracks = {std::move(track)}, .loop = true}});
}

}  // namespace

UIAnimations& Animate(SceneObject& element, UIAnimations::Config config) {
    auto& animator = element.Add<Animator>();
    // Added for every element, because "bounce" names it as its next state.
    animator.AddState({.name = "rest"});
    auto& animations = element.Add<UIAnimations>(std::move(config));

    const Property scale = property::Scale(element);
    AddAttentionClips(animator, scale, animations);
    // The config was moved into the component above, so the choices are read from its settings.
    // The clips come after the component because their events keep a reference to it.
    if (animations.settings.useButton) AddButtonClips(animator, scale);
    if (animations.settings.startHidden) AddPopUpClips(animator, scale, animations);
    return animations;
}

UIAnimations& Sliding(SceneObject& element, Positions side, bool startOut) {
    return element.Add<UIAnimations>(
        {.hidePosition = side, .startOutBoundaries = startOut, .muteButton = true});
}

FlyUpWidget FlyUpLabel(SceneObject& parent, std::string name, const theme::TextStyle& style,
                       const Placement& placement) {
    Text& text = Label(parent, "", style, placement);
    text.Object().name = std::move(name);
    // Starts at alpha 0, and lets touches through so that the line does not block what lies
    // beneath it.
    text.Object().Add<CanvasGroup>({.alpha = 0, .blocksTouches = false});
    return {text,
            text.Object().Add<UIAnimations>(
                {.muteButton = true, .heightDistanceMultiplier = 1.2f, .fadeStartPoint = 0.93f})};
}

void Spin(SceneObject& element, float secondsPerTurn) {
    // -360 degrees looks the same as 0, so the loop has no visible seam, and the straight line
    // keeps the speed even.
    Loop(element, {property::EulerAngle(element, property::Z),
                   Curve::Linear({{0, 0}, {secondsPerTurn, -360}})});
}

void Pulse(SceneObject& element, float growth, float period) {
    // By default the scale goes from 1 to 1.08 at 0.6 s and back to 1 at 1.2 s. Equal ends keep
    // the loop from jumping.
    Loop(element, {property::Scale(element), {{0, 1}, {period / 2, 1 + growth}, {period, 1}}});
}

ScreenTransitions& Cover(SceneObject& canvas, float seconds) {
    SceneObject& holder = canvas.AddChild("Transitions", Placement::Fill());
    SceneObject& cover = holder.AddChild("Cover", Placement::Fill());
    cover.SetActive(false);
    auto& image = cover.Add<Image>({.color = colors::black});
    auto& animator = cover.Add<Animator>();
    // On the holder, which stays active while the cover itself is switched off.
    auto& transitions = holder.Add<ScreenTransitions>({.anim = animator, .transitioner = cover});

    const Property alpha = property::Of<Graphic>(image, &Graphic::Alpha, &Graphic::SetAlpha);
    const Property fill = property::Of(image, &Image::FillAmount, &Image::SetFillAmount);
    // Each state moves one property and holds the other at 1. Holding matters: after "fadein"
    // alpha is 0, and a following "fill" would stay unseen if it did not set alpha back.
    const auto addState = [&](const char* trigger, const Property& moved, const Property& held,
                              bool covers) {
        const Curve curve{{0, covers ? 0.0f : 1.0f}, {seconds, covers ? 1.0f : 0.0f}};
        const auto started = [&transitions] { transitions.OnTransitionStarted(); };
        // Takes the flag by value, because the event fires long after this helper's parameters are
        // gone.
        const auto ended = [&transitions, covers] {
            covers ? transitions.OnTransitionFilled() : transitions.OnTransitionEnded();
        };
        animator.AddState({.name = trigger,
                           .clip = {.tracks = {{moved, curve}, {held, Curve::Constant(1)}},
                                    .events = {{0, started}, {seconds, ended}}},
                           .trigger = trigger});
    };
    animator.AddState({.name = "clear", .clip = {{{alpha, Curve::Constant(0)}}}});
    // The names speak of the screen and not of the cover: "fadeout" takes the cover's alpha from 0
    // to 1, and "fadein" takes it back.
    addState("fadeout", alpha, fill, true);
    addState("fadein", alpha, fill, false);
    addState("fill", fill, alpha, true);
    addState("unfill", fill, alpha, false);
    return transitions;
}

}  // namespace brinvale::ui
