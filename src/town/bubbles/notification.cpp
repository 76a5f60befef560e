/*
 * Runs one bubble over a town building through its life: pop up, hop for attention, take a tap,
 * show the collected amount and close. Showing sets the picture, the callback and a target scale;
 * OnUpdate turns the target and the hop's end time into size and position in each frame. A tap
 * hands the notification to its callback, and concluding with an amount plays the fading text. A
 * confirm bubble can carry a collect bubble behind it, which appears when the first one closes.
 */
#include "town/bubbles/notification.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/maths/random.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "model/town/buildings.h"
#include "town/buildings/track_3d_pos.h"

namespace brinvale {
namespace {

constexpr float bounceTime = 0.35f;
constexpr float bounceHeight = 0.18f;
// Scale per second, so that going from 0 to 1 takes exactly popUpTime. Switch relies on this when
// it waits for the bubble to vanish.
constexpr float scaleSpeed = 1 / Notification::popUpTime;
constexpr float fadeTime = 1.2f;

const char* SpriteOf(BuildingsEnum building, NotificationType type) {
    // A finished job shows the check mark whatever the building is; the building matters for the
    // other kinds.
    if (type == NotificationType::confirm) return "town/bubble_check";
    switch (building) {
        case BuildingsEnum::fish_lab: return "town/bubble_crystals";
        case BuildingsEnum::sawmill: return "town/bubble_wood";
        default: return "town/bubble_bucks";
    }
}

Currencies CurrencyOf(BuildingsEnum building, Currencies otherwise) {
    switch (building) {
        case BuildingsEnum::fish_lab: return Currencies::ResearchCrystal;
        case BuildingsEnum::home:
        case BuildingsEnum::restaurant: return Currencies::FishBuck;
        case BuildingsEnum::sawmill: return Currencies::Wood;
        // Other buildings keep the currency that the caller passes in, which is the one set
        // before.
        default: return otherwise;
    }
}

}  // namespace

Notification::Notification(Config config) : config(config) {}

void Notification::Reset() {
    StopAllRoutines();
    CancelCall(attentionCall);
    building = BuildingsEnum::None;
    type = NotificationType::none;
    myCallback = nullptr;
    secondaryCallback = nullptr;
    collectNotifAfterConfirm = false;
    tappable = false;
    // Target and actual scale both go to 0, so the bubble is gone at once instead of shrinking.
    targetScale = 0;
    config.button.SetLocalScale(0);
    config.amountText.SetText("");
}

void Notification::ShowBonusNotification(BuildingsEnum id, NotificationCallback callback) {
    currency = CurrencyOf(id, currency);
    Show(id, NotificationType::collect, std::move(callback));
}

void Notification::ShowDoneNotification(BuildingsEnum id, NotificationCallback callback) {
    currency = Currencies::Star;
    Show(id, NotificationType::confirm, std::move(callback));
}

void Notification::Show(BuildingsEnum id, NotificationType kind, NotificationCallback callback) {
    building = id;
    type = kind;
    config.buildings.EnableNotificationOf(id, kind);
    config.icon.SetSprite(GetEngine().resources.GetSprite(SpriteOf(id, kind)));
    myCallback = std::move(callback);
    tappable = true;
    config.confirmTextAnimations.Group().SetAlpha(0);
    PopUp();
    // A call still pending from an earlier show is dropped. The new one comes 0.1 seconds after
    // the bubble has had time to reach full size, so the hops do not mix with the growing.
    CancelCall(attentionCall);
    attentionCall = CallAfter(popUpTime + 0.1f, &Notification::DrawAttentionSequence);
}

void Notification::AddCollectNotification(NotificationCallback callback) {
    secondaryCallback = std::move(callback);
    collectNotifAfterConfirm = true;
}

void Notification::SwitchToConfirmNotif(NotificationCallback callback) {
    StartRoutine(Switch(std::move(callback)));
}

Routine Notification::Switch(NotificationCallback callback) {
    PopOut();
    co_await Seconds(popUpTime);
    // Keeps the present callback for the collect bubble; ShowDoneNotification is about to
    // overwrite it.
    secondaryCallback = myCallback;
    collectNotifAfterConfirm = true;
    ShowDoneNotification(building, std::move(callback));
}

// Without a bubble to tap: the text flies up, and the object is then switched off unless a confirm
// bubble with a collect one behind it was set.
void Notification::ShowJustFadingText(Currencies kind, int amount) {
    currency = kind;
    tappable = false;
    ConcludeCollectProcess(amount);
}

void Notification::ConcludeCollectProcess(int amount) {
    StartRoutine(Close(amount));
}

Routine Notification::Close(int amount) {
    config.amountText.Object().Frame().SetAnchoredPosition({0, 0});
    config.amountText.SetText(
        fmt::format(fmt::runtime(COLLECTED_AMOUNT_FORMAT), NumberFormater::Format(amount)));
    config.confirmTextAnimations.FlyFromBottomToTopAndFade();
    co_await Seconds(fadeTime);
    // After a confirm bubble with a collect one waiting, the text fades for 1.2 seconds and the
    // collect bubble pops up. Show changes the type to collect, so the next close takes the other
    // branch and switches the object off.
    if (type == NotificationType::confirm && collectNotifAfterConfirm) {
        collectNotifAfterConfirm = false;
        ShowBonusNotification(building, std::move(secondaryCallback));
    } else {
        Object().SetActive(false);
    }
}

void Notification::ExecuteCallback() {
    if (!tappable) return;
    config.buildings.DisableNotificationOf(building);
    // Cleared before the callback runs, so a second tap, even one made from inside it, does
    // nothing.
    tappable = false;
    if (myCallback) myCallback(building, *this);
    PopOut();
    randomBounceRoutine.Stop();
}

void Notification::DrawAttentionSequence() {
    // Ends the earlier loop, as two of them would make the bubble hop more often.
    randomBounceRoutine.Stop();
    randomBounceRoutine = StartRoutine(RandomBounce());
}

Routine Notification::RandomBounce() {
    while (true) {
        // Sets just the end of the hop, which OnUpdate draws. The pause of at least 2 seconds is
        // longer than the hop's 0.35, so one is over before the next begins.
        bounceUntil = Now() + bounceTime;
        co_await Seconds(Random().Range(2.0f, 5.0f));
    }
}

void Notification::PopUp() {
    // Sets a goal and no size, so a change of direction halfway goes on from the present scale.
    targetScale = 1;
}

void Notification::PopOut() {
    targetScale = 0;
}

void Notification::OnUpdate() {
    float scale = config.button.LocalScale().x;
    // The step is limited by speed and by the distance left, so the scale lands on its target
    // without overshooting.
    scale += std::clamp(targetScale - scale, -scaleSpeed * DeltaTime(), scaleSpeed * DeltaTime());
    config.button.SetLocalScale(scale);
    const float left = bounceUntil - Now();
    // Half a sine wave: 0 with 0.35 seconds left, the full 0.18 with 0.175 left, and 0 again at
    // the end. For a button 100 high the peak is 18 units.
    const float hop = left > 0 ? std::sin(left / bounceTime * pi) * bounceHeight : 0;
    config.button.Frame().SetAnchoredPosition({0, hop * config.button.Frame().Size().y});
}

}  // namespace brinvale
