/*
 * Fills the research view for one fish, either with its present figures beside those of the next
 * level or, at the top level, with the present ones alone.
 */
#include "worldmap/lab/fish_lab_research_screen.h"

#include <fmt/format.h>

#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/text/number_formater.h"
#include "model/account/settings.h"
#include "model/worldmap/fish_lab_list.h"

namespace brinvale {

std::string FishLabResearchScreen::WeightText(float kilograms, WeightUnits units) {
    if (units == WeightUnits::KG) return fmt::format("{:.5f} KG", kilograms);
    return fmt::format("{:.5f} LBS", WeightUnitsConverter::KgToLbs(kilograms));
}

void FishLabResearchScreen::SetSelectedFishInfo(const LabFish& fish) {
    const WeightUnits units = config.settings.WeightUnits;
    const LabFsh_CurrentLevel& now = fish.current_level;
    const LabFish_NextLevel& next = fish.next_level;
    // A next level of 0 means there is nothing left to research. The texts then show single
    // values, the button is hidden, and the price text, out of use, is not updated.
    if (next.level == 0) {
        config.levelComparitionText.SetText(std::to_string(now.level));
        config.starsComparitionText.SetText(std::to_string(now.max_stars));
        config.weightComparitionText.SetText(WeightText(now.max_weight, units));
        config.researchButton.SetActive(false);
        return;
    }
    // Puts both values into one translated pattern, so the three rows share the same look.
    const auto compare = [this](Text& text, const std::string& from, const std::string& to) {
        text.SetText(config.language.Format(
            DictionaryKeys::upgrade_window_stat_comparition_arrow_green, from, to));
    };
    compare(config.levelComparitionText, std::to_string(now.level), std::to_string(next.level));
    compare(config.starsComparitionText, std::to_string(now.max_stars),
            std::to_string(next.max_stars));
    compare(config.weightComparitionText, WeightText(now.max_weight, units),
            WeightText(next.max_weight, units));
    // Needed each time, since a fish at its top level shown earlier may have hidden the button.
    config.researchButton.SetActive(true);
    config.priceText.SetText(NumberFormater::Format(next.research_cost));
}

}  // namespace brinvale
