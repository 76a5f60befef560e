#pragma once

#include "engine/core/component.h"
#include "engine/input/handlers.h"
#include "fishing/aim/throw_area.h"
#include "foundations/data/fishing_game_status.h"

#include <array>
#include <functional>
#include <optional>

namespace brinvale {

class Camera;
class Graphic;
class Pointer3D;
class RectTransform;
struct FishingPlace;

/// The aim pointer, which the player drags over the water to choose where the float lands.
class Pointer : public Component, public DragHandler {
public:
    /// Where the pointer moves, and how that maps onto the water.
    struct Area {
        /// With a polygon the pointer moves within its own first rectangle, and its parent's gives
        /// the corners on the water. A rectangle gives both.
        ThrowInShapeMode shapeMode;
        const RectTransform& shapeContainer;
        const Camera& myCamera;
    };

    /// What is shown.
    struct Look {
        std::function<Pointer3D&()> pointer3DTemplate;
        Graphic& pointerImage;
        Graphic& circlesImage;
        Graphic& raycastAreaImage;
        /// What shows where the float lands, the pointer's images inside it. It keeps over the
        /// marker, also where the water's edge holds the marker back from the pointer.
        SceneObject& ring;
        /// The pointer's size at the top and at the bottom of its rectangle.
        float minScale = 1;
        float maxScale = 1;
        bool fitWithPointerSize = false;
    };

    /// What it reads of the data.
    struct Reads {
        const FishingPlace& place;
        FloatReference throwInDeviation;
    };

    /// What it tells the rest of the attempt: the aim and the drag.
    struct Publishes {
        Vector3Variable& throwInPosition;
        Vector3Variable& fishPosNormalized;
        Vector3Variable& pointer2DPosition;
        Vector3Variable& minLeftLimit;
        Vector3Variable& maxLeftLimit;
        Vector3Variable& maxRightLimit;
        Vector3Variable& minRightLimit;
        const GameEvent& startDraggingEvent;
        const GameEvent& endDraggingEvent;
    };

    struct Config {
        Area area;
        Look look;
        Reads reads;
        Publishes publishes;
    };
    explicit Pointer(Config config) : config(std::move(config)) {}

    void ShowPointer() { SetShown(true); }
    void HidePointer() { SetShown(false); }
    void StopPointerAnimationAndDisableItsMovement();
    void ResumePointerAnimation();
    void Hide3DPointer();
    /// Moves the throw-in point, but not the marker, by the miss of the cast.
    void CalculateDeviation();

private:
    void OnCreate() override;
    void OnStart() override;
    bool UsesDragThreshold() const override { return false; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override;

    void SetShown(bool shown);
    void CalculatePanelCorners3DPositions();
    void SetSquaredLimits(const Rect& panel);
    Rect DragLimits() const;
    void PublishNormalizedPosition(const Rect& limits);
    std::optional<Vector3> WaterAt(Vector2 screenPoint) const;
    void CalculateThrowInPoint();
    void SetThrowInPosAndPointer3DPos(Vector3 point);
    void KeepRingOverMarker();
    Vector3 RandomPointOnCircleEdge(float radius) const;

    Config config;
    Handle<Pointer3D> pointer3D;
    Vector2 originalSize{0};
    /// In screen pixels.
    Rect movementLimits;
    /// On the water, as (x, z).
    std::array<Vector2, 4> panelCorner3DPositions{};
    std::vector<Vector2> shape3DPoints;
    bool canDrag = true;
    bool dragging = false;
};

}  // namespace brinvale
