/*
 * Builds the golden machine's window and its button, then connects them to the server's answers
 * and the advert events. The parts are made from the inside out, because each component takes
 * references to the ones it drives: the reel needs its items, the window component the reel, and
 * the button the window component. The connections come last, when both ends exist. A spin's
 * answer goes two ways, to the reel as the sign that the prize is known and to the button to show
 * the new waiting time.
 */
#include "meta/golden_machine/golden_machine_view.h"

#include "economy/currency/token_delivery.h"
#include "engine/ui/canvas_group.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "foundations/kit/tags.h"
#include "meta/golden_machine/golden_machine.h"
#include "meta/golden_machine/golden_machine_button.h"
#include "meta/golden_machine/golden_machine_pop_up.h"
#include "model/account/account_data.h"
#include "model/meta/meta_data.h"
#include "server/operations/meta.h"

namespace brinvale {
namespace {

constexpr Vector2 cabinetSize{640, 840};
/// Where the cabinet's window is, from its top left corner.
constexpr Vector2 windowAt{100, 200};
// At 150 an item, the window shows 2.4 items at a time. The reel's five slots reach beyond both
// edges, so items are swapped out of sight.
constexpr Vector2 windowSize{400, 360};
constexpr float itemHeight = 150;

// The outer object is what the reel moves and the inner Scaler what it scales and tilts, so
// neither change disturbs the other. The icon, the gap and the amount take 130 + 12 + 150 = 292 of
// the 351 units of width.
GoldenMachine_item AddItem(SceneObject& mask, int index) {
    SceneObject& item = mask.AddChild("ReelItem" + std::to_string(index),
                                      ui::Sized(windowSize.x * 0.8783f, itemHeight));
    SceneObject& scaler = item.AddChild("Scaler", Placement::Fill());
    SceneObject& row = ui::Row(scaler, "Row", Placement::Fill(), {.spacing = 12});
    Image& icon = ui::Icon(row, "currencys/gold_pile_1", ui::Sized(130, 130));
    Text& amount = ui::Label(row, "", theme::meta::machinePrize, ui::Sized(150, 100));
    amount.Object().name = "Amount";
    return {item, scaler, icon, amount};
}

GoldenMachine& AddReel(SceneObject& cabinet, const MetaNeeds& data, MetaOperations& server,
                       TokenDelivery& tokens) {
    // The offset is measured from the top left corner with y pointing up, so the distance down is
    // negated.
    SceneObject& mask = cabinet.AddChild(
        "Reel", Placement::At(anchors::topLeft, windowSize, {windowAt.x, -windowAt.y}));
    // Cuts off the items that stand above or below the cabinet's window.
    mask.Add<Mask>();
    // The spin callback holds the server by reference, so the server must outlive the reel. The
    // braces run the AddItem calls from left to right, so slot 0 is the first child; it is also
    // the lowest row, since higher indices stand further up.
    return mask.Add<GoldenMachine>({
        .data = data,
        .spin = [&server] { server.GoldenMachineSpin(); },
        .items = {AddItem(mask, 0), AddItem(mask, 1), AddItem(mask, 2), AddItem(mask, 3),
                  AddItem(mask, 4)},
        .tokens = tokens,
        .itemHeight = itemHeight,
    });
}

void AddButton(SceneObject& column, const MetaNeeds& data, GoldenMachinePopUp& machine) {
    const auto button = ui::MenuButton(column, "GoldenMachineButton", "icons/golden_machine",
                                       DictionaryKeys::goldenMachine_mainui_button_spin_now);
    // Puts the button first in its column, whatever was added before it.
    button.object.SetSiblingIndex(0);
    // The caption says "Spin now!" while ready; a countdown stands in its place otherwise.
    SceneObject& ready = button.label.Object();
    const auto countdown = ui::Counter(button.object, "Countdown", "icons/clock",
                                       Placement::At(anchors::bottom, {210, 70}, {0, 6}));
    countdown.text.SetFontSize(theme::meta::machineCountdownSize);
    SceneObject& shine =
        ui::Icon(button.object, "effects/rays", Placement::Fill(Insets::All(-30))).Object();
    // First among the button's children, so that the rays lie behind the icon and the caption.
    shine.SetSiblingIndex(0);
    ui::Spin(shine, 8);
    auto& component = button.object.Add<GoldenMachine_MainUI_Button>({
        .data = data,
        .readyRibbon = ready,
        .notReadyRibbon = countdown.object,
        .timeText = countdown.text,
        .readyIcon = shine,
        .notReadyIcon = countdown.icon.Object(),
    });
    // Works the countdown out afresh from the stored date when the player comes back to the game.
    Listen(data.foundation.onAppRegainedFocus, component,
           &GoldenMachine_MainUI_Button::OnAppRegainFoucs);
    // Reads the timer again after a spin, which turns the ready look into a countdown.
    Listen(data.meta.onGoldenMachineSpinResponseReceived, component,
           &GoldenMachine_MainUI_Button::SetButtonElements);
    // The click stays connected during the countdown, because PopUp() itself returns while the
    // timer is above zero.
    button.onClick.Add(machine, &GoldenMachinePopUp::PopUp);
}

}  // namespace

GoldenMachinePopUp& BuildGoldenMachine(SceneObject& popUps, SceneObject& column,
                                       const MetaNeeds& data, const Economy& economy,
                                       MetaOperations& server, RewardedAdsManager& ads) {
    const auto popUp = ui::PopUp(popUps, "GoldenMachine", DictionaryKeys::goldmachine_title, 900);
    auto& tokens = popUp.holder.Add<TokenDelivery>({economy.currencies, economy.flying});
    SceneObject& room = popUp.body.AddChild("Room", ui::Sized(0, cabinetSize.y + 40));
    // Repeats the height of 880 for the layout, so that the body keeps this room while the machine
    // is hidden behind the loading icon.
    room.Add<LayoutElement>({.height = cabinetSize.y + 40});
    SceneObject& loading = ui::LoadingIcon(room);
    SceneObject& content = room.AddChild("Machine", Placement::Fill());
    SceneObject& cabinet = content.AddChild("Cabinet", ui::Sized(cabinetSize.x, cabinetSize.y));
    ui::Icon(cabinet, "ui/golden_machine");
    GoldenMachine& reel = AddReel(cabinet, data, server, tokens);

    SceneObject& footer = ui::Column(popUp.body, "Spin", ui::Sized(0, 260), {.spacing = 16});
    ui::Label(footer, DictionaryKeys::goldmachine_message, theme::body);
    // Both buttons share this one place. They never show together, since SetGoldenMachineData()
    // turns one on and the other off.
    SceneObject& place = footer.AddChild("Buttons", ui::Sized(0, 150));
    const auto spin = ui::TextButton(place, "JustSpin", theme::green,
                                     DictionaryKeys::goldmachine_just_spin, ui::Sized(440, 150));
    const auto watch =
        ui::TextButton(place, "WatchAndSpin", theme::green,
                       DictionaryKeys::goldmachine_watch_and_spin, ui::Sized(520, 150));
    ui::Icon(watch.row, "icons/advert", ui::Sized(90, 90)).Object().SetSiblingIndex(0);

    auto& machine = popUp.holder.Add<GoldenMachinePopUp>({
        .data = data,
        .server = server,
        .adverts = ads,
        .popUp = popUp.window,
        .popUpAnimations = popUp.animations,
        .goldenMachineContent = content,
        .loadingIcon = loading,
        .goldenMachine = reel,
        .watchAndSpinBtn = watch.object,
        .justSpinBtn = spin.object,
    });
    // Lets the window close again: until this signal comes, CloseWindow() does nothing during a
    // spin.
    reel.onFinishedSpining.Add(machine, &GoldenMachinePopUp::FinishedSpining);
    popUp.close.onClick.Add(machine, &GoldenMachinePopUp::CloseWindow);
    // Both buttons lead to the same handler, which decides by mustPlayAd and not by the button
    // pressed.
    spin.onClick.Add(machine, &GoldenMachinePopUp::ButtonClicked);
    watch.onClick.Add(machine, &GoldenMachinePopUp::ButtonClicked);
    AddButton(column, data, machine);

    MetaData& meta = data.meta;
    Listen(meta.onGoldenMachinePrepareResponseReceived, machine,
           &GoldenMachinePopUp::PrepareGoldenMachineResponse);
    Listen(meta.onGoldenMachineSpinResponseReceived, reel, &GoldenMachine::PrizeSetResponse);
    AdvertEvents& adverts = data.account.adverts;
    Listen(adverts.onAdCanBeShownNowEvent, machine, &GoldenMachinePopUp::RequestAdResponsePositive);
    Listen(adverts.onNotAvailableAdEvent, machine, &GoldenMachinePopUp::RequestAdResponseNegative);
    Listen(adverts.onUserEarnedRewardEvent, machine, &GoldenMachinePopUp::OnAdRewardGotten);
    Listen(adverts.OnAdClosedEvent, machine, &GoldenMachinePopUp::OnAdWasClosed);
    // An advert that fails to show is handled as one closed without a reward, so the window does
    // not wait for a close that may not come.
    Listen(adverts.onAdFailedToShowEvent, machine, &GoldenMachinePopUp::OnAdWasClosed);
    return machine;
}

}  // namespace brinvale
