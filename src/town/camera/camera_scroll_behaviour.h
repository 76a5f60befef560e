#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"
#include "foundations/data/variable.h"
#include "model/town/fog_info.h"

namespace brinvale {

class Camera;

/// Glides the town's camera rig along z under one finger, within limits that grow as the fog goes.
/// The limits were set for an orthographic size of 38.976 and are scaled to the screen once.
class CameraScrollBehaviour : public Component {
public:
    /// The layer of the ground plane that drags are measured on; taps never hit it.
    static constexpr int dragLayer = 9;
    static constexpr float referenceSize = 38.976f;

    struct Config {
        Camera& camera;
        BoolVariable& scrollingMap;
        const BoolVariable& pointerIsOverUI;
        const BoolVariable& pointerIsOverSecureAccountCanvasUI;
        const BoolVariable& pointerIsOverUIOverlay;
        const SOFogInfo& fogInfo;
        float speed = 1;
        float min = 15;
        float max = 70;
        float cameraTranslationSpeed = 0.8f;
    };
    explicit CameraScrollBehaviour(Config config);

    void CalculateLimitsAndCameraPos();
    void CenterCameraAtNewBuildings();
    void TranslateToPosition(float z);
    void MoveCameraRig(Vector2 screenPoint, bool begin);
    void ClampCameraRig();
    void SetLimitAccordingToCurrentLayer();
    void LockScroll() { lockScroll = true; }
    void UnlockScroll() { lockScroll = false; }

    float Min() const { return config.min; }
    float Max() const { return config.max; }
    float LayerMax(int layer) const { return layerMax[std::clamp(layer, 0, 2)]; }
    float RevealCenter(int layer) const { return revealCenter[std::clamp(layer, 1, 2) - 1]; }
    bool IsGliding() const { return movingCamera; }

private:
    void OnCreate() override { CalculateLimitsAndCameraPos(); }
    void OnAfterUpdate() override;
    Routine ElasticSwipe();

    Config config;
    float layerMax[3] = {70, 100, 125};
    float revealCenter[2] = {65, 90};
    Vector3 cameraElasticPosition{0};
    Vector3 panInitialPosition{0};
    Vector2 touchZeroInitialPosition{0};
    RoutineHandle elasticScroll;
    Vector3 initialPos{0};
    Vector3 targetPos{0};
    float currentTime = 0;
    bool movingCamera = false;
    bool lockScroll = false;
    bool firstTime = true;
};

}  // namespace brinvale
