#pragma once

#include <array>
#include <vector>

#include "foundations/data/variable.h"
#include "foundations/ticker/ticker.h"
#include "model/currencies/currencies.h"
#include "model/town/building_records.h"

namespace brinvale {

class GeneralConfirmationText;
class Notification;
class Pool;
class TokenDelivery;
class TownOperations;
struct CurrenciesData;
struct TownData;

/// The bubbles over the buildings: shows them when a collect is due or an upgrade waits for its
/// confirmation, sends the request when one is tapped, and flies the reward from it.
class NotificationsManager : public Ticker {
public:
    /// How long the dust of a finished upgrade rises before its stars fly.
    static constexpr float dustTime = 1.2f;

    struct Config {
        TownData& town;
        CurrenciesData& currencies;
        TokenDelivery& tokens;
        GeneralConfirmationText& notices;
        TownOperations& server;
        Pool& notificationsPool;
        const BuildingVariable& buildingWhoseNotificationHasToBeTriggered;
        /// Set by the upgrade bar before it tells that an upgrade ran out.
        const BuildingVariable& buildingThatWaitsConfirmation;
    };
    explicit NotificationsManager(Config config);

    void SetNotifications();
    void RemoveBuildingsFromWaitingListIfStartUpgrading(BuildingsEnum building);
    /// After a confirm, an instant upgrade or a cancel: due now shows its bubble at once.
    void RestartCountdownOf(BuildingsEnum building);
    void UpdateJustCollectedBuildingNextCollectTimer(BuildingsEnum building);
    void ConcludeNotificationProcess(BuildingsEnum building);
    void FinishConfirmProcess(BuildingsEnum building);
    void ShowFlyingCurrenciesOnInstantUpgrade(BuildingsEnum building);
    void ShowFlyingCurrenciesOnCancelUpgrade(BuildingsEnum building);
    void ABuildingJustFinishedUpgrading();
    void TriggerNotification();
    void StartWaitingToCollectInvoke();
    void StopWaitingToCollectInvoke() { mustTick = isCounting = false; }

    void Tick() override;

    const std::vector<BuildingsEnum>& WaitingToCollect() const { return buildingsWaitingToCollect; }
    /// The active bubble of a building, or null.
    Notification* BubbleOf(BuildingsEnum building) const;

private:
    void CollectCallback(BuildingsEnum building, Notification& bubble);
    void ConfirmCallBack(BuildingsEnum building, Notification& bubble);
    bool AddWaiting(BuildingsEnum building, int nextCollect);
    void ShowCollect(BuildingsEnum building);
    void ShowConfirm(BuildingsEnum building);
    Notification& TakeBubble(BuildingsEnum building);
    /// Ends the building's pending request with its amount and tokens; false if none was pending.
    bool ClosePending(BuildingsEnum building);
    /// Whether the building's collect or confirmation awaits its reply.
    bool IsPending(BuildingsEnum building) const;
    /// Only an amount, flying up from a fresh bubble.
    void FadeAmountOver(BuildingsEnum building, Currencies currency);
    /// Dust rises from the finished building; then a confirmed bubble closes with its stars, or an
    /// instant upgrade's stars fly up from a fresh one.
    Routine DustThenStars(BuildingsEnum building, Handle<Notification> confirmed);
    void Fly(Currencies currency, Notification& bubble, int amount);

    Config config;
    std::vector<BuildingsEnum> buildingsWaitingToCollect;
    /// Each building's bubble whose request is under way.
    std::array<Handle<Notification>, 6> waitingConfirmation;
    bool isCounting = false;
    bool mustTick = false;
};

}  // namespace brinvale
