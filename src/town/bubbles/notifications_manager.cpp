/*
 * Turns the building records into bubbles: one appears when a collect countdown reaches zero or an
 * upgrade waits for its confirmation. A tap sends the request and parks the bubble in
 * waitingConfirmation under its building. The reply then comes through ConcludeNotificationProcess
 * or FinishConfirmProcess, which empties the slot, closes the bubble with the collected amount and
 * flies the tokens. The seconds left live in the records, which Tick lowers;
 * buildingsWaitingToCollect only names the buildings still counting. SetNotifications rebuilds all
 * of this from a fresh reply.
 */
#include "town/bubbles/notifications_manager.h"

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "engine/core/scene_object.h"
#include "engine/world/particle_effect.h"
#include "foundations/util/pool.h"
#include "model/currencies/currencies_data.h"
#include "model/town/town_data.h"
#include "server/operations/town.h"
#include "town/bubbles/notification.h"
#include "town/buildings/building.h"
#include "town/buildings/track_3d_pos.h"

namespace brinvale {
namespace {

// The buildings with a collect countdown. Confirm bubbles are not limited to these.
constexpr BuildingsEnum producers[] = {BuildingsEnum::home, BuildingsEnum::restaurant,
                                       BuildingsEnum::fish_lab, BuildingsEnum::sawmill};

bool Produces(BuildingsEnum building) {
    return std::ranges::find(producers, building) != std::end(producers);
}

std::size_t IndexOf(BuildingsEnum building) {
    return static_cast<std::size_t>(building);
}

}  // namespace

NotificationsManager::NotificationsManager(Config config) : config(config) {}

// Looks through the active pool objects and returns the first match, so a hidden bubble counts as
// none.
Notification* NotificationsManager::BubbleOf(BuildingsEnum building) const {
    for (SceneObject* object : config.notificationsPool.ActiveObjects()) {
        auto& bubble = object->Get<Notification>();
        if (bubble.BuildingUsingThis() == building) return &bubble;
    }
    return nullptr;
}

void NotificationsManager::SetNotifications() {
    // Both flags must drop here, or StartWaitingToCollectInvoke at the end would take the count
    // for one already running.
    mustTick = isCounting = false;
    // A collect or confirmation on its way keeps its bubble: a reply that set out before it still
    // has the building due, and its own reply will say what comes next.
    for (SceneObject* object : config.notificationsPool.ActiveObjects()) {
        auto& bubble = object->Get<Notification>();
        if (!IsPending(bubble.BuildingUsingThis())) object->SetActive(false);
    }
    // The reply holds every countdown again.
    buildingsWaitingToCollect.clear();
    bool counting = false;
    for (const BuildingsEnum building : producers) {
        if (IsPending(building)) continue;
        // The |= calls AddWaiting for each building even once counting is true; a short-circuiting
        // || would leave the later ones without bubble or countdown.
        counting |= AddWaiting(building, config.town.buildings.GetNextCollectOf(building));
    }
    // Confirms come after collects: a building with both has its collect bubble by now, and
    // ShowConfirm switches that one over.
    for (const BuildingsEnum building : config.town.buildings.GetBuildingsReadyToConfirmUpgrade())
        if (!IsPending(building)) ShowConfirm(building);
    if (counting) StartWaitingToCollectInvoke();
}

// A slot is pending while its handle still finds a bubble. A value beyond the array counts as not
// pending.
bool NotificationsManager::IsPending(BuildingsEnum building) const {
    const std::size_t index = IndexOf(building);
    return index < waitingConfirmation.size() && waitingConfirmation[index].Get() != nullptr;
}

// Returns whether the building needs the tick. A nextCollect of 0 shows the bubble now and gives
// false, -1 has nothing to count and gives false, and 30 joins the list and gives true.
bool NotificationsManager::AddWaiting(BuildingsEnum building, int nextCollect) {
    if (nextCollect == 0) {
        ShowCollect(building);
        return false;
    }
    if (nextCollect < 0) return false;
    // One entry for each building: Tick takes one off the record per entry, so a duplicate would
    // make the countdown run twice as fast.
    if (std::ranges::find(buildingsWaitingToCollect, building) == buildingsWaitingToCollect.end())
        buildingsWaitingToCollect.push_back(building);
    return true;
}

void NotificationsManager::ShowCollect(BuildingsEnum building) {
    // With fog_layer at 1 the sawmill, on layer 2, gets no bubble. The collect is not queued; a
    // later SetNotifications or RestartCountdownOf shows it if the record is still at 0.
    if (config.town.fogInfo.fog_layer < FogLayerOf(building)) return;
    const auto collect = [this](BuildingsEnum id, Notification& bubble) {
        CollectCallback(id, bubble);
    };
    // No bubble yet means a fresh one; a confirm bubble takes the collect as its follow-up; a
    // collect bubble is left as it is, so repeated calls change nothing.
    Notification* bubble = BubbleOf(building);
    if (!bubble) {
        TakeBubble(building).ShowBonusNotification(building, collect);
    } else if (bubble->Type() == NotificationType::confirm) {
        bubble->AddCollectNotification(collect);
    }
}

void NotificationsManager::ShowConfirm(BuildingsEnum building) {
    const auto confirm = [this](BuildingsEnum id, Notification& bubble) {
        ConfirmCallBack(id, bubble);
    };
    Notification* bubble = BubbleOf(building);
    if (!bubble) {
        TakeBubble(building).ShowDoneNotification(building, confirm);
    } else if (bubble->Type() == NotificationType::collect) {
        // The collect bubble is turned over in place rather than joined by a second one, since
        // BubbleOf can only find one for a building.
        bubble->SwitchToConfirmNotif(confirm);
    }
}

// Hands out an active bubble that has no building yet; the caller has to give it its content.
// Reset comes before that, as it would wipe building and callbacks.
Notification& NotificationsManager::TakeBubble(BuildingsEnum building) {
    SceneObject& object = config.notificationsPool.GetObject();
    object.SetActive(true);
    object.SetLocalScale(1);
    auto& bubble = object.Get<Notification>();
    bubble.Reset();
    if (const auto& anchor =
            config.town.buildings.GetPropertiesOf(building).notificationTransform) {
        anchor->SetActive(true);
        // This also places the bubble at once, so it does not wait for the next update to leave
        // its last spot.
        bubble.Tracker().SetTargetTransform(*anchor);
    }
    return bubble;
}

// The bubble stays up after the tap. Its parked handle keeps SetNotifications from hiding it,
// until ClosePending ends it on the reply.
void NotificationsManager::CollectCallback(BuildingsEnum building, Notification& bubble) {
    config.server.BuildingCollect(building);
    waitingConfirmation[IndexOf(building)] = bubble;
}

void NotificationsManager::ConfirmCallBack(BuildingsEnum building, Notification& bubble) {
    config.server.BuildingUpgradeConfirm(building);
    waitingConfirmation[IndexOf(building)] = bubble;
}

void NotificationsManager::RemoveBuildingsFromWaitingListIfStartUpgrading(BuildingsEnum building) {
    // Only -1, no collect to count, clears the building; with another value its countdown and
    // bubble stay.
    if (config.town.buildings.GetNextCollectOf(building) != -1) return;
    std::erase(buildingsWaitingToCollect, building);
    if (Notification* bubble = BubbleOf(building)) {
        bubble->Reset();
        bubble->Object().SetActive(false);
    }
    config.town.buildings.DisableNotificationOf(building);
}

void NotificationsManager::RestartCountdownOf(BuildingsEnum building) {
    if (AddWaiting(building, config.town.buildings.GetNextCollectOf(building)))
        StartWaitingToCollectInvoke();
}

void NotificationsManager::UpdateJustCollectedBuildingNextCollectTimer(BuildingsEnum building) {
    if (!Produces(building)) return;
    const int next = config.town.buildings.GetNextCollectOf(building);
    // A next of 0 is kept from AddWaiting, so unlike RestartCountdownOf this shows no bubble at
    // once.
    if (next > 0 && AddWaiting(building, next)) StartWaitingToCollectInvoke();
}

void NotificationsManager::ConcludeNotificationProcess(BuildingsEnum building) {
    // ClosePending is more than a test: it closes the bubble and flies the tokens. The full
    // storage notice thus follows only a collect that was really pending.
    if (!Produces(building) || !ClosePending(building)) return;
    if (building == BuildingsEnum::sawmill && config.town.buildings.sawmill.wood_storage_full) {
        config.notices.DisplayTextAndFade(DictionaryKeys::shop_wood_storage_full);
    }
}

void NotificationsManager::FinishConfirmProcess(BuildingsEnum building) {
    if (building == BuildingsEnum::None) return;
    Handle<Notification>& pending = waitingConfirmation[IndexOf(building)];
    Notification* bubble = pending.Get();
    pending = {};
    // Bubbles are pooled, so the parked one may have been reset or given to another building since
    // the tap; then no dust or stars follow.
    if (bubble && bubble->BuildingUsingThis() == building)
        StartRoutine(DustThenStars(building, Handle<Notification>(bubble)));
}

Routine NotificationsManager::DustThenStars(BuildingsEnum building,
                                            Handle<Notification> confirmed) {
    // Read before the wait, because amountCollected is shared and another reply may change it
    // within the 1.2 seconds.
    const int amount = config.town.amountCollected.Value;
    // Also settled before the wait. A confirmed bubble that vanishes meanwhile leaves its handle
    // empty, and testing it only afterwards would take it for an instant upgrade and fly stars
    // from a fresh bubble.
    const bool instant = !confirmed;
    if (const auto& anchor = config.town.buildings.GetPropertiesOf(building).dustTransform) {
        if (auto* dust = anchor->Find<ParticleEffect>()) dust->Play();
    }
    co_await Seconds(dustTime);
    co_await EndOfFrame();
    if (instant) {
        Notification& bubble = TakeBubble(building);
        co_await EndOfFrame();
        bubble.ShowJustFadingText(Currencies::Star, amount);
        Fly(Currencies::Star, bubble, amount);
    } else if (Notification* bubble = confirmed.Get()) {
        bubble->ConcludeCollectProcess(amount);
        Fly(bubble->Currency(), *bubble, amount);
    }
}

bool NotificationsManager::ClosePending(BuildingsEnum building) {
    Handle<Notification>& pending = waitingConfirmation[IndexOf(building)];
    Notification* bubble = pending.Get();
    // Emptied before the checks, so a second reply for the same request finds nothing and flies no
    // tokens again.
    pending = {};
    if (!bubble || bubble->BuildingUsingThis() != building) return false;
    const int amount = config.town.amountCollected.Value;
    bubble->ConcludeCollectProcess(amount);
    Fly(bubble->Currency(), *bubble, amount);
    return true;
}

void NotificationsManager::ShowFlyingCurrenciesOnInstantUpgrade(BuildingsEnum building) {
    // The empty handle is what marks the upgrade as instant in DustThenStars.
    if (building != BuildingsEnum::None) StartRoutine(DustThenStars(building, {}));
}

void NotificationsManager::ShowFlyingCurrenciesOnCancelUpgrade(BuildingsEnum building) {
    FadeAmountOver(building, Currencies::FishBuck);
}

void NotificationsManager::FadeAmountOver(BuildingsEnum building, Currencies currency) {
    if (building == BuildingsEnum::None) return;
    Notification& bubble = TakeBubble(building);
    const int amount = config.town.amountCollected.Value;
    bubble.ShowJustFadingText(currency, amount);
    Fly(currency, bubble, amount);
}

void NotificationsManager::ABuildingJustFinishedUpgrading() {
    const BuildingsEnum building = config.buildingThatWaitsConfirmation.Value;
    if (building != BuildingsEnum::None) ShowConfirm(building);
}

void NotificationsManager::TriggerNotification() {
    if (Notification* bubble = BubbleOf(config.buildingWhoseNotificationHasToBeTriggered.Value)) {
        if (bubble->Tappable()) bubble->ExecuteCallback();
    }
}

void NotificationsManager::StartWaitingToCollectInvoke() {
    if (isCounting) return;
    isCounting = mustTick = true;
}

void NotificationsManager::Tick() {
    if (!mustTick) return;
    // Seen on the tick after the last building left the list; the count then rests until
    // StartWaitingToCollectInvoke.
    if (buildingsWaitingToCollect.empty()) {
        mustTick = isCounting = false;
        return;
    }
    // Walks from the back, so that erasing an entry does not shift those still to be visited.
    for (auto it = buildingsWaitingToCollect.rbegin(); it != buildingsWaitingToCollect.rend();) {
        const BuildingsEnum building = *it;
        Buildings::Building* record = config.town.buildings.Find(building);
        if (!record || !Produces(building)) {
            ++it;
            continue;
        }
        // The record itself is lowered first and then compared, so a next_collect of 1 shows its
        // bubble on this tick.
        if (--record->next_collect == 0) {
            // std::next(it).base() points at the same element as it. With home, sawmill and
            // fish_lab listed and sawmill due, erase returns the place of fish_lab, and the
            // reverse iterator made from that reads home, the next to visit.
            it = std::reverse_iterator(buildingsWaitingToCollect.erase(std::next(it).base()));
            ShowCollect(building);
        } else {
            ++it;
        }
    }
}

void NotificationsManager::Fly(Currencies currency, Notification& bubble, int amount) {
    config.tokens.Award(currency, config.currencies[currency].instant.Value, bubble.Object(),
                        amount);
}

}  // namespace brinvale
