#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "model/currencies/currencies.h"
#include "model/town/building_records.h"

namespace brinvale {

class Image;
class Text;
class UIAnimations;
class Track3dPosToUIPos;
struct SOBuildings;

/// One pooled bubble over a building: a collect bubble, a confirm bubble, or only the amount that
/// flies up from it.
class Notification : public Component {
public:
    using NotificationCallback = std::function<void(BuildingsEnum, Notification&)>;
    static constexpr const char* COLLECTED_AMOUNT_FORMAT = "+ {0}";
    static constexpr float popUpTime = 0.25f;

    struct Config {
        SOBuildings& buildings;
        /// The disc that pops up and bobs.
        SceneObject& button;
        Image& icon;
        Text& amountText;
        UIAnimations& confirmTextAnimations;
        Track3dPosToUIPos& tracker;
    };
    explicit Notification(Config config);

    /// A taken bubble starts clean: no building, type, callbacks or follow-up.
    void Reset();
    void ShowBonusNotification(BuildingsEnum building, NotificationCallback callback);
    void ShowDoneNotification(BuildingsEnum building, NotificationCallback callback);
    void AddCollectNotification(NotificationCallback callback);
    void SwitchToConfirmNotif(NotificationCallback callback);
    void ShowJustFadingText(Currencies currency, int amount);
    void ConcludeCollectProcess(int amount);
    /// Does nothing unless the bubble is tappable.
    void ExecuteCallback();
    void DrawAttentionSequence();

    BuildingsEnum BuildingUsingThis() const { return building; }
    Currencies Currency() const { return currency; }
    NotificationType Type() const { return type; }
    bool Tappable() const { return tappable; }
    Track3dPosToUIPos& Tracker() const { return config.tracker; }

private:
    void OnUpdate() override;
    void Show(BuildingsEnum building, NotificationType type, NotificationCallback callback);
    void PopUp();
    void PopOut();
    Routine Switch(NotificationCallback callback);
    Routine Close(int amount);
    Routine RandomBounce();

    Config config;
    BuildingsEnum building = BuildingsEnum::None;
    Currencies currency = Currencies::FishBuck;
    NotificationType type = NotificationType::none;
    NotificationCallback myCallback;
    NotificationCallback secondaryCallback;
    bool collectNotifAfterConfirm = false;
    bool tappable = false;
    RoutineHandle randomBounceRoutine;
    CallId attentionCall = CallId::None;
    /// The disc's scale moves toward this; a bounce adds to it for a moment.
    float targetScale = 0;
    float bounceUntil = 0;
};

}  // namespace brinvale
