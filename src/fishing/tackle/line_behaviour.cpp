/*
 * Drives the line's tension and sets up the fades of its opacity. A cast starts a swing along a
 * curve, which lasts until a landing or a bite replaces it with a timed easing. OnAfterUpdate
 * plays whichever is current and leaves the tension alone once an easing has ended. Swing and
 * easing share one start time, so whatever starts one must reset it.
 */
#include "fishing/tackle/line_behaviour.h"

#include "engine/core/scene_object.h"
#include "engine/world/line_renderer.h"
#include "fishing/tackle/keyed_clip.h"

namespace brinvale {
namespace {

constexpr float lineTensionMultiplayer = 2;
constexpr float targetLandedLineTension = -0.32f;
constexpr float lerpLandSpeed = 0.35f;
constexpr float maxTensingLineSpeed = 0.4f;

}  // namespace

void LineBehaviour::LineCastAnimation() {
    config.lineObject.SetActive(true);
    SetTension(config.initLineTension);
    currentTime = Now();
    animatingLineTension = true;
    easing.reset();
}

void LineBehaviour::FloatLanded() {
    // SetTension multiplies again, so the stored value is divided first: 1.6 becomes 0.8 and the
    // easing starts without a jump.
    Ease({lineTension.Value / lineTensionMultiplayer, targetLandedLineTension, lerpLandSpeed});
}

void LineBehaviour::Bite() {
    Ease({targetLandedLineTension, 0, maxTensingLineSpeed});
}

void LineBehaviour::Ease(Easing next) {
    // The swing would win in OnAfterUpdate if this flag stayed set.
    animatingLineTension = false;
    currentTime = Now();
    easing = next;
}

void LineBehaviour::OnAfterUpdate() {
    const float elapsed = Now() - currentTime;
    if (animatingLineTension) {
        SetTension(config.lineOscilation.Evaluate(elapsed / config.castOscilationAnimationSpeed));
    } else if (easing) {
        SetTension(Lerp(easing->from, easing->to, elapsed / easing->seconds));
        if (elapsed >= easing->seconds) easing.reset();
    }
}

void LineBehaviour::SetTension(float tension) {
    lineTension.SetValue(tension * lineTensionMultiplayer);
}

void AddLineFades(Animator& anim, LineRenderer& line) {
    const Property opacity{[&line] { return line.material.color.a; },
                           [&line](float value) {
                               line.material.color.a = value;
                               line.SetEnabled(value > 0);
                           }};
    const auto add = [&](const char* name, float target, float seconds) {
        // The single row only holds an opacity; the fade comes from the blend.
        anim.AddState({.name = name,
                       .clip = KeyedClip({opacity}, {{0, target}}),
                       .trigger = name,
                       .blend = seconds});
    };
    add("out", 0, 0);
    add("appear", 0.9f, 0);
    add("disappear", 0, 0.25f);
}

}  // namespace brinvale
