/*
 * Builds the star bar and the weight label out of scene objects and hands their parts to the
 * components that animate them. Each star is made as a stack of images with its own animator, and
 * StarsBar receives the finished stars in order from left to right.
 */
#include "fishing/quality/quality_view.h"

#include "engine/animation/animator.h"
#include "engine/ui/shine_effect.h"
#include "foundations/kit/kit.h"

namespace brinvale {
namespace {

constexpr int starCount = 10;

StarBarItem BuildStar(SceneObject& bar, int index) {
    // Anchors are fractions of the bar's width: star 3 reaches from 0.3 to 0.4.
    const float left = static_cast<float>(index) / starCount;
    SceneObject& star =
        bar.AddChild("Star", Placement::Between({left, 0}, {left + 1.0f / starCount, 1}));
    // The order of creation is the order of the layers: the empty star at the back, then the
    // previous record, then the new one. Only the two upper layers start with no fill.
    ui::Icon(star, "icons/star_empty");
    Image& previousStar = ui::Icon(star, "icons/star_record");
    Image& newStar = ui::Icon(star, "icons/stars");
    previousStar.SetFillAmount(0);
    newStar.SetFillAmount(0);

    auto& animator = star.Add<Animator>();
    animator.AddState({.name = "rest"});
    // The star grows to 1.45 times its size at 0.1 s and is back at 1 by 0.35 s. The trigger's
    // name must match the one that StarBarItem::Bounce sets.
    animator.AddState({
        .name = "bounce",
        .clip = {{{property::Scale(star), {{0, 1, 0, 8}, {0.1f, 1.45f}, {0.35f, 1}}}}},
        .trigger = "bounce",
    });
    return {previousStar, newStar, newStar.Object().Add<ShineEffect>({.duration = 0.5f}), animator};
}

}  // namespace

StarsBar& BuildStarsBar(SceneObject& parent, const Placement& placement) {
    SceneObject& bar = parent.AddChild("StarsBar", placement);
    std::vector<StarBarItem> items;
    // StarsBar uses the position in this vector as the star's number, so the order must stay from
    // left to right.
    for (int i = 0; i < starCount; ++i) items.push_back(BuildStar(bar, i));
    return bar.Add<StarsBar>(std::move(items));
}

WeightIncremental& BuildWeight(SceneObject& parent, const SOSettings& settings,
                               const theme::TextStyle& style, const Placement& placement) {
    // The label starts empty; its text comes from the WeightIncremental on the same object, which
    // keeps `settings` by reference and so needs it to outlive the label.
    Text& label = ui::Label(parent, "", style.OneLine(), placement);
    label.Object().name = "Weight";
    return label.Object().Add<WeightIncremental>({label, settings});
}

}  // namespace brinvale
