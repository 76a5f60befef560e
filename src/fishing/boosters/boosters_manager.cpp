/*
 * Keeps the on/off state of the three boosters in step between the shared booster data, the device
 * preferences and the switches on screen. The preferences are the lasting copy: OnStart and
 * SetButtons read them back into the data, while Clicked writes both. SetButtons draws nothing
 * until enough fish are caught and the tutorial has begun; TurnOnBoosterButtons draws without
 * those checks. A landed fish is remembered until AttemptIsOver, which then checks whether to ask
 * for the tutorial.
 */
#include "fishing/boosters/boosters_manager.h"

#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "engine/ui/text.h"
#include "model/fishing/bait.h"
#include "model/fishing/boosters.h"

namespace brinvale {
namespace {

constexpr std::string_view recoveryCheckKey = "MustCheckBoostersTutrialStatus";

/// Where one booster is kept, in the data and on the device.
struct Slot {
    int& count;
    bool& activated;
    std::string_view preference;
};

// The slot holds references, so writing to its count or flag changes the shared data. The rows
// must keep the order of BoosterKind, whose value is the index: Bite is 1 and takes the second
// row.
Slot SlotOf(SOBoosters& data, BoosterKind kind) {
    const Slot slots[] = {{data.BoosterWeight, data.weightActivated, "weight_booster_activated"},
                          {data.BoosterBite, data.biteActivated, "bite_booster_activated"},
                          {data.BoosterSpeed, data.speedActivated, "speed_booster_activated"}};
    return slots[static_cast<int>(kind)];
}

}  // namespace

void BoostersManager::OnStart() {
    minitutorialShown = Prefs().GetInt(boostersTutorialShownKey) == 1;
    for (const BoosterKind kind : boosterKinds) {
        const Slot slot = SlotOf(config.boostersData, kind);
        slot.activated = Prefs().GetInt(slot.preference) == 1;
    }
    SetButtons();
}

void BoostersManager::SetButtons() {
    if (!HasCaughtEnough() || !minitutorialShown) return;
    for (const BoosterKind kind : boosterKinds) {
        const Slot slot = SlotOf(config.boostersData, kind);
        // A booster that has run out loses its stored 1 here, and the next line then clears its
        // flag. Without this, buying more would bring it back already switched on.
        if (slot.count <= 0) Prefs().SetInt(slot.preference, 0);
        slot.activated = Prefs().GetInt(slot.preference) == 1;
        Draw(kind);
    }
}

void BoostersManager::TurnOnBoosterButtons() {
    minitutorialShown = true;
    for (const BoosterKind kind : boosterKinds) Draw(kind);
}

void BoostersManager::Clicked(BoosterKind kind) {
    const Slot slot = SlotOf(config.boostersData, kind);
    if (slot.count <= 0) {
        if (config.fishingGameStatusReference.Value() == FishingGameStatus::Duel) return;
        // Set before the event is raised, so that whoever opens the shop finds the type in place.
        config.shopTypeToBeShown.SetValue(ShopPurchaseType::booster);
        return config.showShopEvent.Raise();
    }
    slot.activated = !slot.activated;
    Prefs().SetInt(slot.preference, slot.activated ? 1 : 0);
    Draw(kind);
    wasClicked.Invoke(kind);
}

void BoostersManager::AttemptIsOver() {
    SetButtons();
    if (std::exchange(fishWasLanded, false)) FishHasBeenCaughtOrClosedBaitSelection();
}

void BoostersManager::FishHasBeenCaughtOrClosedBaitSelection() {
    // An amount of 0 holds the tutorial back, while -1 passes like a positive amount.
    const int baits = config.baitLeft.bait.amount;
    if (!minitutorialShown && HasCaughtEnough() && (baits > 0 || baits == -1))
        config.mustShowMiniTutorial.Raise();
}

void BoostersManager::PlayerProfileGetResponse() {
    // The count must be above 20 here, whereas HasCaughtEnough accepts 20 itself. At 20 the key
    // stays for a later response; at 21 the tutorial is marked as shown and the key is deleted.
    if (!Prefs().HasKey(recoveryCheckKey) ||
        config.playerFishCaught.Value() <= NUMBER_OF_FISH_NEEDED_FOR_SHOWING_TUTORIAL)
        return;
    Prefs().SetInt(boostersTutorialShownKey, 1);
    Prefs().DeleteKey(recoveryCheckKey);
    minitutorialShown = true;
}

bool BoostersManager::HasCaughtEnough() const {
    return config.playerFishCaught.Value() >= NUMBER_OF_FISH_NEEDED_FOR_SHOWING_TUTORIAL;
}

void BoostersManager::Draw(BoosterKind kind) {
    const Slot slot = SlotOf(config.boostersData, kind);
    const Switch& button = config.switches[static_cast<int>(kind)];
    button.object.SetActive(true);
    button.onLook.SetActive(slot.activated);
    button.offLook.SetActive(!slot.activated);
    button.amount.SetText("x" + std::to_string(slot.count));
}

}  // namespace brinvale
