/*
 * Takes over a new list of fish, translates their names and derives the two summary values in one
 * pass.
 */
#include "model/worldmap/location_fish_list.h"

#include "foundations/language/language_dictionary_definition.h"

namespace brinvale {

void LocationFishList::SetFishesList(std::vector<LocationFishItem> newFishes,
                                     const LanguageDictionaryDefinition& language) {
    constexpr unsigned levelThatUnlocksLegendary = 4;
    fishes = std::move(newFishes);
    totalCaught = 0;
    legendaryUnlocked = true;
    for (LocationFishItem& fish : fishes) {
        fish.name_localized = language.GetTranslation("fish_" + fish.name);
        if (fish.stars > 0) ++totalCaught;
        // One ordinary fish below level 4 keeps it locked; the legendary fish's own level does not
        // count.
        if (!fish.is_legendary && fish.level < levelThatUnlocksLegendary) legendaryUnlocked = false;
    }
}

}  // namespace brinvale
