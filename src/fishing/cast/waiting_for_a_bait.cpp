/*
 * Shows the text for a bite or for none, and adds a strong vibration to a bite if the player's
 * settings allow it.
 */
#include "fishing/cast/waiting_for_a_bait.h"

#include "engine/core/engine.h"
#include "engine/device/shell.h"
#include "fishing/flow/start_cast_messages.h"
#include "foundations/language/language_dictionary_definition.h"
#include "model/account/settings.h"

namespace brinvale {

void WaitingForABait::ShowBaitResults() {
    const bool bite = config.bite;
    if (bite && config.settings.Vibration) GetEngine().device.shell.Vibrate(Haptic::HeavyImpact);
    config.message.Show(config.langDefinition.GetTranslation(
        bite ? DictionaryKeys::fish_bite_lbl : DictionaryKeys::waiting_for_a_bait_no_bite));
}

}  // namespace brinvale
