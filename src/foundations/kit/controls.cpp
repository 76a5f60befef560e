/*
 * Builds the kit's switch, text field and tick box by adding children to a parent and handing back
 * references to the pieces. The switch and tick box get their press handling from Pressable, the
 * text field from an InputField on a sunken panel. No on, off or ticked state is kept here:
 * whoever holds the returned widget moves the knob, swaps the track sprite or shows the tick.
 */
#include "foundations/kit/controls.h"

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace brinvale::ui {
namespace {

// Room round the knob inside the track, as a share of the track's height.
constexpr float knobInset = 0.1f;

}  // namespace

SwitchWidget Switch(SceneObject& parent, std::string name, Caption onCaption, Caption offCaption,
                    bool betweenUnits, const Placement& placement) {
    SceneObject& object = parent.AddChild(std::move(name), placement);
    Resources& resources = object.GetEngine().resources;
    SpritePtr onTrack =
        resources.GetSprite(betweenUnits ? "ui/switch_track_unit" : "ui/switch_track_on");
    SpritePtr offTrack =
        resources.GetSprite(betweenUnits ? "ui/switch_track_unit" : "ui/switch_track_off");
    // A new switch wears the off track, to match the knob, which starts at x = 0.
    auto& track = object.Add<Image>({.sprite = offTrack, .border = Insets::All(52)});
    const PressableWidget pressable = Pressable(object);

    const theme::TextStyle style = theme::tinyCaption;
    Text& onLabel = Label(object, std::move(onCaption), style,
                          Placement::Between({0, 0}, {0.5f, 1}, Insets::Symmetric(14, 8)));
    Text& offLabel = Label(object, std::move(offCaption), style,
                           Placement::Between({0.5f, 0}, {1, 1}, Insets::Symmetric(14, 8)));

    // Read once, while building, so the placement must carry a fixed size. The default 250 by 110
    // gives a knob 125 wide and 110 high, and the inset of 11 leaves a face of 103 by 88.
    const Vector2 size = object.Frame().SizeDelta();
    // Added after the labels, so that it lies over whichever half it stands on.
    SceneObject& knob = object.AddChild("Knob", Placement::At(anchors::left, {size.x / 2, size.y}));
    SceneObject& face = knob.AddChild("Face", Placement::Fill(Insets::All(size.y * knobInset)));
    auto& knobImage =
        face.Add<Image>({.sprite = resources.GetSprite("ui/switch_knob"), .takesTouches = false});
    // Filled by position: the two labels share a type, as do the two sprites, so a swapped pair
    // would still compile.
    return {pressable, track, knob, knobImage, onLabel, offLabel, onTrack, offTrack};
}

TextFieldWidget TextField(SceneObject& parent, std::string name, Caption placeholder,
                          const Placement& placement, std::size_t characterLimit) {
    SceneObject& object = Panel(parent, std::move(name), theme::well, placement);
    const Placement inside = Placement::Fill(Insets::Symmetric(36, 16));
    const theme::TextStyle style = theme::body.OneLine().Aligned({0, 0.5f});
    // Typed text and hint share one placement and alignment, so typing begins just where the hint
    // stood.
    Text& shown = Label(object, "", style, inside);
    shown.Object().name = "Typed";
    Text& hint = Label(object, std::move(placeholder), style.Colored(theme::slate), inside);
    hint.Object().name = "Placeholder";
    auto& input = object.Add<InputField>(
        {.text = shown, .placeholder = &hint, .characterLimit = characterLimit});
    return {object, input, shown, hint};
}

TickBoxWidget TickBox(SceneObject& parent, std::string name, Caption caption,
                      const Placement& placement) {
    SceneObject& object = parent.AddChild(std::move(name), placement);
    const PressableWidget pressable = Pressable(object);
    // The row's height sets the square box. At the default height of 110 the tick is inset by 15.4
    // on each side, which leaves it 79.2 across.
    const float side = object.Frame().SizeDelta().y;
    SceneObject& frame = object.AddChild("Box", Placement::At(anchors::left, {side, side}));
    auto& box = frame.Add<Image>({.sprite = object.GetEngine().resources.GetSprite("ui/tick_box"),
                                  .border = Insets::All(48),
                                  .takesTouches = false});
    Image& tick = Icon(frame, "icons/check", Placement::Fill(Insets::All(side * 0.14f)));
    tick.Object().name = "Tick";
    Text& label = Label(object, std::move(caption), theme::tickBoxLabel,
                        Placement::Fill({side + theme::gap, 0, 0, 0}));
    return {pressable, box, tick, label};
}

}  // namespace brinvale::ui
