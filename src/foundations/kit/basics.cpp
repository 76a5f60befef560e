/*
 * Builds interface widgets as children of a given parent and returns the part that callers go on
 * to set up. NewCanvas has to come first, because it attaches the KitContext that DataOf finds by
 * climbing the parents. Labels with a dictionary key take that path to the language, while plain
 * texts need no context.
 */
#include "foundations/kit/basics.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/language/set_localized_text.h"

namespace brinvale::ui {
namespace {

/// On a canvas: lets the widgets under it reach the language and the pop-up events.
struct KitContext : Component {
    explicit KitContext(FoundationData& data) : data(data) {}
    // Held by reference, so the data must outlive the canvas.
    FoundationData& data;
};

}  // namespace

SceneObject& NewCanvas(SceneObject& scene, std::string name, FoundationData& data, int sortOrder) {
    // Shrinks the canvas on low screens and never enlarges it: at three quarters of
    // minCanvasHeight the scale is 0.75, at twice that height it stays 1.
    const float scale = std::min(1.0f, scene.GetEngine().ScreenSize().y / theme::minCanvasHeight);
    SceneObject& canvas = scene.AddChild(std::move(name));
    canvas.Add<Canvas>({.sortOrder = sortOrder, .scaleFactor = scale});
    canvas.Add<KitContext>(data);
    return canvas;
}

FoundationData& DataOf(const SceneObject& element) {
    const auto* context = element.FindInParents<KitContext>();
    // Throws with the element's path, so a widget built in the wrong place can be found by name.
    if (!context) throw std::logic_error(element.Path() + " is not under a kit canvas");
    return context->data;
}

Text& Label(SceneObject& parent, Caption caption, const theme::TextStyle& style,
            const Placement& placement) {
    // Null for a plain text. The pointer leads into caption, which is moved from only when there
    // is no key, so it is still valid when the translation is set up below.
    const auto* key = std::get_if<DictionaryKeys>(&caption);
    SceneObject& object = parent.AddChild("Label", placement);
    Text& text = object.Add<Text>({
        .text = key ? "" : std::get<std::string>(std::move(caption)),
        .size = style.size,
        .color = style.color,
        .alignment = style.alignment,
        .wrap = style.wrap,
        .bold = style.bold,
        .outline = style.outline,
        .outlineWidth = 0.1f,
        .shadow = style.outline,
    });
    // The text was created empty for a key, and SetLocalizedText supplies the words.
    if (key) object.Add<SetLocalizedText>({.key = *key, .loadedLanguage = DataOf(parent).language});
    return text;
}

Image& Icon(SceneObject& parent, std::string_view sprite, const Placement& placement) {
    // An empty name skips the resource lookup and leaves the sprite null.
    return parent.AddChild("Icon", placement)
        .Add<Image>({
            .sprite = sprite.empty() ? nullptr : parent.GetEngine().resources.GetSprite(sprite),
            .fit = Image::Fit::Contain,
            .takesTouches = false,
        });
}

Image& Skin(SceneObject& object, const theme::Surface& surface, Color tint) {
    return object.Add<Image>({
        .sprite = object.GetEngine().resources.GetSprite(surface.sprite),
        .color = tint,
        .border = surface.border,
        .borderScale = surface.scale,
    });
}

SceneObject& Panel(SceneObject& parent, std::string name, const theme::Surface& surface,
                   const Placement& placement, Color tint) {
    // Skin returns the image, and Object() leads back from it to the new child.
    return Skin(parent.AddChild(std::move(name), placement), surface, tint).Object();
}

SceneObject& Row(SceneObject& parent, std::string name, const Placement& placement,
                 const LinearLayout::Config& layout) {
    return parent.AddChild(std::move(name), placement).Add<HorizontalLayout>(layout).Object();
}

SceneObject& Column(SceneObject& parent, std::string name, const Placement& placement,
                    const LinearLayout::Config& layout) {
    return parent.AddChild(std::move(name), placement).Add<VerticalLayout>(layout).Object();
}

void Spacer(SceneObject& parent) {
    // It claims no size of its own, and is flexible both ways so that it works in a row as well as
    // in a column.
    parent.AddChild("Spacer", Sized(0, 0))
        .Add<LayoutElement>({.flexibleWidth = 1, .flexibleHeight = 1});
}

}  // namespace brinvale::ui
