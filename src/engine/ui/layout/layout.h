#pragma once

#include "engine/core/component.h"
#include "engine/maths/maths.h"

#include <optional>
#include <vector>

// Layout goes one axis at a time: 0 is x and 1 is y.
namespace brinvale {

/// The room that an element asks for along one axis.
struct Extent {
    float min = 0;
    float preferred = 0;
    /// Its weight when spare room is shared out.
    float flexible = 0;
};

/// A component that knows how large its content is: a text or a layout group.
class Measurable {
public:
    virtual Extent Measure(int axis) = 0;

protected:
    ~Measurable() = default;
};

/// What an object asks for: what its LayoutElement says, else the size of its text or layout group,
/// else the size that it has.
Extent MeasureObject(SceneObject& object, int axis);

/// Overrules what an object asks of the layout around it.
class LayoutElement : public Component {
public:
    struct Config {
        /// Fixed sizes, unless a minimum or a flexible weight lets them give.
        std::optional<float> width;
        std::optional<float> height;
        std::optional<float> minWidth;
        std::optional<float> minHeight;
        /// With a weight and no size, the element takes its share of the room and nothing else.
        float flexibleWidth = 0;
        float flexibleHeight = 0;
        /// Leaves the object where its anchors put it.
        bool ignore = false;
    };
    explicit LayoutElement(Config config) : config(config) {}

    const Config& Settings() const { return config; }
    void Configure(const Config& value);

private:
    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }
    void Invalidate();

    Config config;
};

/// A component that sizes its object or places its children.
class LayoutController : public Component {
public:
    virtual void Arrange(int axis) = 0;
    virtual bool PlacesChildren() const { return false; }

protected:
    void Invalidate();
    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) Invalidate();
    }

private:
    void OnEnable() override { Invalidate(); }
    void OnResized() override { Invalidate(); }
};

/// Places the active children that have a rectangle, whenever they or its own size change.
class LayoutGroup : public LayoutController, public Measurable {
public:
    Insets Padding() const { return padding; }
    void SetPadding(Insets value) { Change(padding, value); }
    /// Where the children gather when there is room to spare: one of `anchors`.
    void SetAlignment(Vector2 value) { Change(alignment, value); }

    bool PlacesChildren() const final { return true; }

protected:
    LayoutGroup(Insets padding, Vector2 alignment);

    /// Valid until the children change.
    const std::vector<SceneObject*>& Members();
    Vector2 Size() const;
    float PaddingAlong(int axis) const;
    /// Where content of a length starts. Offsets run from the left edge and down from the top.
    float StartOffset(int axis, float length) const;
    static void PlaceMember(SceneObject& member, int axis, float offset, float length);

private:
    void OnChildrenChanged() override { Invalidate(); }

    Insets padding;
    Vector2 alignment;
    std::vector<SceneObject*> members;
};

}  // namespace brinvale
