/*
 * Declares the result pop-up, whose flags carry its progress from one server reply or delivery to
 * the next.
 */
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "meta/meta_needs.h"

namespace brinvale {

class Button;
class ConfirmationTextFadeUp;
class Image;
class MetaOperations;
class Text;
class TokenDelivery;
class UIAnimations;

/// A prize part of the result: an icon and an amount.
struct CompetitionRewardItem {
    SceneObject& object;
    Image& icon;
    Text& amount;
};

/// The ended competition's place and prize, claimed here.
class CompetitionResultPopUp : public Component {
public:
    // The references are used for as long as the component lives, so what they refer to must
    // outlive it. An empty openFinalStandings is allowed, since it is tested before the call.
    struct Config {
        MetaNeeds data;
        MetaOperations& server;
        SceneObject& popUp;
        UIAnimations& animations;
        Text& position;
        CompetitionRewardItem currency;
        CompetitionRewardItem booster;
        Button& claim;
        Button& finalStandings;
        TokenDelivery& tokens;
        ConfirmationTextFadeUp& confirmationText;
        std::function<void()> openFinalStandings;
    };
    explicit CompetitionResultPopUp(Config config) : config(std::move(config)) {}

    void CallCompetitionResultsIfDuelEnded();
    void CheckIfShouldThereIsRewardToOpenPopUp();
    void PopUp();
    void ClaimReward();
    void ClaimRewardResponseReceived();
    void OpenFInalStandings();
    void ClosePopUp();

private:
    void OnStart() override;
    void Delivered();

    Config config;
    // Set from the request made here until the next result arrives.
    bool asked = false;
    // While set, neither another claim nor closing is possible.
    bool waitingForClaim = false;
    bool waitingForTokens = false;
    // Read and cleared by ClosePopUp, and reset at each opening.
    bool shouldOpenFinalStands = false;
};

}  // namespace brinvale
