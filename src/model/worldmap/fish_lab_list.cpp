/*
 * Builds the fish list by region from a catalogue, then looks up and updates fish by name.
 * `SetCatalogue` translates the names, sorts each region and leaves out empty ones. The other
 * methods search the regions in list order and stop at the first match; an unknown name gives
 * null, false or an empty text, and updates to it are ignored.
 */
#include "model/worldmap/fish_lab_list.h"

#include <algorithm>

#include "foundations/language/language_dictionary_definition.h"
#include "foundations/text/strings_formater.h"
#include "model/worldmap/locations.h"

namespace brinvale {

namespace {

// Puts the first legendary fish last and sorts those before it by localized name, so the names
// must be translated beforehand.
void OrderFishLabList(std::vector<LabFish>& fishes) {
    auto ordinaryEnd = fishes.end();
    const auto legendary = std::ranges::find_if(fishes, &LabFish::is_legendary);
    // `rotate` returns the moved fish's new position, where sorting must stop: A, L, B with L
    // legendary becomes A, B, L, and only A and B are sorted.
    if (legendary != fishes.end())
        ordinaryEnd = std::rotate(legendary, legendary + 1, fishes.end());
    std::stable_sort(fishes.begin(), ordinaryEnd, [](const LabFish& a, const LabFish& b) {
        return StringsFormater::SortsBefore(a.localizedName, b.localizedName);
    });
}

/// As constant as the regions it is given.
auto FindFish(auto& regions, std::string_view name) -> decltype(regions[0].fishes.data()) {
    for (auto& region : regions) {
        const auto found = std::ranges::find(region.fishes, name, &LabFish::name);
        if (found != region.fishes.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

void FishLabList::SetCatalogue(FishLabListResponse catalogue,
                               const LanguageDictionaryDefinition& language) {
    const auto addRegion = [&](Locations location, std::vector<LabFish>& fishes) {
        if (fishes.empty()) return;
        for (LabFish& fish : fishes) {
            fish.localizedName = language.GetTranslation("fish_" + fish.name);
            fish.hasUpgrade = fish.next_level.level != 0;
        }
        OrderFishLabList(fishes);
        // `catalogue` was taken by value, so moving its fish out does not touch the caller's
        // variable.
        list.push_back({std::string(WireName(location)), std::move(fishes)});
    };
    // A second catalogue replaces the first instead of adding its regions again.
    list.clear();
    addRegion(Locations::Belize, catalogue.belize);
    addRegion(Locations::lake_george, catalogue.lake_george);
    addRegion(Locations::dalalven, catalogue.dalalven);
    addRegion(Locations::tokyo_bay, catalogue.tokyo_bay);
    addRegion(Locations::konigssee, catalogue.konigssee);
}

// The pointer leads into `list`, so it must not be kept across a call to `SetCatalogue`.
const LabFish* FishLabList::GetFish(std::string_view name) const {
    return FindFish(list, name);
}

bool FishLabList::HasCaught(std::string_view name) const {
    const LabFish* fish = GetFish(name);
    return fish && fish->caught;
}

std::string FishLabList::GetFishLocation(std::string_view name) const {
    for (const FishLabRegionLst& region : list) {
        if (std::ranges::count(region.fishes, name, &LabFish::name) > 0) return region.region;
    }
    return {};
}

void FishLabList::UpdateFish(std::string_view name, const LabFsh_CurrentLevel& current,
                             const LabFish_NextLevel& next) {
    LabFish* fish = FindFish(list, name);
    if (!fish) return;
    fish->current_level = current;
    fish->next_level = next;
    // Follows the same rule as `SetCatalogue`. The order needs no refresh, since the name it is
    // sorted by does not change.
    fish->hasUpgrade = next.level != 0;
}

void FishLabList::SetFishHasBeenCaught(std::string_view name) {
    if (LabFish* fish = FindFish(list, name)) fish->caught = true;
}

}  // namespace brinvale
