/*
 * Redraws the fishing line after each update: it places the handles, gathers the active control
 * points and samples the curve through them into the line renderer. The two ends are only read
 * while drawing, and switching the handles on or off sets the degree.
 */
#include "fishing/tackle/bezier_curve.h"

#include "engine/core/scene_object.h"
#include "engine/world/line_renderer.h"

namespace brinvale {
namespace {

constexpr float lineTensionMultiplier = 2;
constexpr float cp1OffsetPosition = 0.33f;
constexpr float cp2OffsetPosition = 0.66f;

}  // namespace

int BezierCurve::CurrentControlPoints() const {
    return static_cast<int>(std::ranges::count_if(config.ControlPoints, &SceneObject::IsActive));
}

// With thresholds of 10 and 20, a span of 10 stays straight, 15 gets one handle and 21 gets two.
void BezierCurve::CheckNumberOfPointsAccordingToDistance() {
    const float span = glm::length(Vector2(End() - Start()));
    KeepControlPoints(span <= config.QuadraticThreshold ? 2
                      : span <= config.CubicThreshold   ? 3
                                                        : 4);
}

void BezierCurve::ResetPointsLine() {
    for (SceneObject* point : config.ControlPoints)
        point->SetPosition(point->Position() * Vector3(1, 0, 1));
}

// The parent moves first, as moving it later would carry the handles away from where the tension
// put them.
void BezierCurve::OnAfterUpdate() {
    if (config.AutoControlPoints && config.ControlPointsParent) PlaceControlPointsParent();
    if (config.autoAdjustCPthroughLineSize) AdjustControlPointsThroughLine();
    DrawCurve();
}

Vector3 BezierCurve::Start() const {
    return config.ControlPoints.front()->Position();
}

Vector3 BezierCurve::End() const {
    return config.ControlPoints.back()->Position();
}

// The ends are never switched, so a count of 1 acts as 2 and 5 acts as 4.
void BezierCurve::KeepControlPoints(int count) {
    config.ControlPoints[1]->SetActive(count >= 3);
    config.ControlPoints[2]->SetActive(count >= 4);
}

void BezierCurve::PlaceControlPointsParent() {
    const Vector3 span = End() - Start();
    config.ControlPointsParent->SetPosition(Start() + span / 2.0f);
    config.ControlPointsParent->SetRotation(Quaternion(Vector3(0, 0, std::atan2(span.y, span.x))));
}

// Only the first handle takes the tension, so the sag leans towards the start. A tension of -1
// lowers it by 2; at 0 both handles lie on the straight line.
void BezierCurve::AdjustControlPointsThroughLine() {
    const Vector3 lift(0, config.lineTension * lineTensionMultiplier, 0);
    config.ControlPoints[1]->SetPosition(Lerp(Start(), End(), cp1OffsetPosition) + lift);
    config.ControlPoints[2]->SetPosition(Lerp(Start(), End(), cp2OffsetPosition));
}

void BezierCurve::DrawCurve() {
    // Each point's place goes through its parents, so it is found once, not once a sample.
    std::array<Vector3, 4> points{};
    size_t count = 0;
    for (const SceneObject* point : config.ControlPoints) {
        if (point->IsActive()) points[count++] = point->Position();
    }
    std::vector<Vector3>& positions = config.lineRenderer.positions;
    // 20 segments need 21 points, so that both ends are included. The resolution must be at least
    // 1, as t is divided by it.
    positions.resize(config.CurveResolution + 1);
    for (int i = 0; i <= config.CurveResolution; ++i) {
        positions[i] = BezierPoint(points, count, static_cast<float>(i) / config.CurveResolution);
    }
}

// Blends neighbours until one point is left, overwriting its own copy of the array. Heights 0, -2,
// 0 at t = 0.5 become -1, -1 and then -1.
Vector3 BezierCurve::BezierPoint(std::array<Vector3, 4> points, size_t count, float t) {
    for (; count > 1; --count) {
        for (size_t i = 0; i + 1 < count; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points[0];
}

}  // namespace brinvale
