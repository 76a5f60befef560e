#pragma once

#include "engine/graphics/sprite.h"
#include "foundations/kit/buttons.h"

namespace brinvale {
class InputField;
}  // namespace brinvale

namespace brinvale::ui {

struct SwitchWidget : PressableWidget {
    Image& track;
    /// Anchored at the track's left end; its x runs from 0 (off) to half the track's width (on).
    SceneObject& knob;
    Image& knobImage;
    /// In the left half, uncovered while the switch is on; the off label is in the right half.
    Text& onLabel;
    Text& offLabel;
    SpritePtr onTrack;
    SpritePtr offTrack;
};
/// A track with a knob that slides from end to end. A switch between two units keeps one track.
SwitchWidget Switch(SceneObject& parent, std::string name,
                    Caption onCaption = DictionaryKeys::settings_on,
                    Caption offCaption = DictionaryKeys::settings_off, bool betweenUnits = false,
                    const Placement& placement = Sized(250, 110));

struct TextFieldWidget {
    SceneObject& object;
    InputField& input;
    /// Shows what is typed literally, never as markup.
    Text& text;
    Text& placeholder;
};
/// A sunken field to type one line into, with a grey placeholder while it is empty.
TextFieldWidget TextField(SceneObject& parent, std::string name, Caption placeholder,
                          const Placement& placement = Sized(820, 130),
                          std::size_t characterLimit = 64);

struct TickBoxWidget : PressableWidget {
    Image& box;
    /// Shown while ticked.
    Image& tick;
    Text& label;
};
/// A box to tick with its caption beside it; the whole row takes the tap.
TickBoxWidget TickBox(SceneObject& parent, std::string name, Caption caption,
                      const Placement& placement = Sized(820, 110));

}  // namespace brinvale::ui
