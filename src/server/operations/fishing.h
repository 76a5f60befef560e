#pragma once

#include <string_view>

#include "server/operations/feature_operations.h"

namespace brinvale {

/// The fishing requests: baits, the cast and its outcome.
class FishingOperations : public FeatureOperations {
public:
    using FeatureOperations::FeatureOperations;

    void FetchBaitList(std::string_view duelId = {});
    void BaitSelect(std::string_view baitId, std::string_view duelId = {});
    void FishCast(int bigFishBonus, std::string_view activeBoosters, std::string_view duelId = {});
    /// Sent once for each answered cast, with the fight log.
    void FishCatch(bool fishCaught, std::string_view duelId = {});

private:
    bool waitToCatchResult = false;
};

}  // namespace brinvale
