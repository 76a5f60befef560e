#include "foundations/layout/rect_transform_extensions.h"

#include "engine/core/scene_object.h"

namespace brinvale::RectTransformExtensions {

void SetLeft(RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void SetRight(RectTransform& rect, float right) {
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

void SetTop(RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

void Stretch(RectTransform& rect) {
    StretchWithZPos(rect, 0);
}

void StretchWithZPos(RectTransform& rect, float zPos) {
    rect.Object().SetLocalPosition({0, 0, zPos});
    rect.Object().SetLocalScale(1);
    rect.Place(Placement::Fill());
}

}  // namespace brinvale::RectTransformExtensions
