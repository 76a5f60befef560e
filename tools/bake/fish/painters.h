#pragma once

#include <vector>

#include "bake/fish/fin.h"
#include "bake/fish/markings.h"

namespace brinvale::bake {

/// Colours the body: countershading, markings, scales, and the lines of the head.
class BodyPainter {
public:
    BodyPainter(const Recipe& recipe, const Body& body);

    /// The countershading alone.
    Color Ground(float level) const;
    Color At(float x, const Section& section, float level) const;

private:
    struct Scales {
        float size;
        float relief;
        Color rim;
    };

    void PaintScales(Color& color, SkinPoint point, float cover) const;
    void PaintHead(Color& color, SkinPoint point, const Section& section) const;
    /// How far behind the edge of the gill cover a point lies.
    float BehindGill(SkinPoint point) const;

    const Body& body;
    Markings markings;
    std::vector<Color> shades;
    Scales scales;
    Color lateralLine;
    Color lipColor;
    Color tailColor;
    float sheen;
    float gill;
    glm::vec2 eye;
    float eyeRadius;
};

/// Colours a fin: from the body's colour at its root to its own, with rays, markings and borders.
class FinPainter {
public:
    FinPainter(const Recipe& recipe, const Fin& fin, const BodyPainter& bodyPainter);

    Color At(float across, float along) const;

private:
    const Fin& fin;
    Markings markings;
    std::vector<Color> shades;
    Color root;
    Color edge;
    Color leadingEdge;
    float ribbing;
};

/// `offset` is from the middle of the eye, whose radius is 1.
Color EyeColor(Color iris, glm::vec2 offset);

}  // namespace brinvale::bake
