#pragma once

#include <array>
#include <string>

#include "duels/duels_needs.h"
#include "engine/core/component.h"
#include "foundations/kit/buttons.h"

namespace brinvale {

class ConfirmationTextFadeUp;
class DuelsOperations;
class Image;
class MatchmakingFishChoice;
class MatchmakingPanel;
class MatchmakingRemainingSecondsTimer;
class ResourcesLoader;
class ShopOperations;
class Text;

struct MatchmakingBaitOffer {
    Image& icon;
    Text& name;
    Text& durability;
    ui::ButtonWidget bucks;
    ui::ButtonWidget gold;
};

struct MatchmakingBaitsPanel {
    SceneObject& panel;
    std::array<MatchmakingBaitOffer, 2> offers;
};

/// The baits of both duel fish for sale, and "ready".
class MatchmakingBaitPurchase : public Component {
public:
    struct Config {
        DuelsNeeds data;
        DuelsOperations& server;
        ShopOperations& shop;
        ResourcesLoader& resources;
        MatchmakingBaitsPanel baits;
        ui::ButtonWidget imReadyBtn;
        MatchmakingRemainingSecondsTimer& timer;
        ConfirmationTextFadeUp& confirmation;
        /// Shows the counts of the baits bought.
        MatchmakingFishChoice& fishChoice;
        MatchmakingPanel& baitsMotion;
        MatchmakingPanel& readyMotion;
    };
    explicit MatchmakingBaitPurchase(Config config) : config(std::move(config)) {}

    /// The ready button, and the baits in from the side unless they are there.
    void ShowBaitSelect();
    /// Both at once, for a screen rebuilt in the bait purchase.
    void Restore();
    void DisplayPurchasableBait();
    void PurchaseBaitWithBucks(int index) { PurchaseBait(index, false); }
    void PurchaseBaitWithGold(int index) { PurchaseBait(index, true); }
    void PurchaseBaitConfirmation();
    void ImReadyClicked();
    void OnPlayerIsReadyConfirmed();

private:
    void PurchaseBait(int index, bool withGold);
    void FlyUp(std::string_view text);
    void RestBaitButtons(bool resting);
    void ShowReadyButton();

    Config config;
    bool waitingForPurchaseResponse = false;
    bool waitingForImReadyconfirm = false;
    std::string justPurchasedBaitName;
};

}  // namespace brinvale
