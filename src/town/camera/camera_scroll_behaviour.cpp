/*
 * Moves the camera rig along z, either by a timed glide or by a finger's drag, both stepped in
 * OnAfterUpdate. The glide goes on while scrolling is locked, but touches are read only when it is
 * not. A drag leaves a pull in cameraElasticPosition, which ElasticSwipe spends after the finger
 * lifts. Drags and swipes pass through ClampCameraRig, whose upper limit follows the fog layer.
 */
#include "town/camera/camera_scroll_behaviour.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace brinvale {
namespace {

constexpr float panThreshold = 50;
constexpr float swipeRest = 0.1f;
constexpr float swipeDecay = 5;

}  // namespace

CameraScrollBehaviour::CameraScrollBehaviour(Config config) : config(config) {}

void CameraScrollBehaviour::CalculateLimitsAndCameraPos() {
    const float k = config.camera.orthographicSize / referenceSize;
    const float inv = 1 / k;
    Log("SCROLL: {} {}", inv, k);
    // Scaling twice would compound, so only the first call does it. At an orthographic size of 30,
    // k is about 0.77 and inv about 1.30: min goes from 15 to about 11.5, and the limit for layer
    // 0 from 70 to about 82.
    if (firstTime) {
        firstTime = false;
        config.min *= k;
        // A wider screen shows less of the town, so it may glide further.
        if (inv > 1.01f) {
            for (float& limit : layerMax) limit *= inv * 0.9f;
            for (float& centre : revealCenter) centre *= inv * 0.85f;
        }
    }
    // For layers 0 to 2 the table's limit replaces this product a few lines on.
    config.max *= inv;
    Vector3 rig = Object().Position();
    rig.z = config.min;
    Object().SetPosition(rig);
    SetLimitAccordingToCurrentLayer();
}

void CameraScrollBehaviour::SetLimitAccordingToCurrentLayer() {
    const int layer = config.fogInfo.fog_layer;
    if (layer >= 0 && layer <= 2) config.max = layerMax[layer];
}

void CameraScrollBehaviour::CenterCameraAtNewBuildings() {
    lockScroll = true;
    const int layer = config.fogInfo.fog_layer;
    // The glide must note its start before CalculateLimitsAndCameraPos drops the rig to min.
    if (layer == 1 || layer == 2) TranslateToPosition(RevealCenter(layer));
    const Vector3 before = Object().Position();
    CalculateLimitsAndCameraPos();
    // The glide starts from where the rig was, not from the jump to the foot.
    if (movingCamera) Object().SetPosition(before);
}

void CameraScrollBehaviour::TranslateToPosition(float z) {
    initialPos = Object().Position();
    targetPos = {initialPos.x, initialPos.y, z};
    currentTime = Now();
    movingCamera = true;
}

void CameraScrollBehaviour::OnAfterUpdate() {
    if (movingCamera) {
        // At the default speed of 0.8 the glide takes 1.25 seconds.
        const float t = (Now() - currentTime) * config.cameraTranslationSpeed;
        Object().SetPosition(Lerp(initialPos, targetPos, Clamp01(t)));
        if (t >= 1) movingCamera = false;
    }
    if (lockScroll) return;
    const auto& touch = GetEngine().input.FirstTouch();
    if (!touch || config.pointerIsOverUI.Value || config.pointerIsOverSecureAccountCanvasUI.Value ||
        config.pointerIsOverUIOverlay.Value)
        return;
    switch (touch->phase) {
        case TouchPhase::Began:
            MoveCameraRig(touch->position, true);
            config.scrollingMap.SetValue(false);
            touchZeroInitialPosition = touch->position;
            break;
        case TouchPhase::Moved:
            MoveCameraRig(touch->position, false);
            if (glm::distance(touch->position, touchZeroInitialPosition) > panThreshold)
                config.scrollingMap.SetValue(true);
            break;
        case TouchPhase::Ended:
            elasticScroll.Stop();
            elasticScroll = StartRoutine(ElasticSwipe());
            break;
        default: break;
    }
}

void CameraScrollBehaviour::MoveCameraRig(Vector2 screenPoint, bool begin) {
    const Ray ray = config.camera.ScreenPointToRay(screenPoint);
    const auto hit = Raycast(GetEngine(), ray, config.camera.farClip, LayerMask{1} << dragLayer);
    if (!hit) return;
    if (begin) panInitialPosition = hit->point;
    // Measured from the point taken at begin, not from the last frame. A hit 5 further along z
    // moves the rig back by 5 at speed 1.
    const float dz = (hit->point - panInitialPosition).z;
    const Vector3 forward{0, 0, 1};
    cameraElasticPosition = forward * -dz;
    Object().SetPosition(Object().Position() + forward * (-dz * config.speed));
    ClampCameraRig();
}

void CameraScrollBehaviour::ClampCameraRig() {
    Vector3 rig = Object().Position();
    // std::clamp is undefined when the upper bound is below the lower, hence the inner max.
    rig.z = std::clamp(rig.z, config.min, std::max(config.min, config.max));
    Object().SetPosition(rig);
}

Routine CameraScrollBehaviour::ElasticSwipe() {
    // The length is squared, so the swipe rests once the pull is below about 0.32.
    while (glm::dot(cameraElasticPosition, cameraElasticPosition) > swipeRest) {
        Object().SetPosition(Object().Position() + cameraElasticPosition * 0.5f);
        cameraElasticPosition = Lerp(cameraElasticPosition, Vector3(0), DeltaTime() * swipeDecay);
        ClampCameraRig();
        co_await EndOfFrame();
    }
    config.scrollingMap.SetValue(false);
}

}  // namespace brinvale
