/*
 * Assembles buttons in layers: a face image on the object, then the Button with its animation,
 * then icons and captions as children. The simpler builders feed the richer ones, so a change to
 * PressableFace reaches every button with a face. Handlers on onInteractableChanged keep the look
 * in step with whether the button can be pressed.
 */
#include "foundations/kit/buttons.h"

#include "engine/core/engine.h"
#include "engine/ui/back_button.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shine_effect.h"
#include "engine/ui/text.h"
#include "foundations/kit/motion.h"

namespace brinvale::ui {
namespace {

// The lip and the shadow under a button's face.
constexpr float lip = 22;

// The sprite's name is the shape followed by the accent's name, so an accent needs a sprite for
// each shape it is used with.
Image& AddFace(SceneObject& object, const std::string& shape, const theme::Accent& accent,
               Insets border) {
    return object.Add<Image>(
        {.sprite = object.GetEngine().resources.GetSprite(shape + accent.name), .border = border});
}

Image& AddBoxFace(SceneObject& object, const theme::Accent& accent) {
    return AddFace(object, "ui/button_", accent, {46, 46, 46, 64});
}

PressableWidget PressableFace(Image& face) {
    const PressableWidget widget = Pressable(face.Object());
    // The handler captures the face by reference, so the face is also passed as the owner of the
    // subscription.
    widget.button.onInteractableChanged.Add(
        face, [&face](bool interactable) { face.SetGreyed(!interactable); });
    return widget;
}

}  // namespace

PressableWidget Pressable(SceneObject& element) {
    // An element without a graphic gets a touch area instead, so a face has to be added before
    // this call, as PressableFace's callers do.
    if (!element.Find<Graphic>()) element.Add<TouchArea>();
    // Added before Animate runs, which is told to use the button.
    auto& button = element.Add<Button>({.transition = Button::Transition::Animation});
    return {element, button, button.onClick, Animate(element, {.useButton = true})};
}

ButtonWidget TextButton(SceneObject& parent, std::string name, const theme::Accent& accent,
                        Caption caption, const Placement& placement) {
    SceneObject& object = parent.AddChild(std::move(name), placement);
    Image& face = AddBoxFace(object, accent);
    auto& shine = object.Add<ShineEffect>();
    const PressableWidget pressable = PressableFace(face);

    // The last inset keeps the lip free, so the content sits on the face and not on the edge
    // beneath it.
    SceneObject& row = Row(object, "Row", Placement::Fill({28, 6, 28, lip}), {.spacing = 12});
    Text& label = Label(row, std::move(caption), theme::buttonText.Outlined(accent.outline));
    // The accent is captured by value because the parameter is a reference that may be gone when
    // the button changes later. The label lives in the scene and is captured by reference.
    pressable.button.onInteractableChanged.Add(label, [&label, accent](bool interactable) {
        // Greying the face leaves the label as it is, so its outline and shadow are switched here,
        // and back to the accent when the button can be pressed again.
        const Color outline = interactable ? accent.outline : theme::slate;
        label.SetOutline(outline);
        label.SetShadow(outline);
    });
    return {pressable, face, shine, row, label};
}

ButtonWidget PriceButton(SceneObject& parent, std::string name, const theme::Accent& accent,
                         std::string_view icon, const Placement& placement) {
    // The empty caption is a plain text and not a key, so no translation is attached to the label
    // that will hold the price.
    const ButtonWidget widget = TextButton(parent, std::move(name), accent, "", placement);
    // TextButton has already put the label into the row, so the icon is moved to index 0 to come
    // before it.
    Icon(widget.row, icon, Sized(80, 80)).Object().SetSiblingIndex(0);
    return widget;
}

IconButtonWidget RoundButton(SceneObject& parent, std::string name, const theme::Accent& accent,
                             std::string_view icon, const Placement& placement) {
    SceneObject& object = parent.AddChild(std::move(name), placement);
    // Braced initialisers run in order, so the face exists before the icon is added. The icon
    // spans 0.6 of the button each way, centred at 0.55 of its height.
    return {PressableFace(AddFace(object, "ui/round_", accent, {})),
            Icon(object, icon, Placement::Between({0.2f, 0.25f}, {0.8f, 0.85f}))};
}

IconButtonWidget CloseButton(SceneObject& parent, const Placement& placement, std::string name) {
    const IconButtonWidget close =
        RoundButton(parent, std::move(name), theme::red, "icons/close", placement);
    close.object.Add<BackButton>();
    return close;
}

MenuButtonWidget MenuButton(SceneObject& parent, std::string name, std::string_view icon,
                            Caption caption, const Placement& placement) {
    SceneObject& object = parent.AddChild(std::move(name), placement);
    // The icon ends at 1.03 of the height, so it reaches slightly past the face, while the caption
    // keeps a band 52 high at the bottom.
    return {{PressableFace(AddBoxFace(object, theme::blue)),
             Icon(object, icon, Placement::Between({0.08f, 0.27f}, {0.92f, 1.03f}))},
            Label(object, std::move(caption), theme::smallCaption,
                  Placement::Bottom(52, {6, 0, 6, 14}))};
}

}  // namespace brinvale::ui
