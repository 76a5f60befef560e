#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundations/ticker/ticker.h"
#include "meta/meta_needs.h"
#include "model/meta/order_board.h"

namespace brinvale {

class Image;
class MetaOperations;
class OrderBoardPopUp;
class OrderBoard_card;
class Text;

/// A row of the panel: one species of the order, caught of asked.
class OrderBoard_FishItem : public Component {
public:
    /// Shows a live fish of that name and location, or hides it.
    using ShowFish =
        std::function<void(const std::string& name, const std::string& location, bool dark)>;
    using ToggleLiveFish = std::function<void(bool shown)>;

    struct Config {
        SceneObject& completedCheck;
        Text& catchedAmount;
        SceneObject& line;
        ShowFish showFish;
        ToggleLiveFish toggleFish;
    };
    explicit OrderBoard_FishItem(Config config) : config(std::move(config)) {}

    void SetItem(bool completed, bool catched, bool enableLine, const std::string& amount,
                 const std::string& fishname, const std::string& fishLocation);
    void ToggleFish(bool enable);

private:
    Config config;
};

/// The selected order: its fish, reward and buttons; or its countdown; or the closed restaurant.
class OrderBoard_OrderPanel : public Ticker {
public:
    static constexpr int ORDERS_TO_BE_DELIVERED_TO_TRIGGER_PEARL_TUTORIAL = 30;

    struct Config {
        MetaNeeds data;
        MetaOperations& server;
        SceneObject& orderInfoPanel;
        Text& rewardAmount;
        SceneObject& vipOrderTag;
        SceneObject& trashCan;
        Image& rewardIcon;
        Image& rewardAmountFrame;
        SceneObject& activatedPearlPanel;
        SceneObject& unactivatedPearlPanel;
        /// The deliver button's face, grey until the order is complete.
        Image& deliverButton;
        std::vector<OrderBoard_FishItem*> fishItems;
        SceneObject& lockedOrderPanelGo;
        Text& lockedOrderTimer;
        Text& goldAmount;
        SceneObject& closedRestaurantPanel;
        Text& restaurantOpensIn;
        Text& openRestaurantGoldAmount;
    };
    explicit OrderBoard_OrderPanel(Config config) : config(std::move(config)) {}

    void SetPopUp(OrderBoardPopUp& popUp) { orderBoardPopUp = &popUp; }

    void DisplayOrder(const Order& order, OrderBoard_card& card, bool isScriptedOrder);
    void DisplayRestaurantClosed(int orderBoardTime);
    void ToggleFishes(bool enable);
    void CheckPearlButtonStatus(int pearlUsed);
    void Tick() override;

    void FishItemClicked(std::size_t index);
    void RejectThisOrder();
    void SkipOrdertime();
    void OpenRestaurantNow();
    void PayPearlClicked();
    void SkipOrderResponseReceived() { waitingForOrderSkipTimeResponse = false; }
    void OpenRestaurantNowResponceReceived() { waitingForOpenRestaurantNowResponse = false; }

    const Order* CurrentOrder() const { return hasOrder ? &currentOrder : nullptr; }
    int RestaurantClosedSeconds() const { return internalTimerRestaurantClosed; }
    /// Its order is rejected, and the board has not yet shown the one in its place.
    bool IsRejecting() const { return waitingOrderReject; }

private:
    void OnUpdate() override;
    void ConfirmORderRejection();
    void HideAll();
    void ShowRestaurantCountdown();

    Config config;
    OrderBoardPopUp* orderBoardPopUp = nullptr;
    Handle<OrderBoard_card> currentOrderBoardCard;
    Order currentOrder;
    bool hasOrder = false;
    bool mustTick = false;
    bool mustUpdateOrderTimer = false;
    int internalTimerRestaurantClosed = 0;
    bool waitingOrderReject = false;
    bool waitingForOrderSkipTimeResponse = false;
    bool waitingForOpenRestaurantNowResponse = false;
};

}  // namespace brinvale
