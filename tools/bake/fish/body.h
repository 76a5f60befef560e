#pragma once

#include <vector>

#include "bake/fish/recipe.h"

namespace brinvale::bake {

/// A fish is shaped with its snout at x = 0 and the root of its tail here. Its near side, the one
/// the camera sees, has negative z.
constexpr float bodyLength = 100;

/// The elliptical cut through a body at one x.
struct Section {
    /// `level` runs from -1 at the belly to 1 at the back.
    float Y(float level) const { return centre + halfHeight * level; }
    /// Like `Y`, but measured over the curve of the skin, where patterns keep their proportions.
    float UnrolledY(float level) const;

    float centre;
    float halfHeight;
    float halfWidth;
};

struct Mouth {
    float length;
    /// The level at which the jaws meet.
    float level;
    float gape;
    float underbite;
    float lips;
    int teeth;
};

/// The trunk and head of a fish, lofted through its outlines.
class Body {
public:
    explicit Body(const Recipe& recipe);

    Section At(float x) const;
    /// A point on the near side.
    glm::vec3 Surface(float x, float level) const;
    /// The same, moved with the upper or lower jaw as the mouth opens.
    glm::vec3 JawSurface(float x, float level, bool lower) const;
    /// 1 at the snout, 0 from the corner of the mouth on.
    float JawShare(float x) const;

    Mouth mouth;
    /// A ray: what is shaped as its near side is its back, and its wings are its upper and lower
    /// fin.
    bool flat;

private:
    std::vector<glm::vec3> outlines;
};

}  // namespace brinvale::bake
