#include "bake/fish/body.h"

#include <stdexcept>

#include "bake/fish/curves.h"

namespace brinvale::bake {
namespace {

/// Outlines are spaced evenly in a root of x: closer at the head, and round at the snout.
constexpr float stationSpacing = 0.6f;

Mouth ReadMouth(const Feature& mouth) {
    return {.length = mouth.Number("length"),
            .level = mouth.Number("level"),
            .gape = mouth.Number("gape"),
            .underbite = mouth.Number("underbite", 0),
            .lips = mouth.Number("lips"),
            .teeth = int(mouth.Number("teeth", 0))};
}

}  // namespace

float Section::UnrolledY(float level) const {
    return Y(level) + halfWidth * (std::asin(level) - level);
}

Body::Body(const Recipe& recipe)
    : mouth(ReadMouth(recipe.Part("mouth"))), flat(recipe.Part("body").Has("flat")) {
    const Feature& body = recipe.Part("body");
    const std::vector<float> back = body.Numbers("back");
    const std::vector<float> belly = body.Numbers("belly");
    const std::vector<float> girth = body.Numbers("girth");
    if (back.size() != belly.size() || back.size() != girth.size()) {
        throw std::runtime_error("back, belly and girth differ in length");
    }
    const float depth = body.Number("depth", 1);
    for (size_t i = 0; i < back.size(); ++i) {
        outlines.emplace_back(back[i] * depth, -belly[i] * depth, girth[i] * body.Number("width"));
    }
}

Section Body::At(float x) const {
    const glm::vec3 outline = Spline(outlines, std::pow(x / bodyLength, stationSpacing));
    return {.centre = (outline.x + outline.y) / 2,
            .halfHeight = (outline.x - outline.y) / 2,
            .halfWidth = outline.z};
}

glm::vec3 Body::Surface(float x, float level) const {
    const Section section = At(x);
    return {x, section.Y(level), -section.halfWidth * std::sqrt(std::max(0.0f, 1 - level * level))};
}

glm::vec3 Body::JawSurface(float x, float level, bool lower) const {
    const glm::vec3 opening = lower ? glm::vec3(-mouth.underbite, -0.75f * mouth.gape, 0)
                                    : glm::vec3(0, 0.25f * mouth.gape, 0);
    return Surface(x, level) + opening * JawShare(x);
}

float Body::JawShare(float x) const {
    return std::pow(std::max(0.0f, 1 - x / mouth.length), 1.2f);
}

}  // namespace brinvale::bake
