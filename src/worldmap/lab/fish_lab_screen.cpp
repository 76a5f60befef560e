/*
 * Runs the lab window: browsing the locations, selecting a fish, researching it and returning to
 * the grid. A received list leads to SetData, directly or after the fish bundles have been
 * downloaded, and SetData fills the tiles and the legendary frame. FrameClicked starts the
 * transition to the research view; BackButtonPressed and OnProceedButtonPressed start the one
 * leading back. These share one transition handle, and isFishSelected with
 * currentSelectedFishIndex tells which tile the research view belongs to and blocks actions that
 * would disturb it.
 */
#include "worldmap/lab/fish_lab_screen.h"

#include <algorithm>

#include "economy/currency/currencies_exchanger.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/sound/sound_manager.h"
#include "model/currencies/currencies_data.h"
#include "model/shop/shop_data.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/worldmap.h"
#include "worldmap/lab/fish_lab_research_screen.h"
#include "worldmap/lab/fish_lab_size_system.h"
#include "worldmap/lab/fish_researched_screen.h"
#include "worldmap/live_fish/fish_ui_instancer.h"

namespace brinvale {
namespace {

using Dk = DictionaryKeys;

// The order gives the number in the window's title, so moving an entry renumbers the locations for
// the player.
constexpr std::array<Locations, 5> locationOrder{Locations::Belize, Locations::lake_george,
                                                 Locations::dalalven, Locations::tokyo_bay,
                                                 Locations::konigssee};
// Added to t per unit of DeltaTime, so a transition lasts 1 / 2.5 = 0.4 of that unit.
constexpr float transitionSpeed = 2.5f;
constexpr float fadeSpeed = 3;

// Lets the transitions pass factors such as 1.5 * t: the movement is complete at t = 2/3 and then
// rests at its end.
float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * Clamp01(t);
}

float LerpClamped(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// 1 for belize: the location's number in the order of the world map.
int NumberOf(const std::string& region) {
    for (std::size_t i = 0; i < locationOrder.size(); ++i)
        if (WireName(locationOrder[i]) == region) return static_cast<int>(i) + 1;
    // A region outside the order gets 0, and its title then begins with "0. ".
    return 0;
}

}  // namespace

void FishLabScreen::OnStart() {
    config.window.popUp.SetTouchBGDelegate([this] { CloseWindow(); });
    StartAtPlayersLocation();
}

void FishLabScreen::OnAfterUpdate() {
    // The tiles compare their fish with this band in IsVisible. It is measured on every update, so
    // it follows the window as it moves and the area as SetData resizes it.
    const Rect visible = config.grid.visibleArea.Frame().WorldRect();
    config.grid.band.minY = visible.min.y;
    config.grid.band.maxY = visible.max.y;
}

// The player's region by name; the catalogue may lack it, or the regions before it.
void FishLabScreen::StartAtPlayersLocation() {
    const auto& regions = config.data.worldmap.fishLabList.list;
    if (regions.empty()) return;
    // The first region stands in when the player's own is not in the list.
    currentLocationSelectedIndex = 0;
    const std::string& here = config.data.worldmap.playerLocationName.Value;
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (regions[i].region == here) currentLocationSelectedIndex = static_cast<int>(i);
}

bool FishLabScreen::ContentPresent() const {
    const StartupData& startup = config.data.startup;
    for (const FishLabRegionLst& region : config.data.worldmap.fishLabList.list) {
        // Belize is never waited for, just as it is left out of the names to download below.
        if (region.region == WireName(Locations::Belize)) continue;
        if (!startup.downloadedFishesBundlesLocations.Contains(region.region)) return false;
    }
    return true;
}

void FishLabScreen::OpenPopUp() {
    // Comes first, so that a window closed from the research view opens on the grid again.
    ResetElements();
    config.window.title.SetText(
        config.data.foundation.language.GetTranslation(Dk::fish_lab_screen_title));
    config.window.popUp.Object().SetActive(true);
    config.window.popUp.PopUp();
    // Refreshes the list on visits after the models are known to be present; until then this only
    // opens the window.
    if (fishesBundlesHadBeenDownloaded) config.server.FishLabList();
}

void FishLabScreen::FishLabListObtainedStartDownloadingFishBundles() {
    const auto& regions = config.data.worldmap.fishLabList.list;
    // The index can be out of range when the list was empty at the start or has become shorter
    // since.
    if (currentLocationSelectedIndex < 0 ||
        currentLocationSelectedIndex >= static_cast<int>(regions.size()))
        StartAtPlayersLocation();
    std::vector<std::string> names;
    for (const FishLabRegionLst& region : regions)
        if (region.region != WireName(Locations::Belize)) names.push_back(region.region);
    // Present once found so, or a second visit would wait for a download that never comes.
    if (names.empty() || ContentPresent()) {
        fishesBundlesHadBeenDownloaded = true;
        return SetData();
    }
    if (fishesBundlesHadBeenDownloaded) return SetData();
    // While the download runs, only the title and the arrows are filled in; the tiles wait for
    // RefillAfterDownload.
    SetLocationSelectionSection();
    // Set before the event is raised, because FinishedDownloadingBundles ignores any call that
    // comes while it is false.
    waitingForServerResponse = true;
    StartupData& startup = config.data.startup;
    for (const std::string& name : names)
        if (!startup.locationsNeeded.Contains(name)) startup.locationsNeeded.list.push_back(name);
    Log("Fish lab must download the fish of {} locations", names.size());
    startup.onMustDownloadFishesBundles.Raise();
}

void FishLabScreen::FinishedDownloadingBundles() {
    if (!waitingForServerResponse) return;
    fishesBundlesHadBeenDownloaded = true;
    waitingForServerResponse = false;
    StartRoutine(RefillAfterDownload());
}

// A neighbour first, so that the location shown is filled again with its models now present.
Routine FishLabScreen::RefillAfterDownload() {
    const int shown = currentLocationSelectedIndex;
    const int count = static_cast<int>(config.data.worldmap.fishLabList.list.size());
    // A tile drops its model only when its name or caught state changes, so filling the same
    // location again could leave a failed load marked as done. Location 3 goes by way of 2, and
    // location 0 by way of 1; a single location has no neighbour and is simply filled again.
    const int neighbour = shown <= 0 ? shown + 1 : shown - 1;
    if (neighbour >= 0 && neighbour < count) {
        currentLocationSelectedIndex = neighbour;
        SetData();
    }
    co_await EndOfFrame();
    // SetData works on this index, so it has to be put back before the second filling.
    currentLocationSelectedIndex = shown;
    SetData();
}

void FishLabScreen::SetLocationSelectionSection() {
    const auto& regions = config.data.worldmap.fishLabList.list;
    const int count = static_cast<int>(regions.size());
    if (currentLocationSelectedIndex < 0 || currentLocationSelectedIndex >= count) return;
    // A disabled arrow greys its face.
    const auto arrow = [count](const Arrow& side, bool enabled) {
        // With a single location both arrows vanish. Otherwise only the one at the end of the list
        // is disabled: at index 0 of 5 the left is disabled and the right enabled.
        side.object.SetActive(count > 1);
        side.button.SetInteractable(enabled);
    };
    arrow(config.window.left, currentLocationSelectedIndex > 0);
    arrow(config.window.right, currentLocationSelectedIndex < count - 1);
    currentLocationSelectedString = regions[currentLocationSelectedIndex].region;
    config.window.locationTitle.SetText(
        std::to_string(NumberOf(currentLocationSelectedString)) + ". " +
        config.data.foundation.language.GetTranslation(currentLocationSelectedString));
}

void FishLabScreen::MoveLocation(int step) {
    // A selected fish is known by its index in the present location, so changing the location
    // under it would point to another fish.
    if (!fishesBundlesHadBeenDownloaded || isFishSelected) return;
    const int next = currentLocationSelectedIndex + step;
    if (next < 0 || next >= static_cast<int>(config.data.worldmap.fishLabList.list.size())) return;
    // SetData would keep the model of a tile whose name and caught state stay the same, so all are
    // cleared here explicitly.
    for (FishLab_Fish_Item* item : config.grid.items) item->Clear3dModel();
    config.grid.legendaryFrame.Clear3dModel();
    currentLocationSelectedIndex = next;
    SetData();
    // The visible area must have a ScrollView among its children, as the result is used without a
    // check.
    config.grid.visibleArea.FindInChildren<ScrollView>()->ScrollToTop();
}

// A region of other than nine ordinary fish and a legendary one fills what it has fish for.
void FishLabScreen::SetData() {
    const auto& regions = config.data.worldmap.fishLabList.list;
    if (currentLocationSelectedIndex < 0 ||
        currentLocationSelectedIndex >= static_cast<int>(regions.size()))
        return;
    SetLocationSelectionSection();
    currentLocationfishes = regions[currentLocationSelectedIndex].fishes;
    const auto& language = config.data.foundation.language;
    // Only the last fish is examined, so the list must keep its legendary fish at the end. Ten
    // fish ending in a legendary one give nine ordinary ones.
    const bool hasLegendary =
        !currentLocationfishes.empty() && currentLocationfishes.back().is_legendary;
    const std::size_t ordinary = currentLocationfishes.size() - (hasLegendary ? 1 : 0);

    // Starts true and falls at the first ordinary fish below fullLevel, so one unfinished fish
    // keeps the legendary one locked.
    legendaryIsUnlocked = true;
    for (std::size_t i = 0; i < tileCount; ++i) {
        FishLab_Fish_Item& tile = *config.grid.items[i];
        const bool present = i < ordinary;
        // While fetchedDataForFirstTime is set, the ordinary tiles are neither filled nor
        // switched; that pass only works out the lock and fills the legendary frame. The flag
        // falls at the end, so the next call fills the tiles.
        if (!fetchedDataForFirstTime) tile.Object().SetActive(present);
        if (!present) continue;
        const LabFish& fish = currentLocationfishes[i];
        // Stands before the skip below, so the lock is right on the first pass too.
        if (fish.current_level.level < fullLevel) legendaryIsUnlocked = false;
        if (fetchedDataForFirstTime) continue;
        tile.SetData(language.GetTranslation("fish_" + fish.name), fish.name,
                     language.Format(Dk::brinvale_building_level_format, fish.current_level.level),
                     fish.caught, fish.current_level.level, currentLocationSelectedString);
    }
    config.grid.legendaryFrame.Object().SetActive(hasLegendary);
    // Without a legendary fish the grid takes its room.
    config.grid.visibleArea.Frame().Place(
        Placement::Fill({.bottom = hasLegendary ? config.grid.legendaryRoom : 0}));
    if (hasLegendary) {
        const LabFish& fish = currentLocationfishes.back();
        // Must follow the loop, which settles legendaryIsUnlocked.
        config.grid.legendaryFrame.SetLegendaryData(
            language.GetTranslation("fish_" + fish.name), fish.name,
            language.Format(Dk::brinvale_building_level_format, fish.current_level.level),
            fish.caught, legendaryIsUnlocked, currentLocationSelectedString);
    }
    fetchedDataForFirstTime = false;
}

void FishLabScreen::ResetElements() {
    // A transition still running would go on overwriting the alphas set below.
    transition.Stop();
    config.research.researchPanel.SetActive(false);
    config.research.backButton.SetActive(false);
    SetAllTilesEnabled(true);
    config.research.fishSelectionGroup.SetAlpha(1);
    config.research.fishSelectionGroup.SetInteractable(true);
    config.research.researchGroup.SetAlpha(0);
    config.research.backGroup.SetAlpha(0);
    config.window.general.SetAlpha(1);
    config.window.general.SetInteractable(true);
    config.fish.researchFishObject.SetActive(false);
    // The index means something only while a fish is selected, hence the check before it is used.
    if (isFishSelected) config.grid.items[currentSelectedFishIndex]->Fishunclicked();
    isFishSelected = false;
    config.research.fishSelectionPanel.SetActive(true);
}

void FishLabScreen::SetAllTilesEnabled(bool enabled) {
    for (FishLab_Fish_Item* item : config.grid.items) {
        if (enabled) {
            item->EnableFish();
        } else {
            item->DisableFish();
        }
    }
    enabled ? config.grid.legendaryFrame.EnableFish() : config.grid.legendaryFrame.DisableFish();
}

void FishLabScreen::CloseWindow() {
    // Closing is refused while a selected fish is moving between the two views, so neither view is
    // left half shown.
    if (isFishSelected && transition.IsRunning()) return;
    // The models are not clipped by the window, so they are hidden before it animates away.
    SetAllTilesEnabled(false);
    config.fish.researchFishObject.SetActive(false);
    if (config.window.popUp.Object().IsActive())
        config.window.popUp.PopOut(true, nullptr, [this] { FinishedClosingPopUp(); });
}

void FishLabScreen::GetMoreCrystalsButtonClicked() {
    // Only noted here; the shop opens from FinishedClosingPopUp, once the window has gone.
    mustOpenShop = true;
    CloseWindow();
}

void FishLabScreen::FinishedClosingPopUp() {
    // Reads and clears the request in one step, so a later ordinary closing does not open the shop
    // again.
    if (!std::exchange(mustOpenShop, false)) return;
    config.data.shop.shopTypeToBeShown.SetValue(ShopPurchaseType::crystals);
    config.openShopEvent.Raise();
}

const LabFish* FishLabScreen::SelectedFish() const {
    if (!isFishSelected || currentSelectedFishIndex >= currentLocationfishes.size()) return nullptr;
    // Looked up by name in the shared list, so the figures are those it holds at the moment of the
    // call. Callers must expect null, for no selection or a fish no longer listed.
    return config.data.worldmap.fishLabList.GetFish(
        currentLocationfishes[currentSelectedFishIndex].name);
}

// Also without a loaded model: the research view shows its own.
void FishLabScreen::FrameClicked(std::size_t index) {
    if (isFishSelected || index >= tileCount || index >= currentLocationfishes.size()) return;
    PlaySfx(SfxKeys::sfx_001_button_press);
    currentSelectedFishIndex = index;
    // Has to be set before SelectedFish is called below, which returns null without a selection.
    isFishSelected = true;
    FishLab_Fish_Item& tile = *config.grid.items[index];
    for (FishLab_Fish_Item* item : config.grid.items)
        if (item != &tile) item->DisableFish();
    config.grid.legendaryFrame.DisableFish();
    // A selected tile counts as visible even outside the band, so its fish stays up until the
    // research model replaces it.
    tile.Fishclicked();

    const LabFish* fish = SelectedFish();
    if (!fish) return;
    const auto& language = config.data.foundation.language;
    config.window.title.SetText(
        fish->next_level.level != 0
            ? language.Format(Dk::fish_lab_research_screen_title, fish->next_level.level)
            : language.GetTranslation(Dk::fish_lab_research_screen_max_level));
    config.research.researchScreen.SetSelectedFishInfo(*fish);
    config.research.researchFishName.SetText(tile.Name());
    config.research.researchFishLevel.SetText(tile.LevelText());
    transition.Stop();
    transition = StartRoutine(ResearchTransition());
}

Routine FishLabScreen::ResearchTransition() {
    const LabFish* fish = SelectedFish();
    // A reference into the grid, valid throughout the routine because the selection cannot change
    // while it runs.
    FishLab_Fish_Item& tile = *config.grid.items[currentSelectedFishIndex];
    config.research.fishSelectionGroup.SetInteractable(false);
    config.research.researchPanel.SetActive(true);
    config.research.backButton.SetActive(true);
    config.research.backGroup.SetInteractable(false);
    config.research.researchGroup.SetInteractable(true);

    // The tile's fish hands over to the research view's, which starts where the tile's swims.
    SceneObject& model = config.fish.researchFishObject;
    const Vector3 from = tile.FishPlace().Position();
    tile.DisableFish();
    // In front of the window, which an open pop-up lifts onto the top canvas.
    model.SetParent(*config.window.popUp.Object().Parent());
    model.SetAsLastSibling();
    model.SetActive(true);
    config.fish.researchFish.InstantiateDarkFish(tile.WireName(), currentLocationSelectedString,
                                                 !tile.Caught());
    model.SetPosition(from);
    // Starts at the base scale and grows to the base times the factor for the present maximum
    // weight: a factor of 1.2 ends at 1.2 * s0. The grow component receives that size and the one
    // for the next level.
    const float s0 = researchFishBaseScale;
    model.SetLocalScale(s0);
    const float target = s0 * config.sizeSystem.GetScale(fish ? fish->current_level.max_weight : 0);
    const float next = s0 * config.sizeSystem.GetScale(fish ? fish->next_level.max_weight : 0);
    config.fish.grow.SetParameters(target, next, model);

    // The parts overlap: the grid's alpha reaches 0 at t = 1/3, the back button begins to appear
    // at 1/2, and the fish arrives at 2/3.
    for (float t = 0; t < 1; t += transitionSpeed * DeltaTime()) {
        config.research.fishSelectionGroup.SetAlpha(1 - 3 * t);
        config.research.backGroup.SetAlpha(2 * t - 1);
        config.research.researchGroup.SetAlpha(t);
        model.SetPosition(Lerp(from, config.fish.centeredFishPosition.Position(), 1.5f * t));
        model.SetLocalScale(LerpClamped(s0, target, 1.5f * t));
        co_await NextFrame();
    }
    // The loop ends without a pass at t = 1, so the final values are set here exactly.
    config.research.fishSelectionGroup.SetAlpha(0);
    config.research.researchGroup.SetAlpha(1);
    config.research.backGroup.SetAlpha(1);
    model.SetPosition(config.fish.centeredFishPosition.Position());
    model.SetLocalScale(target);
    config.research.backGroup.SetInteractable(true);
    config.research.fishSelectionPanel.SetActive(false);
}

void FishLabScreen::BackButtonPressed() {
    // While a research call is out the selection must stay, as the view shown after the response
    // still belongs to it.
    if (!isFishSelected || sendingCallToServer || transition.IsRunning()) return;
    config.grid.items[currentSelectedFishIndex]->Fishunclicked();
    config.window.title.SetText(
        config.data.foundation.language.GetTranslation(Dk::fish_lab_screen_title));
    transition = StartRoutine(SelectionTransition(false));
}

Routine FishLabScreen::SelectionTransition(bool afterResearch) {
    FishLab_Fish_Item& tile = *config.grid.items[currentSelectedFishIndex];
    SceneObject& model = config.fish.researchFishObject;
    config.research.researchGroup.SetInteractable(false);
    config.research.fishSelectionPanel.SetActive(true);
    config.research.backGroup.SetInteractable(false);
    // Starts from wherever the model is now, which after a research is the place FadeOut moved it
    // to, not the centre.
    const Vector3 from = model.Position();
    const float big = model.LocalScale().x;
    const Vector3 home = tile.FishPlace().Position();
    bool enabled = false;
    for (float t = 0; t < 1; t += transitionSpeed * DeltaTime()) {
        config.research.fishSelectionGroup.SetAlpha(t);
        // Reaches 0 at t = 2/3, when the panel is switched off; the back button is already gone at
        // t = 0.4.
        const float research = 1 - 1.5f * t;
        config.research.researchGroup.SetAlpha(std::max(research, 0.0f));
        if (research <= 0) config.research.researchPanel.SetActive(false);
        config.research.backGroup.SetAlpha(1 - 2.5f * t);
        model.SetPosition(Lerp(from, home, 1.5f * t));
        model.SetLocalScale(LerpClamped(big, researchFishBaseScale, 1.5f * t));
        // The tiles' fish return shortly after the start, and the exchange makes this happen once
        // rather than every frame.
        if (t > 0.15f && !std::exchange(enabled, true)) SetAllTilesEnabled(true);
        co_await NextFrame();
    }
    // Covers a long frame: a DeltaTime of 0.4 takes t from 0 straight to 1, and the line in the
    // loop never fires.
    SetAllTilesEnabled(true);
    model.SetActive(false);
    config.research.researchPanel.SetActive(false);
    config.research.fishSelectionGroup.SetAlpha(1);
    config.research.backButton.SetActive(false);
    config.research.fishSelectionGroup.SetInteractable(true);
    // Cleared only at the end, so no tile can be clicked and no location changed while the fish is
    // on its way back.
    isFishSelected = false;
    if (afterResearch) tile.Fishunclicked();
}

void FishLabScreen::OnResearchFishclicked() {
    const LabFish* fish = SelectedFish();
    if (sendingCallToServer || !fish || fish->next_level.level == 0) return;
    const unsigned cost = fish->next_level.research_cost;
    const unsigned crystals = config.data.currencies.playerCrystals.Value;
    if (crystals >= cost) return PerformResearchAction();
    // The values are unsigned, but the check above leaves only cost > crystals, so this cannot
    // wrap: a cost of 50 with 30 crystals misses 20.
    missingCrystals = static_cast<int>(cost - crystals);
    // The first callback carries on with the research, the second leaves for the gold store.
    config.exchanger.MissingCurrencyCallback(
        *this, {{Currencies::ResearchCrystal, missingCrystals}},
        [this] { PerformResearchAction(); }, [this] { CustomOpenGoldStoreOpening(); });
}

// Set only once sent: the catalogue may have lost the fish meanwhile.
void FishLabScreen::PerformResearchAction() {
    const LabFish* fish = SelectedFish();
    if (!fish) return;
    // Blocks the back button and a second research until the response, while researchedFromHere
    // marks that response as this screen's own.
    sendingCallToServer = true;
    researchedFromHere = true;
    config.server.FishLabResearch(fish->name);
}

void FishLabScreen::CustomOpenGoldStoreOpening() {
    SetAllTilesEnabled(false);
    config.fish.researchFishObject.SetActive(false);
    // Passes the store's event to PopOut instead of the closing callback CloseWindow gives, so
    // mustOpenShop plays no part here.
    config.window.popUp.PopOut(true, &config.openGoldStoreEvent);
}

void FishLabScreen::OnResearchFishresponseReceived() {
    // Responses to a research not started here are ignored.
    if (!std::exchange(researchedFromHere, false)) return;
    PlaySfx(SfxKeys::sfx_027_fnished_construction);
    sendingCallToServer = false;
    transition.Stop();
    transition = StartRoutine(FadeOut());
}

Routine FishLabScreen::FadeOut() {
    // The window stays invisible and without input after this routine, until FadeIn or
    // ResetElements restores it.
    config.window.general.SetInteractable(false);
    SceneObject& model = config.fish.researchFishObject;
    const Vector3 from = model.Position();
    for (float t = 0; t < 1; t += fadeSpeed * DeltaTime()) {
        config.window.general.SetAlpha(1 - t);
        const Vector3 shine = config.fish.backgroundShine.Position();
        // Follows the shine in x and y, read anew each frame, but keeps the model's own depth.
        model.SetPosition(Lerp(from, {shine.x, shine.y, from.z}, t));
        co_await NextFrame();
    }
    config.window.general.SetAlpha(0);
}

void FishLabScreen::OnProceedButtonPressed() {
    if (!isFishSelected) return;
    // Keeps the tiles' fish hidden while SetData refills them; SelectionTransition brings them
    // back.
    SetAllTilesEnabled(false);
    SetData();
    config.window.title.SetText(
        config.data.foundation.language.GetTranslation(Dk::fish_lab_screen_title));
    // A FadeOut still running would fight with FadeIn over the window's alpha.
    transition.Stop();
    transition = StartRoutine(SelectionTransition(true));
    // Runs beside the transition and outside its handle. It takes 1/3 of a time unit against 0.4,
    // so the window is opaque before the fish is home.
    StartRoutine(FadeIn());
}

Routine FishLabScreen::FadeIn() {
    for (float t = 0; t < 1; t += fadeSpeed * DeltaTime()) {
        config.window.general.SetAlpha(t);
        co_await NextFrame();
    }
    config.window.general.SetAlpha(1);
    config.window.general.SetInteractable(true);
}

}  // namespace brinvale
