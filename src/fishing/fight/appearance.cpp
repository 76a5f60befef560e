/*
 * Gives a scene element a canvas group and an animator with three states: unseen, popping in and
 * fading out. The triggers named in the Appearance start the last two. Clip events switch touch
 * blocking on the same group whose alpha the tracks change.
 */
#include "fishing/fight/appearance.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace brinvale {

Property AlphaOf(CanvasGroup& group) {
    return property::Of(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}

Animator& AddAppearance(SceneObject& element, const Appearance& appearance) {
    auto& group = element.Add<CanvasGroup>({.alpha = 0, .blocksTouches = false});
    const Property alpha = AlphaOf(group);
    const Property scale = property::Scale(element);
    const auto takeTouches = [&group](bool value) {
        return Clip::Event{0, [&group, value] { group.SetBlocksTouches(value); }};
    };

    auto& animator = element.Add<Animator>();
    animator.AddState({.name = "hidden", .clip = {{{alpha, Curve::Constant(0)}}}});
    // With the default fromScale the element grows from 0.9 to 1.02 at 0.15 s and settles at 1 by
    // 0.26 s.
    animator.AddState({
        .name = "in",
        .clip = {{{alpha, {{0, 0, 0, 12}, {0.14f, 1}}},
                  {scale, {{0, appearance.fromScale, 0, 2}, {0.15f, 1.02f}, {0.26f, 1}}}},
                 {takeTouches(appearance.takesTouches)}},
        .trigger = appearance.showTrigger,
    });
    // The clip holds alpha at 0 throughout, so the visible fade is the 0.25 s blend into it. The
    // clip is as long as the blend, so "hidden" follows when the fade is done.
    animator.AddState({
        .name = "out",
        .clip = {.tracks = {{alpha, Curve::Constant(0)}},
                 .events = {takeTouches(false)},
                 .length = 0.25f},
        .trigger = appearance.hideTrigger,
        .next = "hidden",
        .blend = 0.25f,
    });
    return animator;
}

}  // namespace brinvale
