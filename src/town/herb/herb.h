#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/maths/maths.h"
#include "model/currencies/currencies.h"

namespace brinvale {

class Animator;
class GameEvent;
class GeneralConfirmationText;
class ParticleEffect;
class TokenDelivery;
struct SOOrderBoard;

/// Herb stands at the order board. When a delivered order's reward waits, he shows it in a bubble,
/// first walking to the restaurant and back when the delivery was made while fishing; a tap then
/// collects it, and the reward and a star fly from his bubble.
class Herb : public Component {
public:
    /// A walk lasts 1 / speed seconds.
    static constexpr float speed = 0.25f;
    /// Between the reward's tokens and the star's.
    static constexpr float starDelay = 1;

    struct Config {
        /// He walks, turns and hops in it: "idle", "front", "back" and "clicked".
        SceneObject& body;
        Animator& animator;
        SceneObject& rewardNotification;
        SceneObject& bucksIcon;
        SceneObject& goldIcon;
        /// Where the reward's tokens start.
        SceneObject& notificationTransform;
        const SceneObject& restaurantPosition;
        const SceneObject& orderBoardPosition;
        ParticleEffect& dust;
        GameEvent& herbArrivedToRestaurant;
        GameEvent& herbArrivedToOrderBoard;
        SOOrderBoard& orderInfo;
        TokenDelivery& tokens;
        GeneralConfirmationText& notices;
        /// Sends `order_collect`.
        std::function<void()> orderCollect;
    };
    explicit Herb(Config config);

    void CheckIfMustShowNotification();
    void GotoRestaurant();
    void GoToOrderBoard();
    void ReturnToOrderBoardWithNotification();
    void ShowNotification();
    void HerbClicked();
    /// After the collect's reply.
    void ClaimReward();
    void LaunchStarFlyingcurrency();

    bool HasNotification() const { return hasNotification; }
    bool Walking() const { return walk; }

private:
    void OnUpdate() override;
    void CheckDirection();
    void RaiseArrivedEvent();
    void StartWalk(const SceneObject& destination);
    void Delivered(Currencies currency);

    Config config;
    Vector3 startingPos{0};
    Vector3 destinationPos{0};
    float currentTime = 0;
    bool walk = false;
    bool goingToRestaurant = false;
    bool goingToOrderBoard = false;
    bool hasNotification = false;
    bool waitingForCurrency = false;
    bool waitingForFlyingStar = false;
    bool waitingForServerResponse = false;
};

}  // namespace brinvale
