#pragma once

#include <array>

#include "engine/core/component.h"
#include "foundations/data/variable.h"

namespace brinvale {

class LineRenderer;

/// Draws the fishing line as a curve between two ends, which sags as the tension falls below 0.
class BezierCurve : public Component {
public:
    struct Config {
        LineRenderer& lineRenderer;
        /// The start, two handles and the end. An inactive handle lowers the curve's degree.
        std::array<SceneObject*, 4> ControlPoints;
        FloatReference lineTension;
        /// In segments.
        int CurveResolution = 20;
        /// The tension places the handles.
        bool autoAdjustCPthroughLineSize = true;
        /// Keeps the handles' parent midway between the ends, and turned along them.
        bool AutoControlPoints = false;
        SceneObject* ControlPointsParent = nullptr;
        /// The spans beyond which the line needs one handle, and two.
        float QuadraticThreshold = 0;
        float CubicThreshold = 0;
    };
    explicit BezierCurve(Config config) : config(config) {}

    /// The active ones, with both ends.
    int CurrentControlPoints() const;
    void AddControlPoint() { KeepControlPoints(CurrentControlPoints() + 1); }
    void RemoveControlPoint() { KeepControlPoints(CurrentControlPoints() - 1); }
    /// Chooses the handles by the span between the ends, leaving depth out.
    void CheckNumberOfPointsAccordingToDistance();
    /// Lays every point on the water.
    void ResetPointsLine();

private:
    void OnAfterUpdate() override;
    Vector3 Start() const;
    Vector3 End() const;
    void KeepControlPoints(int count);
    void PlaceControlPointsParent();
    void AdjustControlPointsThroughLine();
    void DrawCurve();
    /// The point at `t` of the curve through the first `count` of `points`.
    static Vector3 BezierPoint(std::array<Vector3, 4> points, size_t count, float t);

    Config config;
};

}  // namespace brinvale
