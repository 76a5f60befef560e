/*
 * Defines the duels' motions as animator states built from keyframe curves. Each function adds an
 * Animator to the element it is given, fills it with states and returns it, so that callers can
 * set its triggers later. Curve keys are pairs of seconds and value, and a clip's length reaches
 * its last key. Fades go through a CanvasGroup, which is created on first need.
 */
#include "duels/clips.h"

#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace brinvale::duel_clips {
namespace {

// Reuses a group that is already there, so the alpha set directly in Title and the alpha its fades
// drive belong to the same component.
CanvasGroup& GroupOf(SceneObject& element) {
    CanvasGroup* group = element.Find<CanvasGroup>();
    return group ? *group : element.Add<CanvasGroup>();
}

Clip::Track Fade(SceneObject& element, Curve curve) {
    CanvasGroup& group = GroupOf(element);
    return {property::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha), std::move(curve)};
}

}  // namespace

Animator& Intro(SceneObject& panel) {
    auto& animator = panel.Add<Animator>();
    // The panel is fully opaque at 0.25 s, while its growth from 0.9 and its tilt from 35 to 0 run
    // on to 0.4 s.
    const Clip rise{
        .tracks = {Fade(panel, Curve::Linear({{0, 0}, {0.25f, 1}})),
                   {property::Scale(panel), Curve::Smooth({{0, 0.9f}, {0.4f, 1}})},
                   {property::EulerAngle(panel, property::X), Curve::Smooth({{0, 35}, {0.4f, 0}})}},
        .length = 0.4f};
    animator.AddState({.name = "intro", .clip = rise, .trigger = "intro", .next = "idle"});
    animator.AddState({.name = "idle"});
    return animator;
}

Animator& Pop(SceneObject& element) {
    auto& animator = element.Add<Animator>();
    // Overshoots to 1.1 at 0.14 s and settles at 1 by 0.2 s.
    animator.AddState({.name = "show",
                       .clip = {.tracks = {{property::Scale(element),
                                            Curve::Smooth({{0, 0.2f}, {0.14f, 1.1f}, {0.2f, 1}})}},
                                .length = 0.2f},
                       .trigger = "show",
                       .next = "idle"});
    animator.AddState({.name = "idle"});
    // Names no next state, unlike "show": the element ends at scale 0, and it is "show" that
    // brings the scale back to 1.
    animator.AddState(
        {.name = "hide",
         .clip = {.tracks = {{property::Scale(element), Curve::Smooth({{0, 1}, {0.2f, 0}})}},
                  .length = 0.2f},
         .trigger = "hide"});
    return animator;
}

Animator& Title(SceneObject& title, SceneObject& confetti, SceneObject& burst) {
    auto& animator = title.Add<Animator>();
    // Unseen until a title plays them.
    GroupOf(confetti).SetAlpha(0);
    // Done through GroupOf so that the fades below find these same groups and can raise the alpha
    // again.
    GroupOf(burst).SetAlpha(0);
    // Idle comes first here, whereas Intro and Pop begin with their entry motion: a title waits
    // for one of its three triggers.
    animator.AddState({.name = "idle"});
    // The title has settled by 0.55 s, but the clip lasts 1.6 s because the confetti stays opaque
    // until 1.2 s and then fades out. A shorter length would leave it on screen.
    animator.AddState({
        .name = "intro1",
        .clip = {.tracks = {{property::Scale(title),
                             Curve::Smooth({{0, 0.3f}, {0.25f, 1.2f}, {0.4f, 0.92f}, {0.55f, 1}})},
                            {property::Scale(confetti), Curve::Smooth({{0, 0.4f}, {0.5f, 1.3f}})},
                            Fade(confetti, Curve::Linear({{0, 1}, {1.2f, 1}, {1.6f, 0}}))},
                 .length = 1.6f},
        .trigger = "intro1",
    });
    // Swings from -80 past level to 8 and back to 0. It moves neither confetti nor burst, so both
    // stay unseen.
    animator.AddState({
        .name = "intro2",
        .clip = {.tracks = {{property::EulerAngle(title, property::X),
                             Curve::Smooth({{0, -80}, {0.35f, 8}, {0.5f, 0}})},
                            Fade(title, Curve::Linear({{0, 0}, {0.2f, 1}}))},
                 .length = 0.5f},
        .trigger = "intro2",
    });
    // The burst keeps growing until 0.6 s, holds, and fades between 1.0 and 1.6 s, ending
    // invisible as the confetti does.
    animator.AddState({
        .name = "intro3",
        .clip = {.tracks = {{property::Scale(title),
                             Curve::Smooth({{0, 0.5f}, {0.3f, 1.25f}, {0.6f, 1}})},
                            {property::Scale(burst), Curve::Smooth({{0, 0.2f}, {0.6f, 1.5f}})},
                            Fade(burst, Curve::Linear({{0, 1}, {1.0f, 1}, {1.6f, 0}}))},
                 .length = 1.6f},
        .trigger = "intro3",
    });
    return animator;
}

}  // namespace brinvale::duel_clips
