/*
 * Turns one upgrade requirement into the line the player reads and a verdict on whether it is met,
 * from the building levels, stars and caught fish that the judge holds. The item's type picks both
 * the wording and the figure to compare.
 */
#include "town/upgrade/requirement_text.h"

#include "foundations/language/language_dictionary_definition.h"
#include "model/town/buildings.h"
#include "model/worldmap/fish_lab_list.h"

namespace brinvale {

JudgedRequirement RequirementJudge::operator()(const UpgradeRequirementItem& item) const {
    using Dk = DictionaryKeys;
    using Type = UpgradeRequirementType;
    // A home requirement of 3 is met from level 3 on. A negative value also passes when
    // negativeIsMet is set.
    const auto level = [&](Dk key, BuildingsEnum building) {
        return JudgedRequirement{language.Format(key, item.value),
                                 buildings.GetCurrentLevelOf(building) >= item.value ||
                                     (negativeIsMet && item.value < 0)};
    };
    switch (item.type) {
        case Type::home:
            return level(Dk::equipmentupgrade_req_home_level_format, BuildingsEnum::home);
        case Type::fish_tank:
            return level(Dk::equipmentupgrade_req_fish_tank_level_format, BuildingsEnum::fish_tank);
        case Type::fish_lab:
            return level(Dk::equipmentupgrade_req_fish_lab_level_format, BuildingsEnum::fish_lab);
        case Type::restaurant:
            return {language.Format(Dk::upgrade_requirement_restaurant, item.value),
                    buildings.GetCurrentLevelOf(BuildingsEnum::restaurant) >= item.value};
        case Type::stars:
            return {language.Format(Dk::equipmentupgrade_req_stars_collected_format, item.value),
                    stars >= item.value || (negativeIsMet && item.value < 0)};
        // The fish is named by stringValue, so "trout" is looked up as "fish_trout", and the
        // number in value plays no part.
        case Type::fish:
            return {language.Format(Dk::building_upgrade_req_fish_catch,
                                    language.GetTranslation("fish_" + item.stringValue)),
                    fishLabList.HasCaught(item.stringValue)};
        // The empty text makes ShowRequirement leave the row's text as it was.
        default: return {};
    }
}

}  // namespace brinvale
