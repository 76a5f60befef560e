#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundations/ticker/ticker.h"
#include "meta/meta_needs.h"
#include "model/meta/order_board.h"

namespace brinvale {

class Animator;
class Image;
class Text;

/// One slot of the order board: an open order, a countdown, a lock.
class OrderBoard_card : public Ticker {
public:
    using OrderBoardCardDelegate = std::function<void(const std::string& orderId)>;
    using RefreshCardsDelegate = std::function<void()>;

    struct Config {
        MetaNeeds data;
        Image& cardBackground;
        SceneObject& herbIcon;
        /// Stands in the town character's place on a VIP order.
        SceneObject& vipIcon;
        SceneObject& completedIcon;
        SceneObject& timerGO;
        SceneObject& statusIconGO;
        Image& statusIcon;
        SceneObject& selectedGO;
        SceneObject& prizeContainer;
        Image& prizeIcon;
        Text& prizeAmount;
        Text& timerLeft;
        SceneObject& unlockRequirementGO;
        Text& unlockRequirement;
        Text& unlockRequirementLevel;
        /// Plays "shake".
        Animator& shaker;
    };
    explicit OrderBoard_card(Config config) : config(config) {}

    void DisplayOrder(const Order& order, OrderBoardCardDelegate select,
                      RefreshCardsDelegate refresh);
    void ToggleSelect(bool isSelected);
    void Shake();
    void Tick() override;
    void Click();

    /// Seconds shown on a waiting card.
    int InternalTimer() const { return internalTimer; }
    const std::string& TimerText() const;
    const std::string& OrderId() const { return myOrder.order_id; }

private:
    void CheckTimeLeft();
    void SetSprite(Image& image, const char* sprite);

    Config config;
    OrderBoardCardDelegate onOrderBoardClicked;
    RefreshCardsDelegate onRefreshCards;
    Order myOrder;
    bool mustTick = false;
    bool isSelectable = false;
    int internalTimer = 0;
};

/// Lays the board's orders out on its fixed row of cards, one a frame.
class OrderBoard_CardsDisplayer : public Component {
public:
    using CardSelectedCallback = std::function<void(const std::string& orderId)>;
    using RefreshCardsDelegate = std::function<void()>;
    /// Shows an order in the panel; the bool says whether it is the one scripted order.
    using ShowOrder = std::function<void(const Order&, OrderBoard_card&, bool isScriptedOrder)>;

    struct Config {
        std::vector<OrderBoard_card*> cards;
        SceneObject& loadingIcon;
        ShowOrder showOrder;
        std::function<void(int nextDay)> showRestaurantClosed;
    };
    explicit OrderBoard_CardsDisplayer(Config config) : config(std::move(config)) {}

    void ResetDisplayer(CardSelectedCallback cardSelectedCallback,
                        RefreshCardsDelegate refreshCallback);
    void DisplayCards(std::vector<Order> orders, const std::string& selectedOrderId, int nextDay);
    void SelectCardCallback(const std::string& orderId);
    void RefreshCards();

private:
    Routine ShowCards(std::string selectedOrderId, int nextDay);

    Config config;
    CardSelectedCallback selectedCallback;
    RefreshCardsDelegate refreshCallback;
    std::vector<Order> orders;
    RoutineHandle showing;
};

}  // namespace brinvale
