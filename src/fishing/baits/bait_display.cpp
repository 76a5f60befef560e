/*
 * Turns a bait's name and amount into a picture, a translated subject and a formatted amount. The
 * button and the ribbon both take their pictures from BaitLooks, so a bait looks the same in
 * either.
 */
#include "fishing/baits/bait_display.h"

#include "economy/goods/bait_names.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/fishing_place.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/text/number_formater.h"
#include "model/fishing/bait.h"
#include "startup/content/resources_loader.h"

namespace brinvale {

SpritePtr BaitLooks::Picture(const std::string& baitName) const {
    return resourcesLoader.GetSprite("bait/" + (baitName.empty() ? "noBaitIcon" : baitName));
}

std::string BaitLooks::Subject(const std::string& baitName) const {
    if (IsLocationBait(baitName)) return language.GetTranslation(place.location());
    return language.GetTranslation(FishKeyOfBait(baitName));
}

void MainUI_BaitBtn::DisplaySelectedBait() {
    const Bait& bait = config.selectedBait.bait;
    const BaitLooks& looks = config.looks;
    const bool none = bait.bait_name.empty() || bait.amount == 0;
    // Only the bait of the very location being fished counts, and only in a duel: at "lake" that
    // is "bait_location_lake".
    const bool endless =
        looks.place.duel() && bait.bait_name == "bait_location_" + looks.place.location();

    config.plusIcon.SetActive(none);
    config.baitAmountFrame.SetActive(!none && !endless);
    config.baitAmount.SetText(NumberFormater::Format(bait.amount));
    // A bait that has run out may still carry its name, so the name is dropped here to get the
    // bare hook.
    config.baitIcon.SetSprite(looks.Picture(none ? "" : bait.bait_name));
}

void BaitRibbon::SetInfo(std::string_view amount, const std::string& baitName) const {
    mainInfoText.SetText(amount);
    secondInfoText.SetText(looks.Subject(baitName));
    icon.SetSprite(looks.Picture(baitName));
}

}  // namespace brinvale
