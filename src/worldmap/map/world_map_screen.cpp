/*
 * Runs the map screen: it asks the server for the locations, fills one frame for each and handles
 * taps on them. A tap on another unlocked location leads through a yes/no dialog to
 * SwitchToLocation, which either travels at once or starts a download and remembers its name in
 * locationToLoad. The download events then show progress, cancel, or end in Travel. List responses
 * arrive through LoadLocations, which also finds the player's own frame for scrolling and avatar
 * changes.
 */
#include "worldmap/map/world_map_screen.h"

#include "engine/core/engine.h"
#include "engine/device/preferences.h"
#include "engine/ui/scroll_view.h"
#include "foundations/foundation_data.h"
#include "foundations/screens/screen_animation.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/worldmap.h"
#include "services/analytics_manager.h"
#include "startup/content/bundle_downloader.h"
#include "worldmap/map/location_frame.h"
#include "worldmap/worldmap_needs.h"

namespace brinvale {
namespace {

constexpr float delayOfOpeningAtStart = 0.3f;

}  // namespace

void WorldMapScreen::OnStart() {
    // OpenScreen sends the request itself, so asking here as well would send it twice.
    if (config.data.startup.shouldOpenWorldAtStart.Value) {
        CallAfter(delayOfOpeningAtStart, &WorldMapScreen::OpenScreen);
    } else {
        RequestLocations();
    }
}

void WorldMapScreen::OpenScreen() {
    if (IsOpened()) return;
    Log("Opening Worldmap");
    SetOpened(true);
    config.data.foundation.onPopUpOpened.Raise();
    onWorldMapScreenOpened.Invoke();
    config.data.foundation.onScreenOpened.Raise();
    RequestLocations();
    config.animation.Open();
    // Works with the frames of the last list, if there was one; LoadLocations scrolls again when
    // the new list arrives.
    ScrollToPlayer();
}

void WorldMapScreen::CloseScreen() {
    if (config.animation.IsOpening()) return;
    // Once the player has closed the map, a tap on the current location no longer closes it.
    config.data.startup.shouldOpenWorldAtStart.SetValue(false);
    CloseScreen(true);
}

void WorldMapScreen::CloseScreen(bool triggerEvent) {
    if (!IsOpened() || config.animation.IsClosing()) return;
    config.data.foundation.onPopUpClosed.Raise();
    onWorldMapScreenClosed.Invoke();
    // The screen counts as opened until the animation ends, which is why the guard above also
    // tests IsClosing. Listeners to onScreenClosed hear of it only then, while the pop-up and map
    // signals go out at the start.
    config.animation.Close([this, triggerEvent] {
        SetOpened(false);
        if (triggerEvent) config.data.foundation.onScreenClosed.Raise();
    });
}

void WorldMapScreen::RequestLocations() {
    config.server.LocationList();
}

void WorldMapScreen::LoadLocations() {
    const std::size_t count = config.data.worldmap.locationsListScriptable.locations.size();
    // Frames are added but never removed. If a list of 5 is followed by one of 3, the frames at 3
    // and 4 are switched off below and wait for a longer list.
    while (framesList.size() < count) {
        auto& frame = BuildLocationFrame(config.scroll.Content(), config.data, config.loader);
        frame.onClicked.Add(*this, &WorldMapScreen::LocationClicked);
        framesList.push_back(&frame);
    }

    // The old index may point at another location in the new list; it stays empty if no frame is
    // the selected one.
    selectedIndex.reset();
    for (std::size_t i = 0; i < framesList.size(); ++i) {
        WorldMap_Location_Frame& frame = *framesList[i];
        frame.Object().SetActive(i < count);
        if (i >= count) continue;
        frame.SetFrame(i);
        if (frame.Status() == LocationStatusEnum::Unlocked_Selected) selectedIndex = i;
    }
    ScrollToPlayer();
}

void WorldMapScreen::OnAvatarChanged() {
    if (selectedIndex) framesList[*selectedIndex]->OnAvatarChanged();
}

// The player's location comes to the top, so that those still to be reached are in view.
void WorldMapScreen::ScrollToPlayer() {
    if (!selectedIndex || !config.animation.IsShown()) return;
    // Frames may just have been added or switched off, so the layout must be current before the
    // visible share is read.
    GetEngine().ui.LayOut();
    const std::size_t count = config.data.worldmap.locationsListScriptable.locations.size();
    const float hiddenShare = 1 - config.scroll.VisibleShare().y;
    const float shareAbove = static_cast<float>(*selectedIndex) / static_cast<float>(count);
    // Position 1 is the top and 0 the end. With 10 locations, 40% of the content visible and index
    // 3 selected, 0.3 lies above and 0.6 is hidden, giving 1 - 0.3 / 0.6 = 0.5. At index 7, 0.7
    // exceeds 0.6, so the list goes to its end. If everything fits, hiddenShare is 0 and this test
    // also prevents a division by zero.
    const bool atEnd = *selectedIndex + 2 >= count || shareAbove >= hiddenShare;
    config.scroll.SetNormalizedPosition({0, atEnd ? 0 : 1 - shareAbove / hiddenShare});
    // Momentum from an earlier drag would carry the list away from the new position.
    config.scroll.StopMovement();
}

void WorldMapScreen::LocationClicked(const std::string& location, LocationStatusEnum status) {
    using enum DictionaryKeys;
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    SimpleDialogData& dialog = config.data.foundation.simpleDialogData;
    switch (status) {
        case LocationStatusEnum::Unlocked_Selected:
            // When the map opened by itself at startup, choosing the place where the player
            // already is means staying there.
            if (config.data.startup.shouldOpenWorldAtStart.Value) CloseScreen();
            return;
        case LocationStatusEnum::Unlocked_Unselected: return OfferToJoin(location);
        case LocationStatusEnum::Locked:
            return dialog.SetOkDialog(
                language.GetTranslation(worldmap_simpledialog_notEnoughstars_title),
                language.Format(worldmap_simpledialog_notEnoughstars_content,
                                language.GetTranslation(location)),
                {}, SimpleDialog_OK);
        case LocationStatusEnum::Dated_ComingSoon:
        case LocationStatusEnum::ComingSoon:
            return dialog.SetOkDialog(worldmap_simpledialog_comingsoon_title,
                                      worldmap_simpledialog_comingsoon_content, {},
                                      SimpleDialog_OK);
    }
}

void WorldMapScreen::OfferToJoin(const std::string& location) {
    using enum DictionaryKeys;
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    config.data.foundation.simpleDialogData.SetOptionsDialog(
        language.GetTranslation(worldmap_simpledialog_joinLocation_title),
        language.Format(worldmap_simpledialog_joinLocation_content,
                        language.GetTranslation(config.data.worldmap.playerLocationName.Value),
                        language.GetTranslation(location)),
        [self = Handle(this), location] {
            // The answer can come after the screen is gone, so the handle is tested first; the
            // name is captured as a copy because the reference may not last that long.
            if (self) self->SwitchToLocation(location);
        },
        SimpleDialog_YES, SimpleDialog_NO);
}

void WorldMapScreen::SwitchToLocation(const std::string& location) {
    // Belize needs no download, so the journey starts at once.
    if (location == WireName(Locations::Belize)) {
        // A download that is still running no longer leads anywhere.
        locationToLoad.clear();
        return Travel(location);
    }
    // The key limits the analytics event to the first time this device chooses the location. It is
    // set on choosing, not on arrival.
    if (const std::string key = "location_joined:" + location; !Prefs().HasKey(key)) {
        Prefs().SetInt(key, 1);
        AnalyticsManager::JoinedLoction(location);
    }
    // First, since it cancels the download before.
    config.downloader.DownloadAllAssetBundles(location, true);
    locationToLoad = location;
    imWaitingTheDownloadOfALocation = true;
}

void WorldMapScreen::ShowProgressBarInDownloadingLocation() {
    // The flag is spent on the first event, so downloads begun by other screens show no bar here.
    if (!std::exchange(imWaitingTheDownloadOfALocation, false)) return;
    if (auto* frame = FrameOf(locationToLoad)) frame->ShowProgressBar();
}

void WorldMapScreen::CancelLocationBundleDownload() {
    // Emptying the name also means that a late finish event finds nowhere to travel.
    if (auto* frame = FrameOf(std::exchange(locationToLoad, {}))) frame->CancelDownload();
}

void WorldMapScreen::LocationBundleHasFinishedDownloading() {
    imWaitingTheDownloadOfALocation = false;
    // Other screens download locations too; only the map's own download is a journey.
    const std::string location = std::exchange(locationToLoad, {});
    if (!location.empty() && config.animation.IsShown()) Travel(location);
}

void WorldMapScreen::Travel(const std::string& location) {
    config.server.LocationSelect(location);
    config.data.worldmap.onStartedSwitchingLocation.Raise();
}

WorldMap_Location_Frame* WorldMapScreen::FrameOf(const std::string& location) const {
    // Gives null if no frame carries the name, as when nothing is being loaded; callers test for
    // it.
    const auto frame = std::ranges::find(framesList, location, &WorldMap_Location_Frame::Location);
    return frame == framesList.end() ? nullptr : *frame;
}

}  // namespace brinvale
