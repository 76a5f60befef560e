/*
 * Runs the choice of a bait from opening to closing, and the return to an earlier bait after a
 * duel. Opening copies the bait in use and asks the server for the list; DisplayBaits fills the
 * entries once it arrives. Taps change only the copy, which reaches the shared selection and the
 * server on Confirm. `loading` spans the whole visit, while `waitingForFetchData` holds back any
 * exit until the list is in.
 */
#include "fishing/baits/pop_up_bait_selection.h"

#include "economy/goods/bait_names.h"
#include "engine/core/scene_object.h"
#include "engine/device/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "fishing/baits/bait_item.h"
#include "fishing/fishing_place.h"
#include "foundations/kit/theme.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/sound/sound_manager.h"
#include "foundations/text/number_formater.h"
#include "foundations/util/pool.h"
#include "server/operations/fishing.h"

namespace brinvale {
namespace {

constexpr std::string_view baitBeforeDuelKey = "PlayerSelectedBait";

}  // namespace

void PopUp_BaitSelection::OnStart() {
    config.uiAnimations.SetTouchBGDelegate([this] { CloseWindow(); });
    // Asks for the list outside any duel; its arrival leads to FetchListResponse, which does the
    // restoring.
    if (MustRestoreBait()) config.server.FetchBaitList();
}

void PopUp_BaitSelection::OpenBaitSelection() {
    // A second request during a visit would throw away the pending choice and fetch again.
    if (loading) return;
    loading = waitingForFetchData = true;
    temporalBaitSelection = config.selectedBait.bait;
    entryWasTapped = false;
    config.noBaitAvailablePanel.SetActive(false);
    config.loadingIcon.SetActive(true);
    config.baitItemsPool.DisableAll();

    config.server.FetchBaitList(DuelId());
    DisplaySelectedBait(temporalBaitSelection);
    config.uiAnimations.Object().SetActive(true);
    config.uiAnimations.PopUp();
}

void PopUp_BaitSelection::DisplaySelectedBait(const Bait& bait) {
    const Header& header = config.header;
    const BaitLooks& looks = config.looks;
    // Takes precedence over the amount: in a duel a location bait keeps its picture even at amount
    // 0, and no number is shown.
    const bool endless = looks.place.duel() && IsLocationBait(bait.bait_name);
    const bool none = !endless && (bait.bait_name.empty() || bait.amount <= 0);

    header.questionMark.SetActive(none);
    header.baitAmountFrame.SetActive(!none && !endless);
    header.baitAmountText.SetText(NumberFormater::Format(bait.amount));
    header.selectedBaitIcon.SetSprite(looks.Picture(none ? "" : bait.bait_name));
    header.selectedBaitName.SetText(
        none ? looks.language.GetTranslation(DictionaryKeys::popUp_baitSelection_noBaitSelected)
             : looks.language.Format(DictionaryKeys::popUp_baitSelection_baitNameFormat,
                                     looks.Subject(bait.bait_name)));
}

void PopUp_BaitSelection::DisplayBaits() {
    // Lists are also fetched while the pop-up is closed, as in OnStart.
    if (!config.uiAnimations.Object().IsActiveInHierarchy()) return;
    waitingForFetchData = false;
    config.loadingIcon.SetActive(false);
    config.baitItemsPool.DisableAll();

    const std::vector<Bait>& baits = config.baitList.baits;
    config.noBaitAvailablePanel.SetActive(baits.empty());
    if (baits.empty()) DisplaySelectedBait({});
    const SceneObject* chosen = nullptr;
    for (const Bait& bait : baits) {
        SceneObject& entry = config.baitItemsPool.GetObject();
        if (bait.bait_name == temporalBaitSelection.bait_name) chosen = &entry;
        // `chosen` equals this entry only if the line above has just matched it by name.
        entry.Get<BaitItem>().SetBait(bait, chosen == &entry,
                                      [this](const Bait& tapped) { SelectBait(tapped); });
        // A reused entry may sit anywhere among its siblings; moving each to the end in turn gives
        // the list's order.
        entry.SetAsLastSibling();
        entry.SetActive(true);
    }
    config.list.ScrollToTop();
    if (chosen) ScrollTo(*chosen);
}

// From the top, and no further than it takes to show the whole entry.
void PopUp_BaitSelection::ScrollTo(const SceneObject& entry) {
    ScrollView& list = config.list;
    // Local y falls going down, so this is the distance from the content's top to the entry's
    // lower edge, plus a gap.
    const float depth = theme::gap - entry.LocalPosition().y - entry.Frame().LocalRect().min.y;
    // With a view 500 high, content 1000 high and a depth of 750, the share is 0.5. A depth of 500
    // just fits and gives 0, which is position 1, the top.
    const float share =
        InverseLerp(list.Object().Frame().Size().y, list.Content().Frame().Size().y, depth);
    list.SetNormalizedPosition({0, 1 - share});
}

void PopUp_BaitSelection::SelectBait(const Bait& bait) {
    PlaySfx(SfxKeys::sfx_028_bait_select);
    temporalBaitSelection = bait;
    entryWasTapped = true;
    DisplaySelectedBait(bait);
    UpdateBaitsPanelSelection();
}

void PopUp_BaitSelection::UpdateBaitsPanelSelection() {
    for (SceneObject* entry : config.baitItemsPool.ActiveObjects()) {
        auto& item = entry->Get<BaitItem>();
        item.ToggleSelection(item.BaitName() == temporalBaitSelection.bait_name);
    }
}

void PopUp_BaitSelection::Close(Exit exit) {
    if (!loading) return;
    // Drops an exit still waiting for the list, so Cancel followed by Confirm ends as Confirm
    // alone.
    StopAllRoutines();
    StartRoutine(CloseOnceListed(exit));
}

Routine PopUp_BaitSelection::CloseOnceListed(Exit exit) {
    while (waitingForFetchData) co_await Seconds(0.05f);
    loading = false;

    if (exit == Exit::Confirm) {
        // Without a tap there is nothing new to send, yet the closing event below is still raised.
        if (entryWasTapped) {
            config.server.BaitSelect(temporalBaitSelection.bait_name, DuelId());
            config.selectedBait.bait = temporalBaitSelection;
        }
        config.onBaitSelectionClosed.Raise();
    }
    if (exit == Exit::Shop) config.shopType.SetValue(ShopPurchaseType::bait);
    config.uiAnimations.PopOut(true, exit == Exit::Shop ? &config.openShopEvent : nullptr);
}

void PopUp_BaitSelection::FetchListResponse() {
    if (!MustRestoreBait()) return;
    const std::string saved = Prefs().GetString(baitBeforeDuelKey);
    // Removing the key makes the restoring happen once: for the next list MustRestoreBait is
    // false.
    Prefs().DeleteKey(baitBeforeDuelKey);

    const std::vector<Bait>& baits = config.baitList.baits;
    if (baits.empty()) {
        config.selectedBait.bait.bait_name.clear();
        return config.selectNullBait.Raise();
    }
    const auto left = std::ranges::find_if(
        baits, [&](const Bait& bait) { return bait.bait_name == saved && bait.amount > 0; });
    // A saved bait that is gone, or listed with amount 0, gives way to the first in the list,
    // which is not empty here.
    const Bait& choice = left == baits.end() ? baits.front() : *left;
    config.server.BaitSelect(choice.bait_name);
}

// During a duel the status differs, so the saved key stays untouched until normal fishing resumes.
bool PopUp_BaitSelection::MustRestoreBait() const {
    return config.looks.fishingGameStatusReference.Value() == FishingGameStatus::Normal &&
           Prefs().HasKey(baitBeforeDuelKey);
}

std::string PopUp_BaitSelection::DuelId() const {
    const std::optional<FishingDuel> duel = config.looks.place.duel();
    return duel ? duel->id : "";
}

}  // namespace brinvale
