/*
 * Shows a message by setting the text, returning it to the place remembered at construction and
 * starting its flight. The place is reset before the flight, as an earlier one may have moved the
 * text.
 */
#include "fishing/flow/start_cast_messages.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/popups/ui_animations.h"

namespace brinvale {

// The text must already stand at its starting place here, since Show returns it to this position.
StartCastMessages::StartCastMessages(Config config)
    : config(config), originalPos(config.text.Object().Frame().AnchoredPosition()) {}

void StartCastMessages::Show(std::string_view message) {
    config.text.SetText(message);
    config.text.Object().Frame().SetAnchoredPosition(originalPos);
    config.textUIAnimations.FlyFromBottomToTopAndFade();
}

}  // namespace brinvale
