/*
 * Runs the fish tank's window, from listing the fish to selling them and filling the star bar.
 * PopUp clears the window and asks the server, DisplayFishes starts the list, and the buttons
 * report their taps through callbacks that keep the selection's totals. After SellFish, FishSold
 * sends off the bucks; their arrival starts the bar, which may send off stars in turn.
 * waitingSellFinishAnimation spans that whole chain and keeps the window from closing until both
 * the bar and the stars are done.
 */
#include "town/tank/manage_fish_tank.h"

#include <algorithm>

#include "economy/currency/confirmation_text.h"
#include "economy/currency/token_delivery.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/kit/indicators.h"
#include "foundations/language/language_dictionary_definition.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "foundations/util/pool.h"
#include "model/town/buildings.h"
#include "model/worldmap/fish_lab_list.h"
#include "server/operations/town.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;
using NumberFormater::Format;

constexpr Color picked = Color::Hex(0xFFE08A);

// Rounds up, so a started step counts as a whole one: were the goal 10, a bar at 0.32 would give
// 3.2 and read "4 / 10".
std::string ProgressText(float progress) {
    return Format(static_cast<int>(std::ceil(progress * PopUp_ManageFishTank::FISH_OBJECTIVE))) +
           " / " + Format(PopUp_ManageFishTank::FISH_OBJECTIVE);
}

}  // namespace

// Buttons come from a pool, so whatever an earlier fish left behind, such as the picked colour or
// the callbacks, is overwritten here. The fish on show is not changed here; OnAfterUpdate swaps it
// once the button is in view.
void FishTankButton::SetFish(std::string fish, std::string location, int reward, Callback add,
                             Callback remove) {
    fishName = std::move(fish);
    fishLocation = std::move(location);
    mustDisable = false;
    bucksReward = reward;
    addFishCallback = std::move(add);
    removeFishCallback = std::move(remove);
    isSelected = false;
    config.background.SetColor(colors::white);
    config.name.SetText(config.language.GetTranslation("fish_" + fishName));
    config.reward.SetText(Format(bucksReward));
}

// The state flips first and the callback is chosen by the new state, so a first touch adds the
// fish and a second one removes it.
void FishTankButton::ButtonTouched() {
    if (config.resting) return;
    isSelected = !isSelected;
    config.background.SetColor(isSelected ? picked : colors::white);
    // The fish that the list gave this button, whatever it shows.
    const auto& callback = isSelected ? addFishCallback : removeFishCallback;
    if (callback) callback(fishName, bucksReward, Object());
}

// Shows the fish only while the middle of the button lies inside the viewport. With a view from
// 100 to 500, a button from 480 to 560 has its middle at 520 and hides its fish, though its edge
// is still in view.
void FishTankButton::OnAfterUpdate() {
    if (!config.viewport || !config.fish.show) return;
    const Rect view = config.viewport->Frame().WorldRect();
    const Rect own = Object().Frame().WorldRect();
    const float y = (own.min.y + own.max.y) / 2;
    isVisible = view.min.y < y && y < view.max.y;
    const bool shown = isVisible && !mustDisable;
    // The fish is set up on first sight, or when the reused button has been given another name, so
    // buttons that are never scrolled to cost nothing here.
    if (shown && instancedFish != fishName) {
        instancedFish = fishName;
        config.fish.show(fishName, fishLocation);
        fishShown = true;
    }
    // Toggles only on a change, and not before some fish has been set up.
    if (shown != fishShown && !instancedFish.empty()) {
        fishShown = shown;
        config.fish.toggle(shown);
    }
}

// Deliveries are announced for any currency, so both handlers also check a waiting flag and ignore
// tokens that this window did not send.
PopUp_ManageFishTank::PopUp_ManageFishTank(Config config) : config(config) {
    config.tokens.onDelivered.Add(*this, [this](Currencies currency) {
        if (currency == Currencies::FishBuck) ApplyFishBucksChange();
        if (currency == Currencies::Star) ApplyStarsChange();
    });
}

void PopUp_ManageFishTank::PopUp() {
    // A list still being built would go on adding buttons after the clearing below.
    listing.Stop();
    config.window.popUpAnimations.Object().SetActive(true);
    config.window.herbDialog.SetActive(true);
    config.window.loadingIcon.SetActive(true);
    config.sale.bucksRewars.SetActive(false);
    config.sale.sellButton.SetActive(false);
    fishSelection.clear();
    fisheSelectionAcumulatedFish = fishSelectionBucksReward = 0;
    config.progress.progressBar.SetProgress(0);
    for (const auto& button : activeFishButtons) {
        // The handles are tested because a button's object may be gone by now.
        if (button) button->SetActive(false);
    }
    activeFishButtons.clear();
    selectedFishButtons.clear();
    SetTitle();
    config.progress.progressBarLbl.SetText(
        config.currentLanguage.Format(Dk::manage_fish_tank_star_progress_lbl, FISH_OBJECTIVE));
    config.server.FishTank();
    config.window.popUpAnimations.PopUp();
}

void PopUp_ManageFishTank::SetTitle() {
    const auto& tank = config.reads.buildings.fish_tank;
    config.window.title.SetText(config.currentLanguage.Format(
        Dk::manage_fish_tank_title,
        "(" + Format(tank.fishes) + "/" + Format(tank.current_level.capacity) + ")"));
}

// Takes the buttons of the previous list away first, since a new list may come while one is on
// show.
void PopUp_ManageFishTank::DisplayFishes() {
    config.window.loadingIcon.SetActive(false);
    listing.Stop();
    for (const auto& button : activeFishButtons) {
        if (button) button->SetActive(false);
    }
    activeFishButtons.clear();
    // A copy: a new reply may replace the list while it is being shown.
    listing = StartRoutine(List(config.reads.fishTankInfo.fishes));
    ShowProgress(static_cast<float>(config.reads.fishTankInfo.stars_progress) / FISH_OBJECTIVE);
}

void PopUp_ManageFishTank::ShowProgress(float progress) {
    config.progress.progressBar.SetProgress(progress);
    config.progress.progressText.SetText(ProgressText(progress));
}

// Adds one button for each single fish, so an amount of 3 gives three buttons and 0 gives none.
// One button a frame spreads the work of a long list.
Routine PopUp_ManageFishTank::List(std::vector<FishTankFish> fishes) {
    // Cheapest first; the stable sort keeps fish of equal reward in the order they came.
    std::ranges::stable_sort(fishes, {}, &FishTankFish::bucks_reward);
    co_await NextFrame();
    for (const FishTankFish& fish : fishes) {
        for (int copy = 0; copy < fish.amount; ++copy) {
            SceneObject& object = config.window.fishButtonPool.GetObject();
            object.SetActive(true);
            // A pooled object may still hold an old place among its siblings; moving it to the end
            // makes the order on screen follow the sort.
            object.SetAsLastSibling();
            object.Get<FishTankButton>().SetFish(
                fish.fish_name, config.reads.fishLabList.GetFishLocation(fish.fish_name),
                fish.bucks_reward,
                [this](const std::string& name, int reward, SceneObject& button) {
                    AddFishToSelection(name, reward, button);
                },
                [this](const std::string& name, int reward, SceneObject& button) {
                    RemoveFishFromSelection(name, reward, button);
                });
            activeFishButtons.emplace_back(object);
            co_await NextFrame();
        }
    }
}

// Keeps the running totals in step with the map: two fish at 30 and one at 50 give a count of 3
// and a reward of 110.
void PopUp_ManageFishTank::AddFishToSelection(const std::string& name, int reward,
                                              SceneObject& object) {
    ++fisheSelectionAcumulatedFish;
    fishSelectionBucksReward += reward;
    ++fishSelection[name];
    selectedFishButtons.emplace_back(object);
    ShowSelection();
    config.notices.DisplayTextAndFade(
        config.currentLanguage.Format(Dk::manage_fish_tank_fish_selected_confirm,
                                      config.currentLanguage.GetTranslation("fish_" + name)));
}

void PopUp_ManageFishTank::RemoveFishFromSelection(const std::string& name, int reward,
                                                   SceneObject& object) {
    fishSelectionBucksReward -= reward;
    // Held at zero, as is the count by name below, so neither can go negative.
    fisheSelectionAcumulatedFish = std::max(fisheSelectionAcumulatedFish - 1, 0);
    int& count = fishSelection[name];
    count = std::max(count - 1, 0);
    // Matched by object and not by name, because several buttons may carry the same kind of fish.
    std::erase_if(selectedFishButtons,
                  [&object](const Handle<SceneObject>& each) { return each.Get() == &object; });
    ShowSelection();
}

// Herb's dialogue and the sale controls take turns. With nothing picked the texts are left as they
// are, since their controls are hidden.
void PopUp_ManageFishTank::ShowSelection() {
    const bool any = fisheSelectionAcumulatedFish > 0;
    config.sale.bucksRewars.SetActive(any);
    config.sale.sellButton.SetActive(any);
    config.window.herbDialog.SetActive(!any);
    if (!any) return;
    config.sale.bucksRewardText.SetText(Format(fishSelectionBucksReward));
    config.sale.sellButtonText.SetText(config.currentLanguage.Format(
        Dk::manage_fish_tank_sell_btn, Format(fisheSelectionAcumulatedFish)));
}

// Sends the counts by name and leaves the selection in place until FishSold clears it. Hiding the
// button keeps the same sale from being sent twice.
void PopUp_ManageFishTank::SellFish() {
    std::vector<FishForSale> sale;
    for (const auto& [name, count] : fishSelection) sale.push_back({name, count});
    config.server.FishTankSell(sale);
    waitingSellFinishAnimation = true;
    config.sale.sellButton.SetActive(false);
}

void PopUp_ManageFishTank::FishSold() {
    // Without a sale under way there is nothing to pay out.
    if (!waitingSellFinishAnimation) return;
    SetTitle();
    fisheSelectionAcumulatedFish = fishSelectionBucksReward = 0;
    for (const auto& button : selectedFishButtons) {
        if (button) button->SetActive(false);
    }
    selectedFishButtons.clear();
    fishSelection.clear();
    // Set before the delivery starts, because ApplyFishBucksChange ignores bucks that arrive while
    // it is false.
    waitingBucksToArrive = true;
    config.tokens.Deliver(Currencies::FishBuck, config.sale.bucksTransform,
                          config.reads.fishTankInfo.bucks_reward);
}

// Runs once for each sale, since the exchange clears the flag as it reads it.
void PopUp_ManageFishTank::ApplyFishBucksChange() {
    if (!std::exchange(waitingBucksToArrive, false)) return;
    config.window.herbDialog.SetActive(true);
    config.sale.bucksRewars.SetActive(false);
    config.notices.DisplayTextAndFade(config.currentLanguage.Format(
        Dk::shop_success_bucks_purchase, Format(config.reads.fishTankInfo.bucks_reward)));
    const float current = std::trunc(config.progress.progressBar.Progress() * FISH_OBJECTIVE);
    const int target = config.reads.fishTankInfo.stars_progress;
    const float to = static_cast<float>(target) / FISH_OBJECTIVE;
    const float from = config.progress.progressBar.Progress();
    filling.Stop();
    // Past the goal, or paying stars: the bar fills up, empties and fills again.
    if (target < current || config.reads.fishTankInfo.stars_reward > 0)
        filling = StartRoutine(FillPastTheGoal(from, to));
    else
        filling = StartRoutine(Fill(from, to, 1));
}

Routine PopUp_ManageFishTank::Fill(float from, float to, float seconds) {
    for (float t = 0; t < seconds; t += DeltaTime()) {
        ShowProgress(Lerp(from, to, t / seconds));
        co_await NextFrame();
    }
    // The loop may stop short of the end, because time moves in whole frames; this sets the exact
    // value.
    ShowProgress(to);
    if (!waitingStarToArrive) waitingSellFinishAnimation = false;
}

// Splits about one second between two runs: from 0.8 the bar takes 0.2 seconds to fill up and then
// 0.8 seconds to reach its new value. From 1 the first loop is skipped, so nothing is divided by
// zero.
Routine PopUp_ManageFishTank::FillPastTheGoal(float from, float to) {
    for (float t = 0; t < 1 - from; t += DeltaTime()) {
        ShowProgress(Lerp(from, 1.0f, t / (1 - from)));
        co_await NextFrame();
    }
    if (config.reads.fishTankInfo.stars_reward > 0) {
        // Raised before the delivery, so that the arriving stars are recognised and the end of the
        // bar knows to wait for them.
        waitingStarToArrive = true;
        config.tokens.Deliver(Currencies::Star, config.progress.starTransform,
                              config.reads.fishTankInfo.stars_reward);
    }
    // The floor of 0.01 lets the second run draw at least one step, the empty bar, even when the
    // first began at 0.
    const float second = std::max(from, 0.01f);
    for (float t = 0; t < second; t += DeltaTime()) {
        ShowProgress(Lerp(0.0f, to, t / second));
        co_await NextFrame();
    }
    ShowProgress(to);
    if (!waitingStarToArrive) waitingSellFinishAnimation = false;
}

// The bar and the stars may finish in either order, and the later one ends the wait. If the bar is
// still running, its routine does so, as the star flag is already cleared.
void PopUp_ManageFishTank::ApplyStarsChange() {
    if (!std::exchange(waitingStarToArrive, false)) return;
    if (!filling.IsRunning()) waitingSellFinishAnimation = false;
}

void PopUp_ManageFishTank::ClosePopUp() {
    if (waitingSellFinishAnimation) return;
    // Stops the list before its fish are switched off, or further buttons would keep coming. The
    // buttons stay active during the closing animation; the next PopUp puts them away.
    listing.Stop();
    for (const auto& button : activeFishButtons) {
        if (button) button->Get<FishTankButton>().DisableFish(true);
    }
    config.window.popUpAnimations.PopOut();
}

}  // namespace brinvale
