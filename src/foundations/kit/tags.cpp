/*
 * Builds two small marks for other elements: a dark tag for an amount and a green dot with a
 * glyph.
 */
#include "foundations/kit/tags.h"

#include "foundations/kit/kit.h"

namespace brinvale::ui {

TagWidget AmountTag(SceneObject& parent, const Placement& placement) {
    SceneObject& tag = Panel(parent, "Amount", theme::track, placement);
    return {tag, Label(tag, "", theme::tinyCaption, Placement::Fill(Insets::Symmetric(12, 2)))};
}

SceneObject& GreenDot(SceneObject& parent, std::string name, std::string_view glyph, float size) {
    // The centre is moved from the corner by a third of the size: a dot of 60 shifts by -20 on
    // both axes.
    const Placement corner =
        Placement::Around(anchors::topRight, Vector2(size), Vector2(-size / 3));
    SceneObject& dot = Icon(parent, "ui/round_green", corner).Object();
    dot.name = std::move(name);
    Icon(dot, glyph, Placement::Between({0.2f, 0.25f}, {0.8f, 0.85f}));
    return dot;
}

}  // namespace brinvale::ui
