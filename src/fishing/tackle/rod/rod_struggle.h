#pragma once

#include <vector>

#include "engine/core/scene_object.h"

namespace brinvale {

class MeshRenderer;

/// Keeps a point of the rod, such as a guide or the tip, on the blank as that bends.
class GetBlendValues : public Component {
public:
    /// Its local places on the straight rod, and with the rod bent fully down and fully up.
    struct Config {
        Vector3 minValuePosition{0};
        Vector3 maxValuePosition{0};
        Vector3 upValuePosition{0};
    };
    explicit GetBlendValues(Config config) : config(config) {}

    void SetPosition(float blend, float upBlend);

private:
    Config config;
};

/// Bends the rod: by the strain on the line or, during a cast or a lift, as a clip says.
class RodStruggle : public Component {
public:
    struct Config {
        /// Blend shape 0 bends it down, and 1 up. Null when the model has no body.
        MeshRenderer* meshRenderer = nullptr;
        /// Leans about its z axis with the bend, from one angle to the other.
        SceneObject& rodTrans;
        float minXRot = 0;
        float maxXRot = 0;
        std::vector<GetBlendValues*> blendingPoints;
    };
    explicit RodStruggle(Config config) : config(std::move(config)) {}

    /// From 0 (straight) to 1.
    void SetDownStruggle(float value);
    void StartAnimatingBlendshapes() { animatingValues = true; }
    void StopAnimatingBlendshapes() { animatingValues = false; }

    float normalizedVal = 0;
    /// From 0 to 100, written by the clips. Between them they hold the bend that is shown, for the
    /// next clip to ease away from.
    float downBlendshapeValue = 0;
    float upBlendshapeValue = 0;

private:
    void OnAfterUpdate() override;
    void CalculateTipsPosition();

    Config config;
    bool animatingValues = false;
};

}  // namespace brinvale
