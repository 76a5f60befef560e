/*
 * Writes one stat row: its title, its line and a text that compares the current number with the
 * next, worded by a language form that takes two numbers.
 */
#include "foundations/display/stat_container.h"

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/text/number_formater.h"

namespace brinvale {

void StatContainer::DisplayStat(DictionaryKeys stat, std::uint32_t current, std::uint32_t next,
                                StatSymbol symbol, const std::string& prefix, bool showLine) {
    using enum DictionaryKeys;
    const auto compare = [&](DictionaryKeys form, std::uint32_t second) {
        return config.currentLanguage.Format(form, prefix + NumberFormater::Format(current),
                                             prefix + NumberFormater::Format(second));
    };

    Text& comparison = config.comparitionText;
    // A next value that is equal or lower gets the white arrow, whichever symbol was asked for.
    if (current >= next) {
        comparison.SetText(compare(upgrade_window_stat_comparition_arrow_white, next));
    } else if (symbol == StatSymbol::arrow) {
        comparison.SetText(compare(upgrade_window_stat_comparition_arrow_green, next));
    } else {
        // Here next is greater than current, so the unsigned difference can't wrap: 10 and 15 hand
        // the form 10 and 5, where the arrow gets 10 and 15.
        comparison.SetText(prefix +
                           compare(upgrade_window_stat_comparition_plus_green, next - current));
    }
    config.titleStatText.SetText(config.currentLanguage.GetTranslation(stat));
    config.line.SetActive(showLine);
}

}  // namespace brinvale
