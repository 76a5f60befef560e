#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "foundations/screens/screenable.h"
#include "meta/meta_needs.h"

namespace brinvale {

class ConfirmationTextFadeUp;
class MetaOperations;
class OrderBoard_CardsDisplayer;
class OrderBoard_OrderPanel;
class UIAnimations;

inline constexpr ScreenKey orderBoardScreen{"OrderBoard"};

/// The restaurant's orders: pick one, deliver it, reject it, or pay to have it sooner.
class OrderBoardPopUp : public Component, public IScreenable {
public:
    static constexpr const char* ORDERBOARD_PEARL_MINITUTORIAL_SHOWN_PLAYER_PREF =
        "OrderBoard_PearlMinitutorial_Showned";
    static constexpr const char* USED_FREE_PEARL_PLAYER_PREF = "UsedFreePearlOnOrderBoard";

    struct Config {
        MetaNeeds data;
        MetaOperations& server;
        SceneObject& popUp;
        UIAnimations& popUpUIAnimations;
        OrderBoard_CardsDisplayer& cardsDisplayer;
        OrderBoard_OrderPanel& orderPanel;
        SceneObject& pearlMinitutorial;
        ConfirmationTextFadeUp& confirmationText;
        /// Asks for the player's own profile, for the count of collected orders.
        std::function<void()> requestProfile;
        std::function<void()> openGoldStore;
        /// Null in the town: a delivery there needs no scene change.
        std::function<void()> loadTown;
    };
    explicit OrderBoardPopUp(Config config);

    void OpenScreen() override;
    void CloseScreen() { CloseScreen(false); }
    void CloseScreen(bool triggerEvent) override;
    void DisplayCards();
    void SelectCard(const std::string& orderId);
    void Deliver();
    void DeliverDone();
    void RecallOrderBoard();
    void RecallOrderBoardAfterRegainFocus();
    void TriggerPearlMinitutorial();
    void CloseMinitutorial();
    void CloseAndOpenGoldstore();
    void PearlClicked(const std::string& orderId);
    void PayPearlResponseReceived();
    void CollectResponse() { ++ordersCompletedInternalCounter; }
    void PlayerProfileResponse();

    int OrdersCompletedInternalCounter() const { return ordersCompletedInternalCounter; }
    /// From the last of the player's own profiles.
    int RestaurantOrders() const { return restaurantOrders; }

private:
    void Reset();

    Config config;
    bool mustOpenGoldstore = false;
    bool waitingDeliverResponse = false;
    bool shouldGoToBrinvaleAfterClose = false;
    bool waitingForPayWithPearlResponse = false;
    bool isUsingFreePearl = false;
    int ordersCompletedInternalCounter = 0;
    int restaurantOrders = 0;
};

}  // namespace brinvale
