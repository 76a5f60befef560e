#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/handlers.h"

namespace brinvale {

/// Moves one child, the content, within the object's rectangle by drags and the wheel. It gives the
/// object a Mask and a TouchArea, and moves the content's pivot so that it grows down and right.
/// Disabling it holds the content still.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    struct Config {
        SceneObject& content;
        bool horizontal = false;
        bool vertical = true;
        /// The content can be pulled past its ends, and springs back.
        bool elastic = true;
    };
    explicit ScrollView(Config config);

    SceneObject& Content() const { return config.content; }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }
    /// The share of the content that is in view, up to 1.
    Vector2 VisibleShare() const;

    Vector2 Velocity() const { return velocity; }
    void StopMovement() { velocity = wheelDistance = Vector2(0); }
    bool IsDragged() const { return dragged; }

    /// With the normalised position, once in each frame in which it changed.
    Signal<Vector2> onScrolled;

private:
    bool YieldsDrag(Vector2 direction) const override;
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragged = false; }
    void OnScroll(Vector2 notches) override;
    void OnDisable() override;
    void OnAfterUpdate() override;

    /// 1 on the axes that scroll.
    Vector2 Axes() const { return {config.horizontal, config.vertical}; }
    Rect ContentRect() const;
    /// The anchored positions between which the content leaves no gap.
    Rect Limits() const;
    Vector2 Position() const;
    void MoveTo(Vector2 position);
    void Coast(float seconds);

    Config config;
    Vector2 velocity{0};
    /// What the wheel has asked for and the content has yet to glide.
    Vector2 wheelDistance{0};
    Vector2 grabOffset{0};
    Vector2 lastPosition{0};
    bool dragged = false;
};

/// Shows where a scroll view stands by a handle, a child of this object, and lets it be dragged.
/// The handle is hidden while there is nothing to scroll.
class ScrollBar : public Component, public DragHandler {
public:
    struct Config {
        ScrollView& view;
        SceneObject& handle;
        bool vertical = true;
    };
    explicit ScrollBar(Config config) : config(config) {}

    /// From 0 at the bottom or left to 1.
    float Value() const;

private:
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;
    void OnAfterUpdate() override;

    int Axis() const { return config.vertical ? 1 : 0; }
    float HandleShare() const;

    Config config;
};

}  // namespace brinvale
