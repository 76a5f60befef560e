/*
 * Fills and refreshes one location's card on the world map. Setting the frame derives a status
 * from the location's record, and that status decides which panels, texts and picture are shown.
 * Afterwards the per-frame update follows a running download and a release countdown, and sets the
 * whole frame again once the countdown is over. Taps are passed on through a signal with the
 * location and its status.
 */
#include "worldmap/map/location_frame.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/time_span_formater.h"
#include "model/account/account_data.h"
#include "model/currencies/currencies_data.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "startup/content/resources_loader.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {
namespace {

using enum LocationStatusEnum;

constexpr unsigned starsPerLocation = 1000;
constexpr float downloadNearlyDone = 0.9f;

// The release field is judged before the unlocked flag: 3600 is a dated release whatever the flag
// says, -1 is one without a date, and only 0 lets the flag and the player's location decide. Other
// negative values are logged and treated as unlocked.
LocationStatusEnum GetStatus(const LocationStatus& record, const std::string& playerLocation) {
    if (record.release_in > 0) return Dated_ComingSoon;
    if (record.release_in == -1) return ComingSoon;
    if (record.release_in != 0) {
        Log("THIS CASE IS STRANGE");
        return Unlocked_Unselected;
    }
    if (!record.unlocked) return Locked;
    return record.location == playerLocation ? Unlocked_Selected : Unlocked_Unselected;
}

void ShowStars(const ui::BarWidget& bar, unsigned held, unsigned goal) {
    // A goal of 0 is raised to 1 for the division only; the label still shows the real goal. 250
    // of 1000 stars fill a quarter of the bar.
    bar.fill.SetProgress(static_cast<float>(held) / static_cast<float>(std::max(goal, 1u)));
    bar.label.SetText(NumberFormater::Format(held) + " / " + NumberFormater::Grouped(goal));
}

}  // namespace

// The status has to be known before the panels and texts, which all read it. The progress bar
// comes last because ShowPanels hides it, so a card set during its own download gets the bar back.
void WorldMap_Location_Frame::SetFrame(std::size_t listIndex) {
    index = listIndex;
    location = Record().location;
    status = GetStatus(Record(), config.data.worldmap.playerLocationName.Value);
    downloading = false;
    config.button.Object().name = "Location_" + location;

    ShowPanels();
    ShowTexts();
    ShowPreview();
    OnAvatarChanged();
    if (IsBeingDownloaded()) ShowProgressBar();
}

// Sets every panel from the status alone, whatever was shown before. That lets a card be set again
// with another record, and lets CancelDownload undo what ShowProgressBar changed.
void WorldMap_Location_Frame::ShowPanels() {
    config.nameplate.SetActive(status != ComingSoon);
    config.stars.object.SetActive(status != ComingSoon && status != Dated_ComingSoon);
    config.download.object.SetActive(false);
    config.unlockedFrame.SetActive(status == Unlocked_Selected);
    config.avatar.Object().SetActive(status == Unlocked_Selected);
    config.travelSign.SetActive(status == Unlocked_Unselected);
    config.lockedVeil.SetActive(status == Locked);
    config.datedPanel.SetActive(status == Dated_ComingSoon);
    config.comingSoonPanel.SetActive(status == ComingSoon);

    // This governs only the button's animation. A tap on the player's own location is still
    // reported by Click.
    const bool answersTaps =
        status != Unlocked_Selected || config.data.startup.shouldOpenWorldAtStart.Value;
    config.button.SetTransition(answersTaps ? Button::Transition::Animation
                                            : Button::Transition::None);
}

void WorldMap_Location_Frame::ShowTexts() {
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    const LocationStatus& record = Record();
    // The list counts from 0, the cards from 1.
    const int number = static_cast<int>(index) + 1;
    // A location without a date may have no name, country or flag yet.
    if (status == ComingSoon) {
        return config.comingSoonText.SetText(
            language.Format(DictionaryKeys::worldmap_coming_soon_format, number));
    }
    // Resource names ignore case, so any spelling of the country finds its flag.
    config.flag.SetSprite(config.loader.GetSprite("flags/" + record.country));
    config.name.SetText(fmt::format("{}. {}", number, UpperCaseName()));
    config.country.SetText(language.GetTranslation("country_" + record.country));
    ShowStars(config.stars, record.stars, starsPerLocation);

    if (status == Dated_ComingSoon) ShowRemainingTime();
    // Only a locked card goes on to the price: the ribbon names the stars required, and the bar
    // measures the player's total against them.
    if (status != Locked) return;
    config.requirement.SetText(
        language.Format(DictionaryKeys::worldmap_ribbon_stars_requirment_format,
                        NumberFormater::Format(record.unlock_requirement)));
    ShowStars(config.unlockProgress, config.data.currencies.playerStars.Value,
              record.unlock_requirement);
}

void WorldMap_Location_Frame::ShowPreview() {
    config.preview.SetSprite(config.loader.GetLocationPreview("LocationPreview/" + location));
    const bool previewLoaded = config.preview.GetSprite() != nullptr;
    // Without a picture the area turns slate under the loading icon. White is set again
    // explicitly, since an earlier call may have left the slate.
    config.preview.SetColor(previewLoaded ? colors::white : theme::slate);
    config.loadingIcon.SetActive(!previewLoaded);
}

void WorldMap_Location_Frame::ShowRemainingTime() {
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    // Remembered so that OnUpdate rebuilds the text only when the number has changed.
    shownReleaseIn = Record().release_in;
    const std::string time = TimeSpanFormater(language).DinamicFormatFromSeconds(shownReleaseIn);
    config.remainingTime.SetText(
        language.Format(DictionaryKeys::worldmap_releases_in, StringsFormater::ToUpper(time)));
}

void WorldMap_Location_Frame::OnAvatarChanged() {
    // May be called on any card; those that do not show the avatar ignore it.
    if (status != Unlocked_Selected) return;
    config.avatar.SetSprite(config.loader.GetSprite(
        fmt::format("avatars/avatar{}", config.data.account.playerSettings.Avatar)));
}

void WorldMap_Location_Frame::Click() {
    Log("Cliked {} location", location);
    // While this location downloads, taps on its card are swallowed.
    if (!IsBeingDownloaded()) onClicked.Invoke(location, status);
}

// The bar takes the place of the stars and the travel sign until ShowPanels runs again.
void WorldMap_Location_Frame::ShowProgressBar() {
    config.stars.object.SetActive(false);
    config.travelSign.SetActive(false);
    config.download.object.SetActive(true);
    config.download.label.SetText(config.data.foundation.language.Format(
        DictionaryKeys::worldmap_downloading_and_entering, UpperCaseName()));
    config.download.fill.SetProgress(0);
    downloading = true;
}

void WorldMap_Location_Frame::CancelDownload() {
    downloading = false;
    ShowPanels();
}

void WorldMap_Location_Frame::OnUpdate() {
    if (downloading) FollowDownload();
    if (status != Dated_ComingSoon || Record().release_in == shownReleaseIn) return;
    // From 3600 to 3599 only the text changes. At 0 the record has a new status, so the frame is
    // set afresh and becomes locked or unlocked.
    Record().release_in > 0 ? ShowRemainingTime() : SetFrame(index);
}

void WorldMap_Location_Frame::FollowDownload() {
    const float progress = config.data.startup.currentAssetBundleDownloadProgress.Value;
    config.download.fill.SetProgress(progress);
    // From 0.9 on the bar is no longer followed, but it stays visible at its last value.
    if (progress < downloadNearlyDone) return;
    Log("Scene load should start soon: {}", location);
    downloading = false;
}

// Looked up on each call and not kept, so the card reads what the list holds at that moment. The
// index must lie within the list.
const LocationStatus& WorldMap_Location_Frame::Record() const {
    return config.data.worldmap.locationsListScriptable.locations.at(index);
}

bool WorldMap_Location_Frame::IsBeingDownloaded() const {
    const StartupData& downloads = config.data.startup;
    // Both must hold: a download is running, and it is for this location.
    return downloads.currentlyDownloadingAssetBundle.Value &&
           downloads.currentSceneWhoseBundlesAreBeingDownloaded.Value == location;
}

std::string WorldMap_Location_Frame::UpperCaseName() const {
    return StringsFormater::ToUpper(config.data.foundation.language.GetTranslation(location));
}

}  // namespace brinvale
