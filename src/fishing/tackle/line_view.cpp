/*
 * Builds the cast line and ties it to the session's events. Two end points follow the rod tip and
 * the float, a curve is drawn between them, and a LineBehaviour on their holder sets the tension
 * that bends it. The result refers to these objects and owns none of them.
 */
#include "fishing/tackle/line_view.h"

#include "engine/world/line_renderer.h"
#include "fishing/fishing_session.h"
#include "fishing/tackle/bezier_curve.h"
#include "fishing/tackle/line_behaviour.h"
#include "foundations/data/listen.h"
#include "foundations/effects/copy_placement.h"

namespace brinvale {
namespace {

constexpr int overSprayAndHalo = 10;

}  // namespace

CastLine BuildLine(SceneObject& parent, FishingSession& session, SceneObject& rodTip,
                   SceneObject& floater) {
    SceneObject& holder = parent.AddChild("Line");
    SceneObject& start = holder.AddChild("Start point");
    SceneObject& end = holder.AddChild("End point");
    // After its ends, so that it is drawn through where they are in this frame.
    SceneObject& curve = holder.AddChild("Curve");
    // Stays off until the first throw, when LineCastAnimation switches it on.
    curve.SetActive(false);

    auto& renderer = curve.Add<LineRenderer>({.width = CastLine::width});

    renderer.sortingOrder = overSprayAndHalo;
    auto& animator = holder.Add<Animator>();
    AddLineFades(animator, renderer);
    // The swing starts at 0, as initLineTension does, dips to -0.12 after a quarter of a second
    // and reaches 0.8 after one.
    auto& line = holder.Add<LineBehaviour>(
        {.anim = animator,
         .lineObject = curve,
         .lineOscilation = Curve::Smooth({{0, 0}, {0.25f, -0.12f}, {0.6f, 0.45f}, {1, 0.8f}}),
         .castOscilationAnimationSpeed = 1});
    // The tension moves only the handle "Sag"; "Run" stays on the straight line between the ends.
    curve.Add<BezierCurve>(
        {.lineRenderer = renderer,
         .ControlPoints = {&start, &curve.AddChild("Sag"), &curve.AddChild("Run"), &end},
         .lineTension = line.lineTension,
         .CurveResolution = 32});

    Listen(session.onFloatThrown, line, &LineBehaviour::Appear);
    Listen(session.onFloatThrown, line, &LineBehaviour::LineCastAnimation);
    Listen(session.onFloatLandedOnWater, line, &LineBehaviour::FloatLanded);
    Listen(session.biteEvent, line, &LineBehaviour::Bite);
    Listen(session.fishEscapedSimpleDialogShown, line, &LineBehaviour::Disappear);
    Listen(session.onAttemptEnded, line, &LineBehaviour::Disappear);
    // Out has no blend and cuts the opacity at once, where Disappear takes 0.25 seconds.
    Listen(session.startCastButtonPressed, line, &LineBehaviour::Out);

    return {.rodTip = rodTip,
            .floater = floater,
            .start = start.Add<CopyPosition>({.targetPosition = rodTip}),
            .end = end.Add<CopyPosition>({.targetPosition = floater}),
            .animator = animator,
            .renderer = renderer};
}

}  // namespace brinvale
