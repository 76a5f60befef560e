/*
 * Pairs a class of requests with the slice of the game's data that their replies write. The
 * methods return nothing; results arrive later through MetaParts. Only the MetaParts constructor
 * needs the full GameData, so forward declarations are enough here.
 */
#pragma once

#include <string_view>

#include "server/operations/feature_operations.h"

namespace brinvale {

struct CurrenciesData;
struct TownData;
struct MetaData;

/// The parts of the game's data that these replies write.
struct MetaParts {
    explicit MetaParts(GameData& all);

    // References into GameData, not copies, so the GameData object has to outlive these parts.
    CurrenciesData& currencies;
    TownData& town;
    MetaData& meta;
};

/// Orders, the golden machine, competitions and records.
class MetaOperations : public OperationsOn<MetaParts> {
public:
    using OperationsOn::OperationsOn;

    void OrderBoard();
    void OrderDeliver(std::string_view orderId);
    void OrderCollect();
    void OrderReject(std::string_view orderId);
    void OrderSkipTime(std::string_view orderId, int timeLeft, int goldCost);
    void OrderSkipDay(int timeLeft, int goldCost);
    void OrderUsePearls(std::string_view orderId);
    void GoldenMachinePrepare();
    void GoldenMachineSpin();
    void CompetitionRankings();
    void CompetitionResult();
    void CompetitionRewardCollect();
    void GetRankings();
    void FishInfo(std::string_view fishName);
    void FishRankings(std::string_view fishName);
};

}  // namespace brinvale
