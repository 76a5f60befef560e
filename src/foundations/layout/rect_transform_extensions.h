#pragma once

namespace brinvale {

class RectTransform;

/// Margins from the anchors, each measured inward.
namespace RectTransformExtensions {

void SetLeft(RectTransform& rect, float left);
void SetRight(RectTransform& rect, float right);
void SetTop(RectTransform& rect, float top);
void SetBottom(RectTransform& rect, float bottom);

/// Covers the parent exactly, unscaled.
void Stretch(RectTransform& rect);
void StretchWithZPos(RectTransform& rect, float zPos);

}  // namespace RectTransformExtensions
}  // namespace brinvale
