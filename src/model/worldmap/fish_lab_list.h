#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/wire.h"

namespace brinvale {

class LanguageDictionaryDefinition;

/// The best that can be caught of a fish at its research level.
struct LabFsh_CurrentLevel {
    WIRE(unsigned, level);
    WIRE(unsigned, max_stars);
    WIRE(float, max_weight);  /// Kilograms.
};

struct LabFish_NextLevel {
    WIRE(unsigned, level);  /// 0: fully researched.
    WIRE(unsigned, max_stars);
    WIRE(float, max_weight);
    WIRE(unsigned, research_cost);  /// Crystals.
};

struct LabFish {
    WIRE(std::string, name);
    WIRE(bool, caught);
    WIRE(bool, is_legendary);
    WIRE(LabFsh_CurrentLevel, current_level);
    WIRE(LabFish_NextLevel, next_level);
    std::string localizedName{};
    bool hasUpgrade = false;
};

/// One location's fish: by translated name, the legendary one last.
struct FishLabRegionLst {
    std::string region;
    std::vector<LabFish> fishes;
};

struct FishLabListResponse {
    WIRE(std::vector<LabFish>, belize);
    WIRE(std::vector<LabFish>, lake_george);
    WIRE(std::vector<LabFish>, dalalven);
    WIRE(std::vector<LabFish>, tokyo_bay);
    WIRE(std::vector<LabFish>, konigssee);
};

/// The laboratory's catalogue, which is also where any screen looks a fish up by name.
struct FishLabList {
    void SetCatalogue(FishLabListResponse catalogue, const LanguageDictionaryDefinition& language);

    /// Null for an unlisted fish. Good until the next catalogue arrives.
    const LabFish* GetFish(std::string_view name) const;
    bool HasCaught(std::string_view name) const;
    /// Empty for an unlisted fish.
    std::string GetFishLocation(std::string_view name) const;

    void UpdateFish(std::string_view name, const LabFsh_CurrentLevel& current,
                    const LabFish_NextLevel& next);
    void SetFishHasBeenCaught(std::string_view name);

    std::vector<FishLabRegionLst> list;
};

}  // namespace brinvale
