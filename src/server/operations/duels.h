#pragma once

#include <string_view>

#include "server/operations/feature_operations.h"

namespace brinvale {

/// Duels: the search, each phase, the chat and the spins.
class DuelsOperations : public FeatureOperations {
public:
    using FeatureOperations::FeatureOperations;

    /// `currency` is "free" or "gold".
    void SearchDuel(std::string_view currency);
    void SearchCancel();
    void DuelFish(std::string_view duelId, std::string_view fishName);
    void DuelReady(std::string_view duelId);
    void DuelLoaded(std::string_view duelId);
    void DuelTimer(std::string_view duelId);
    void DuelGiveUp(std::string_view duelId);
    void DuelRewardCollect(std::string_view duelId);
    void DuelRewardSpin(std::string_view duelId);
    void ChatSend(std::string_view duelId, std::string_view message);
    void PremiumSpinPrepare();
    void PremiumSpinSpin();
};

}  // namespace brinvale
