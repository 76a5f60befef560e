/*
 * Assembles the aim from interface objects, a marker in the world and the components that drive
 * them. BuildAim creates the panel, the draggable pointer and its target, hands Pointer references
 * to the session's values and events, and then subscribes it to the stages of a cast. The marker
 * is not built here and then, but by a callback that Pointer runs when it first has a point on the
 * water.
 */
#include "fishing/aim/aim_view.h"

#include "engine/core/engine.h"
#include "engine/world/camera.h"
#include "engine/world/sprite_renderer.h"
#include "fishing/aim/pointer.h"
#include "fishing/aim/pointer_3d.h"
#include "fishing/aim/pointer_raycast_enabler.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/worldmap/worldmap_data.h"

namespace brinvale {
namespace {

constexpr Vector2 pinSize{0.9f, 1.2f};

// The marker and its pin are separate so that movements do not clash: Pointer places the marker on
// the water, while the animation lifts only the pin within it and scales the whole.
Pointer3D& BuildMarker(SceneObject& world, const Camera& camera) {
    SceneObject& marker = world.AddChild("AimMarker");
    SceneObject& pin = marker.AddChild("Pin");
    pin.Add<SpriteRenderer>(
        {.sprite = world.GetEngine().resources.GetSprite("fishing/aim_pin"), .size = pinSize});

    // A sprite is drawn around its object's centre, so lifting the pin by half its height, 1.2 / 2
    // = 0.6, puts its lower edge on the marker's origin.
    const float stuck = pinSize.y / 2;
    const Property height = property::LocalPosition(pin, property::Y);
    const Property scale = property::Scale(marker);
    auto& animator = marker.Add<Animator>();
    // The hover runs from 0.7 up to 1.0 and back to 0.7, equal ends that let it loop without a
    // jump. Its constant scale of 1 is needed because the other two states leave the marker
    // smaller or at nothing.
    animator.AddState({
        .name = "hovering",
        .clip = {.tracks = {{height,
                             {{0, stuck + 0.1f}, {0.6f, stuck + 0.4f}, {1.2f, stuck + 0.1f}}},
                            {scale, Curve::Constant(1)}},
                 .loop = true},
        .trigger = "show",
        .blend = 0.25f,
    });
    // The pin comes down to the water while the marker swells to 1.2 and then settles at 0.7.
    animator.AddState({
        .name = "fixed",
        .clip = {{{height, Curve::Constant(stuck)}, {scale, {{0, 1}, {0.1f, 1.2f}, {0.3f, 0.7f}}}}},
        .trigger = "fix",
        .blend = 0.1f,
    });
    // Starts from 0.7, the scale at which the fixed state ends, so the marker shrinks away without
    // a jump.
    animator.AddState(
        {.name = "hidden", .clip = {{{scale, {{0, 0.7f}, {0.2f, 0}}}}}, .trigger = "hide"});
    return marker.Add<Pointer3D>({.mainCamera = camera.Object(), .myAnimator = animator});
}

// The circles grow from 0.8 to 1.5 in 1.2 seconds. Their alpha is 0 at both ends of the loop,
// which conceals the leap back to the small size.
Image& SpreadingCircles(SceneObject& target) {
    Image& circles = ui::Icon(target, "fishing/aim_circles");
    const Property alpha = property::Of<Graphic>(circles, &Graphic::Alpha, &Graphic::SetAlpha);
    circles.Object().Add<Animator>().AddState({
        .name = "spreading",
        .clip = {.tracks = {{property::Scale(circles.Object()), {{0, 0.8f, 0, 1}, {1.2f, 1.5f}}},
                            {alpha, {{0, 0}, {0.2f, 0.9f}, {1.2f, 0}}}},
                 .loop = true},
    });
    return circles;
}

void WireTouchArea(Graphic& touchArea, FoundationData& data) {
    auto& enabler = touchArea.Object().Add<PointerRaycastEnabler>({
        .screenUIIsOpened = data.someScreenIsOpened,
        .checkIfSomeUIScreenIsOpened = data.checkIfSomeUIScreenIsOpened,
        .pointerTouchArea = touchArea,
    });
    // Opening events pass false and closing events pass true, so the handler is given the wanted
    // state and need not count events.
    for (GameEvent* covered : {&data.onPopUpOpened, &data.onScreenOpened})
        Listen(*covered, enabler, &PointerRaycastEnabler::TooglePointerRaycast, false);
    for (GameEvent* uncovered : {&data.onPopUpClosed, &data.onScreenClosed})
        Listen(*uncovered, enabler, &PointerRaycastEnabler::TooglePointerRaycast, true);
}

}  // namespace

// The canvas needs a parent, since the marker is added there, beside the canvas and not inside it.
// Pointer and its callback hold on to the camera and the session, so both must outlive the
// pointer.
void BuildAim(SceneObject& canvas, const Camera& camera, const FishingNeeds& data,
              FishingSession& session, ThrowInShapeMode shapeMode) {
    SceneObject& panel =
        canvas.AddChild("AimPanel", Placement::Between({0.1f, 0.31f}, {0.9f, 0.51f}));
    // It starts as large as the panel, which makes that the rectangle it moves in.
    SceneObject& object = panel.AddChild("AimPointer", Placement::Fill());
    // A drag anywhere on the screen takes the aim along, wherever the pointer is.
    auto& touchArea = object.AddChild("AimTouchArea", ui::Sized(3000, 3600)).Add<TouchArea>();
    // Anchored to the middle 22 percent of the pointer's height, so the ring and circles change
    // size with the pointer as Pointer resizes it during a drag.
    SceneObject& target = object.AddChild("Target", Placement::Between({0, 0.39f}, {1, 0.61f}));
    Image& circles = SpreadingCircles(target);

    auto& pointer = object.Add<Pointer>({
        .area = {.shapeMode = shapeMode, .shapeContainer = canvas.Frame(), .myCamera = camera},
        .look = {.pointer3DTemplate = [&world = *canvas.Parent(), &camera]() -> Pointer3D& {
                     // The parent and the camera are captured by reference; the callback runs long
                     // after BuildAim has returned.
                     return BuildMarker(world, camera);
                 },
                 .pointerImage = ui::Icon(target, "fishing/aim_ring"),
                 .circlesImage = circles,
                 .raycastAreaImage = touchArea,
                 .ring = target,
                 .minScale = 0.6f,
                 .maxScale = 1.4f},
        .reads = {.place = session.place, .throwInDeviation = session.throwInDeviation},
        .publishes = {.throwInPosition = session.throwInPosition,
                      .fishPosNormalized = session.fishPosNormalized,
                      .pointer2DPosition = session.pointer2DPosition,
                      .minLeftLimit = session.minLeftLimit,
                      .maxLeftLimit = session.maxLeftLimit,
                      .maxRightLimit = session.maxRightLimit,
                      .minRightLimit = session.minRightLimit,
                      .startDraggingEvent = session.startDraggingEvent,
                      .endDraggingEvent = session.endDraggingEvent},
    });

    // A cast passes through these in turn: the button locks the aim and hides the interface part,
    // the minigame's result shifts the throw point, the landing float removes the marker, and the
    // return of the main buttons brings everything back.
    Listen(session.castButtonPressed, pointer, &Pointer::StopPointerAnimationAndDisableItsMovement);
    Listen(session.castButtonPressed, pointer, &Pointer::HidePointer);
    Listen(session.castMinigameResultsReadyEvent, pointer, &Pointer::CalculateDeviation);
    Listen(session.onFloatLandedOnWater, pointer, &Pointer::Hide3DPointer);
    Listen(session.showMainUIButtonsNowEvent, pointer, &Pointer::ShowPointer);
    Listen(session.showMainUIButtonsNowEvent, pointer, &Pointer::ResumePointerAnimation);
    WireTouchArea(touchArea, data.foundation);
}

}  // namespace brinvale
