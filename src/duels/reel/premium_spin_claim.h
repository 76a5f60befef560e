#pragma once

#include "duels/duels_needs.h"
#include "engine/core/component.h"

namespace brinvale {

class ConfirmationTextFadeUp;
class DuelsOperations;
class TokenDelivery;

/// Takes the day's premium spin and flies its prize to the counters.
class PremiumSpinClaim : public Component {
public:
    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        TokenDelivery& tokens;
        /// Where the prize's tokens fly from.
        SceneObject& origin;
        ConfirmationTextFadeUp& confirmation;
    };
    explicit PremiumSpinClaim(Config config) : config(std::move(config)) {}

    void StartBtnClicked();
    void PrizeSetResponse();

private:
    Config config;
    bool waiting = false;
};

}  // namespace brinvale
