#pragma once

namespace brinvale {

class Image;
class Text;

/// Paints a side's plate and its lettering as that side leads, trails or stands level.
void PaintScore(Image& plate, Text& lettering, int own, int other);

}  // namespace brinvale
