#pragma once

#include "engine/core/rect_transform.h"
#include "engine/ui/layout/linear_layout.h"
#include "foundations/kit/theme.h"
#include "foundations/language/dictionary_keys.h"

#include <string>
#include <string_view>
#include <variant>

namespace brinvale {
class Image;
class Text;
struct FoundationData;
}  // namespace brinvale

/// The widget kit. Each function adds one widget to a parent under a kit canvas and gives back its
/// parts. Inside a row or a column only the size of a placement counts.
namespace brinvale::ui {

/// A key, translated whenever its label is enabled, or a text as it stands.
using Caption = std::variant<DictionaryKeys, std::string>;

/// `sortOrder` is one of theme::order.
SceneObject& NewCanvas(SceneObject& scene, std::string name, FoundationData& data, int sortOrder);
/// What the canvas around an element was given.
FoundationData& DataOf(const SceneObject& element);

/// Centred in its parent.
inline Placement Sized(float width, float height) {
    return Placement::At(anchors::center, {width, height});
}

/// Outlined styles also get a shadow. In a layout it asks for the size of its text.
Text& Label(SceneObject& parent, Caption caption, const theme::TextStyle& style,
            const Placement& placement = Placement::Fill());
/// A sprite in its own proportions that lets touches through. An empty name leaves it to be set.
Image& Icon(SceneObject& parent, std::string_view sprite,
            const Placement& placement = Placement::Fill());

/// Gives an object a background that stops touches.
Image& Skin(SceneObject& object, const theme::Surface& surface, Color tint = colors::white);
SceneObject& Panel(SceneObject& parent, std::string name, const theme::Surface& surface,
                   const Placement& placement, Color tint = colors::white);

SceneObject& Row(SceneObject& parent, std::string name, const Placement& placement,
                 const LinearLayout::Config& layout = {.spacing = theme::gap});
SceneObject& Column(SceneObject& parent, std::string name, const Placement& placement,
                    const LinearLayout::Config& layout = {.spacing = theme::gap, .stretch = true});
/// Takes up the spare room of a row or column.
void Spacer(SceneObject& parent);

}  // namespace brinvale::ui
