#pragma once

#include <string>

#include "model/town/requirements.h"

namespace brinvale {

class LanguageDictionaryDefinition;
struct FishLabList;
struct SOBuildings;

/// A requirement as the player reads it, and whether it is met. A type that the town cannot
/// judge has no text and is never met.
struct JudgedRequirement {
    std::string text;
    bool met = false;
};

struct RequirementJudge {
    const SOBuildings& buildings;
    const FishLabList& fishLabList;
    const LanguageDictionaryDefinition& language;
    long long stars;
    /// Gear counts a negative level or star count as met; buildings do not.
    bool negativeIsMet = false;

    JudgedRequirement operator()(const UpgradeRequirementItem& item) const;
};

}  // namespace brinvale
