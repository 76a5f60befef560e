#pragma once

#include "engine/core/signal.h"
#include "foundations/kit/basics.h"

namespace brinvale {
class Button;
class ShineEffect;
class UIAnimations;
}  // namespace brinvale

namespace brinvale::ui {

struct PressableWidget {
    SceneObject& object;
    Button& button;
    Signal<>& onClick;
    UIAnimations& animations;
};
/// Makes any element a button that dips when pressed and clicks.
PressableWidget Pressable(SceneObject& element);

/// Kit buttons turn grey while they are not interactable.
struct ButtonWidget : PressableWidget {
    Image& face;
    ShineEffect& shine;
    /// Holds the label and any icon, side by side.
    SceneObject& row;
    Text& label;
};
ButtonWidget TextButton(SceneObject& parent, std::string name, const theme::Accent& accent,
                        Caption caption, const Placement& placement = {.size = theme::buttonSize});
/// A currency's icon, then a label for the amount.
ButtonWidget PriceButton(SceneObject& parent, std::string name, const theme::Accent& accent,
                         std::string_view icon,
                         const Placement& placement = {.size = theme::buttonSize});

struct IconButtonWidget : PressableWidget {
    Image& icon;
};
/// A round button with a white glyph.
IconButtonWidget RoundButton(SceneObject& parent, std::string name, const theme::Accent& accent,
                             std::string_view icon,
                             const Placement& placement = Sized(theme::touchTarget,
                                                                theme::touchTarget));
/// The red cross that closes a pop-up or screen; the back gesture and Escape press it too.
IconButtonWidget CloseButton(SceneObject& parent, const Placement& placement,
                             std::string name = "Close");

struct MenuButtonWidget : IconButtonWidget {
    Text& label;
};
/// A large icon on a blue tile with its caption across the foot, for the main interface.
MenuButtonWidget MenuButton(SceneObject& parent, std::string name, std::string_view icon,
                            Caption caption, const Placement& placement = Sized(200, 200));

}  // namespace brinvale::ui
