/*
 * Writes the points of a line renderer from the places of scene objects. BezierCurve first sets
 * its two handles between the ends and then samples the curve. SimpleString copies its targets'
 * positions in order.
 */
#include "fishing/tackle/line_shapes.h"

#include "engine/core/scene_object.h"
#include "engine/world/line_renderer.h"

namespace brinvale {
namespace {

constexpr float lineTensionMultiplier = 2;
constexpr float cp1OffsetPosition = 0.33f;
constexpr float cp2OffsetPosition = 0.66f;

}  // namespace

void BezierCurve::OnAfterUpdate() {
    AdjustControlPointsThroughLine();
    std::vector<Vector3>& positions = config.lineRenderer.positions;
    // Both ends count, so 32 segments need 33 points.
    positions.resize(config.CurveResolution + 1);
    for (int i = 0; i <= config.CurveResolution; ++i) {
        positions[i] = CalculateBezierPoint(static_cast<float>(i) / config.CurveResolution);
    }
}

void BezierCurve::AdjustControlPointsThroughLine() {
    const auto [start, first, second, end] = config.ControlPoints;
    const Vector3 lift(0, config.lineTension * lineTensionMultiplier, 0);
    // Only the first handle is lifted, so a tension of -0.64 lowers it by 1.28 and the sag lies
    // nearer the start.
    first->SetPosition(Lerp(start->Position(), end->Position(), cp1OffsetPosition) + lift);
    second->SetPosition(Lerp(start->Position(), end->Position(), cp2OffsetPosition));
}

Vector3 BezierCurve::CalculateBezierPoint(float t) const {
    std::array<Vector3, 4> points{};
    size_t count = 0;
    for (const SceneObject* point : config.ControlPoints) {
        if (point->IsActive()) points[count++] = point->Position();
    }
    // Each pass blends neighbours and leaves one point fewer, so four active points take three
    // passes and three take two.
    for (; count > 1; --count) {
        for (size_t i = 0; i + 1 < count; ++i) points[i] = Lerp(points[i], points[i + 1], t);
    }
    return points[0];
}

void SimpleString::OnAfterUpdate() {
    std::vector<Vector3>& positions = config.lineRenderer.positions;
    positions.resize(config.targetPositions.size());
    std::ranges::transform(config.targetPositions, positions.begin(), &SceneObject::Position);
}

}  // namespace brinvale
