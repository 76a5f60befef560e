/*
 * Builds the main button group and joins it to the session's events. The group holds two layouts
 * in the same place, one wide button and a duel and start pair, and the button component switches
 * between them. Every outcome of an attempt is funnelled into one event, which after a pause leads
 * the component to ask for the main interface and then, through a second event, to bring itself
 * back.
 */
#include "fishing/flow/flow_view.h"

#include "engine/ui/shine_effect.h"
#include "fishing/fishing_layout.h"
#include "fishing/fishing_needs.h"
#include "fishing/fishing_session.h"
#include "fishing/flow/start_cast_button.h"
#include "fishing/flow/start_cast_messages.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/currencies/currencies_data.h"
#include "model/fishing/fishing_data.h"

namespace brinvale {
namespace {

// Time for the tackle and the catch screen to leave before the main interface returns.
constexpr float secondsToRest = 0.6f;

ui::ButtonWidget LargeButton(SceneObject& parent, std::string name, const theme::Accent& accent,
                             ui::Caption caption) {
    const auto widget =
        ui::TextButton(parent, std::move(name), accent, std::move(caption), Placement::Fill());
    widget.label.SetFontSize(theme::largeButtonText.size);
    return widget;
}

StartCastMessages& BuildHint(SceneObject& canvas) {
    const auto hint = ui::FlyUpLabel(canvas, "DuelHint", theme::fishing::callout,
                                     Placement::Around(anchors::bottom, {1000, 140}, {0, 380}));
    return hint.text.Object().Add<StartCastMessages>({hint.text, hint.animations});
}

void WireOutcomes(StartCastButton& button, const FishingNeeds& data, FishingSession& session) {
    SceneObject& holder = button.Object();
    // No bite, an acknowledged escape and Proceed all become the same event, so the way back to
    // rest is written once. A new outcome needs only another relay here.
    Relay(session.noBiteEvent, holder, session.onAttemptEnded);
    Relay(session.fishScapedEvent, holder, session.onAttemptEnded);
    Relay(data.fishing.onProceedButtonPressed, holder, session.onAttemptEnded);
    // The button does not slide in straight from here. After 0.6 seconds the component checks the
    // duel and may raise the event below, and 0.3 seconds after that it takes presses again: about
    // 0.9 seconds in all.
    Listen(session.onAttemptEnded, holder, [&button] {
        button.CallAfter(secondsToRest, &StartCastButton::UnhideWhenWeKnowTheBiteResults);
    });
    // The component raises this event itself and also answers it here, so it comes back on the
    // same signal as the rest of the main interface.
    Listen(session.showMainUIButtonsNowEvent, button, &StartCastButton::DelayedUIAnimationsUnhide);
    Listen(session.showProceedBtnAfterFlyingCurrencies, button,
           &StartCastButton::ShowProceedButton);
    Listen(data.foundation.onScreenOpened, button, &StartCastButton::DisableWhenScreensOpen);
    Listen(data.foundation.onScreenClosed, button, &StartCastButton::EnableWHenScreenClose);
}

}  // namespace

StartCastButton& BuildFishingFlow(SceneObject& canvas, const FishingNeeds& data,
                                  FishingSession& session, FlowOptions options) {
    SceneObject& group = canvas.AddChild("MainButtons", fishing_layout::mainButton);
    // The caption is empty because the component sets it whenever it turns to this button or moves
    // to another step.
    const auto single = LargeButton(group, "MainButton", theme::green, "");

    SceneObject& pair = group.AddChild("DuelAndCast", Placement::Fill());
    const auto duel = LargeButton(pair, "Duel", theme::gold, DictionaryKeys::mainUI_playDuel_btn);
    const auto start = LargeButton(pair, "Start", theme::green, DictionaryKeys::mainUI_start_btn);
    SceneObject& lock =
        ui::Icon(duel.object, "icons/lock", Placement::Around(anchors::top, {100, 100})).Object();
    lock.name = "DuelLock";
    // Without duels the duel button is off and Start keeps the whole width it was built with.
    duel.object.SetActive(options.duelsAvailable);
    if (options.duelsAvailable) {
        // Of the group's 500 units, the duel button takes 0 to 220 and Start 235 to 500, which
        // leaves a gap of 15.
        duel.object.Frame().Place(Placement::Between({0, 0}, {0.44f, 1}));
        start.object.Frame().Place(Placement::Between({0.47f, 0}, {1, 1}));
    }

    // The component keeps references to these widgets, events and data, so they must live as long
    // as it does. The slide is made for the whole group, and so moves both layouts together.
    auto& button = group.Add<StartCastButton>({
        .myAnimations = ui::Sliding(group, Positions::Bottom),
        .pair = {.duelAndCastButtons = pair,
                 .duelCast_DuelButton = duel.button,
                 .duelCast_CastButton = start.button,
                 .duelButtonShiny = duel.shine,
                 .lock_Image_GO = lock},
        .single = {.justCastButton = single.button, .thisButtonText = single.label},
        .messages = {.castMessages = BuildHint(canvas),
                     .simpleDialogData = data.foundation.simpleDialogData,
                     .languageDefinition = data.foundation.language},
        .reads = {.selectedBait = data.fishing.playerSelectedBait,
                  .playerStars = data.currencies.playerStars,
                  .place = session.place,
                  .fishingGameStatusReference = data.foundation.fishingGameStatus},
        .raises = {.startCastButtonPressed = session.startCastButtonPressed,
                   .castButtonPressed = session.castButtonPressed,
                   .playerHasFinishedFishing = session.playerHasFinishedFishing,
                   .onProceedButtonPressed = data.fishing.onProceedButtonPressed,
                   .showMainUIButtonsNowEvent = session.showMainUIButtonsNowEvent,
                   .onNoBaitSellectedOpenBaitScreenButtonPressed =
                       session.onNoBaitSellectedOpenBaitScreenButtonPressed,
                   .onOpenDuelsPopUpEvent = session.place.openDuels},
    });

    // The single button and Start share one handler. Only one of the two layouts is active at a
    // time, and the component's status decides what the press means.
    single.onClick.Add(button, &StartCastButton::PushedButton);
    start.onClick.Add(button, &StartCastButton::PushedButton);
    duel.onClick.Add(button, &StartCastButton::OpenDuels);
    WireOutcomes(button, data, session);
    return button;
}

}  // namespace brinvale
