#pragma once

#include <array>
#include <vector>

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
    };
    explicit BezierCurve(Config config) : config(config) {}

private:
    void OnAfterUpdate() override;
    void AdjustControlPointsThroughLine();
    Vector3 CalculateBezierPoint(float t) const;

    Config config;
};

/// Draws a line straight through a row of objects.
class SimpleString : public Component {
public:
    struct Config {
        LineRenderer& lineRenderer;
        std::vector<const SceneObject*> targetPositions;
    };
    explicit SimpleString(Config config) : config(std::move(config)) {}

private:
    void OnAfterUpdate() override;

    Config config;
};

}  // namespace brinvale
