/*
 * Builds the pop-up from which a duel is started and hands its widgets to a `StartPVPDuel` on the
 * frame's holder. Widgets that exclude each other, such as the free and the gold duel or the three
 * states of the premium reel, are all created here, and the component later switches them on and
 * off. Clicks, server answers and changes of the app's focus then reach it as plain method calls.
 */
#include "duels/entry/entry_view.h"

#include "duels/entry/start_pvp_duel.h"
#include "foundations/data/listen.h"
#include "foundations/foundation_data.h"
#include "foundations/kit/kit.h"
#include "model/duels/duels_data.h"
#include "model/startup/startup_data.h"

namespace brinvale {
namespace {

using enum DictionaryKeys;

// The height of the row for the duel buttons, which adds 20 to it wherever it is used.
constexpr float rowHeight = 150;

}  // namespace

StartPVPDuel& BuildDuelEntry(SceneObject& canvas, const DuelsNeeds& data, DuelsOperations& server,
                             std::function<void()> fetchUserData,
                             std::function<void()> openGoldStore,
                             std::function<void()> openPremiumReel) {
    const auto frame = ui::PopUp(canvas, "DuelEntry", pvp_popup_title);
    ui::Icon(frame.body, "icons/duel", ui::Sized(0, 220));
    ui::Label(frame.body, pvp_popup_play_duels_against, theme::heading, ui::Sized(0, 80));

    // The bar serves three fields of the component: its label shows the count, its fill takes the
    // progress, and the fill's object is hidden when no free duel is left.
    const auto bar = ui::ProgressBar(frame.body, "FreeDuels", theme::green.color, ui::Sized(0, 90));
    Text& next = ui::Label(frame.body, "", theme::duels::nextFreeDuel, ui::Sized(0, 64));
    next.Object().name = "NextFreeDuel";

    // Both buttons are 620 by 170 in the same place, since `DisplayInfo` shows one or the other.
    // The price button fills a holder of its own, and it is this holder that is switched.
    SceneObject& start = frame.body.AddChild("Start", ui::Sized(0, rowHeight + 20));
    const auto free =
        ui::TextButton(start, "FreeDuel", theme::green, pvp_popup_search_opponent_btn_text,
                       ui::Sized(620, rowHeight + 20));
    SceneObject& gold = start.AddChild("GoldDuel", ui::Sized(620, rowHeight + 20));
    const auto extra =
        ui::PriceButton(gold, "ExtraDuel", theme::gold, "icons/gold", Placement::Fill());

    // The premium reel: a status with its countdown, the spin, or a loading ring meanwhile.
    SceneObject& premium = ui::Panel(frame.body, "PremiumSpin", theme::well, ui::Sized(0, 230));
    // `waiting`, `spin` and `loading` are siblings that share the panel. The component has to hide
    // the others when it shows one, or they would overlap.
    SceneObject& waiting = ui::Column(premium, "Waiting", Placement::Fill(Insets::All(20)));
    Text& status = ui::Label(waiting, "", theme::smallBody, ui::Sized(0, 100));
    status.Object().name = "Status";
    Text& countdown = ui::Label(waiting, "", theme::smallBody.OneLine(), ui::Sized(0, 60));
    SceneObject& spin = premium.AddChild("Available", Placement::Fill(Insets::All(20)));
    const auto spinButton = ui::TextButton(spin, "TakePremiumSpin", theme::gold,
                                           pvp_popup_premiumspin_perform, ui::Sized(700, 150));
    SceneObject& loading = ui::LoadingIcon(premium, 110);

    const auto info = ui::RoundButton(frame.footer, "DuelsInfo", theme::blue, "icons/info");
    frame.close.object.SetActive(true);

    // The nested groups are filled by position. Several neighbours share a type, such as `waiting`
    // and `spin` or `status` and `countdown`, so a wrong order would compile.
    auto& popUp = frame.holder.Add<StartPVPDuel>({
        .data = data,
        .server = server,
        .fetchUserData = std::move(fetchUserData),
        .frame = frame,
        .premiumSpin = {waiting, spin, status, countdown},
        .buttons = {loading, free.object, gold, extra.label},
        .freeDuels = {theme::red.color, bar.label, next, bar.fill, bar.fill.Object()},
        .openGoldStore = std::move(openGoldStore),
        .openPremiuMachine = std::move(openPremiumReel),
    });
    free.onClick.Add(popUp, &StartPVPDuel::FreeDuel);
    extra.onClick.Add(popUp, &StartPVPDuel::ExtraDuel);
    spinButton.onClick.Add(popUp, &StartPVPDuel::PerformPremiumSpin);
    info.onClick.Add(popUp, &StartPVPDuel::OpenDuelsInfo);
    // The close button goes through `PopOut`, as the duel and spin buttons do, so that every way
    // out raises the same closing event and stops the duel countdown.
    frame.close.onClick.Add(popUp, &StartPVPDuel::PopOut);

    Listen(data.duels.onOpenDuelsPopUpEvent, popUp, &StartPVPDuel::PopUp);
    Listen(data.duels.onPremiumSpinPrepare, popUp, &StartPVPDuel::SetPremiumSpinStatus);
    // Both events lead to `DuelTookOver`, which looks at the game's status itself and closes the
    // pop-up unless play is normal.
    Listen(data.duels.onDuelHasFinished, popUp, &StartPVPDuel::DuelTookOver);
    Listen(data.duels.onDuelActiveReceived, popUp, &StartPVPDuel::DuelTookOver);
    Listen(data.connection.userDataResponseEvent, popUp,
           &StartPVPDuel::UpdateFreeDuelTimerWHenUserDataIsReceived);
    // The countdowns stop with the app's focus and are worked out again from the clock on its
    // return, since they count ticks and not time.
    Listen(data.foundation.onAppLoosedFocus, popUp, &StartPVPDuel::PauseTimersDueLoseFocus);
    Listen(data.foundation.onAppRegainedFocus, popUp, &StartPVPDuel::ResumeTimersDueRegainFocus);
    return popUp;
}

}  // namespace brinvale
