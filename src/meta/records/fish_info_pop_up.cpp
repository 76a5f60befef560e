/*
 * Shows one fish's details in two steps: PopUp clears the window and asks the server, and
 * SetFishInfo fills it from the shared currentFishInfo once the reply is in. GOTO and Top100 do
 * not act at once; they note a wish in a flag and call ClosePopUp, which carries it out from the
 * closing callback. Travel may first need a download, which LocationSelectFish starts and
 * ShowSceneDownloaderOverlay and DownloadHasFinished follow up.
 */
#include "meta/records/fish_info_pop_up.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundations/foundation_data.h"
#include "foundations/popups/ui_animations.h"
#include "foundations/text/number_formater.h"
#include "foundations/text/strings_formater.h"
#include "foundations/text/weight_units.h"
#include "model/account/account_data.h"
#include "model/meta/meta_data.h"
#include "model/startup/startup_data.h"
#include "model/worldmap/worldmap_data.h"
#include "server/operations/meta.h"
#include "startup/content/bundle_downloader.h"

namespace brinvale {
namespace {

// The one location that LocationSelectFish joins without going through the downloader.
constexpr const char* firstLocation = "belize";

}  // namespace

void PopUp_FishInfo::PopUp() {
    shouldSelectANewLocation = false;
    shouldOpenFishRecords = false;
    // The window has to be active before the request goes out, because SetFishInfo drops a reply
    // that finds it inactive.
    config.window.popUp.SetActive(true);
    config.location.locationName.Object().SetActive(false);
    config.location.locationPreview.Object().SetActive(false);
    config.window.loadingIcon.SetActive(true);
    config.records.starsNumber.SetText("");
    config.records.timesCaught.SetText("");
    config.records.yourRecord.SetText("");
    config.records.worldRecord.SetText("");
    config.records.recordHolder.SetText("");
    config.records.recordHolerAvatar.Object().SetActive(false);
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    const SOFishInfo& info = config.data.meta.currentFishInfo;
    config.window.title.SetText(StringsFormater::ToUpper(language.Format(
        DictionaryKeys::fish_info_title, language.GetTranslation("fish_" + info.fish_name))));
    config.server.FishInfo(info.fish_name);
    config.window.popUpAnimations.SetTouchBGDelegate([this] { ClosePopUp(); });
    config.window.popUpAnimations.PopUp();
}

void PopUp_FishInfo::SetFishInfo() {
    if (!config.window.popUp.IsActive()) return;
    const SOFishInfo& info = config.data.meta.currentFishInfo;
    const LanguageDictionaryDefinition& language = config.data.foundation.language;
    config.location.locationName.Object().SetActive(true);
    config.location.locationName.SetText(language.GetTranslation(info.location));
    // A missing preview leaves the image hidden, as PopUp set it, instead of showing the last
    // fish's location.
    if (SpritePtr preview = config.scene.preview("LocationPreviewSmall/" + info.location)) {
        config.location.locationPreview.SetSprite(std::move(preview));
        config.location.locationPreview.Object().SetActive(true);
    }
    config.window.loadingIcon.SetActive(false);
    // The lab's list may not have come yet; the reply's own count also tells a caught fish.
    const bool caught =
        info.times_caught > 0 || config.data.worldmap.fishLabList.HasCaught(info.fish_name);
    config.window.fish.show(info.fish_name, info.location, !caught);
    config.records.starsNumber.SetText(language.Format(
        info.stars_record == 1 ? DictionaryKeys::fish_caught_new_stars_one_star_format
                               : DictionaryKeys::fish_caught_new_stars_format,
        std::to_string(info.stars_record)));
    config.records.timesCaught.SetText(NumberFormater::Format(info.times_caught));
    // Records are held in kilograms and converted for display alone: 10 stays 10 for KG and
    // becomes about 22 for LBS.
    switch (config.data.account.playerSettings.WeightUnits) {
        case WeightUnits::KG:
            config.records.yourRecord.SetText(NumberFormater::General(info.weight_record) + " KG");
            config.records.worldRecord.SetText(NumberFormater::General(info.world_record) + " KG");
            break;
        case WeightUnits::LBS:
            config.records.yourRecord.SetText(
                NumberFormater::General(WeightUnitsConverter::KgToLbs(info.weight_record)) +
                " LBS");
            config.records.worldRecord.SetText(
                NumberFormater::General(WeightUnitsConverter::KgToLbs(info.world_record)) + " LBS");
            break;
    }
    config.records.recordHolder.SetText(info.world_record_username);
    if (SpritePtr avatar = config.scene.preview("avatars/avatar" + info.world_record_avatar)) {
        config.records.recordHolerAvatar.SetSprite(std::move(avatar));
        config.records.recordHolerAvatar.Object().SetActive(true);
    }
}

void PopUp_FishInfo::GOTO() {
    const std::string& location = config.data.meta.currentFishInfo.location;
    if (location.empty()) return;
    // Travel is needed if the player is elsewhere or in the town. Otherwise the player is already
    // at the fish's location, and closing whatever screen is open is enough.
    if (location != config.data.worldmap.playerLocationName.Value || config.scene.inTown) {
        shouldSelectANewLocation = true;
    } else if (config.scene.closeAnyScreenOpen) {
        config.scene.closeAnyScreenOpen();
    }
    ClosePopUp();
}

void PopUp_FishInfo::Top100() {
    // Has to be set before ClosePopUp, which reads the flag and clears it.
    shouldOpenFishRecords = true;
    ClosePopUp();
}

void PopUp_FishInfo::ClosePopUp() {
    if (!config.window.popUp.IsActive()) return;
    config.window.fish.toggle(false);
    // Taking and clearing the flags together keeps a wish from leaking into a later plain close.
    // The callback gets the copies, since the members are already false when it runs; if both were
    // set, travel would win.
    const bool travel = std::exchange(shouldSelectANewLocation, false);
    const bool records = std::exchange(shouldOpenFishRecords, false);
    config.window.popUpAnimations.PopOut(true, nullptr, [self = Handle(this), travel, records] {
        if (!self) return;
        if (travel) return self->LocationSelectFish();
        if (records && self->config.scene.openFishRecords) self->config.scene.openFishRecords();
    });
}

void PopUp_FishInfo::LocationSelectFish() {
    // Copied because currentFishInfo is shared and may describe another fish by the time the
    // download ends.
    locationToJoin = config.data.meta.currentFishInfo.location;
    if (locationToJoin == firstLocation) return config.scene.locationSelect(locationToJoin);
    // Both flags go up before the download starts, so that a callback made during the call is not
    // ignored.
    imWaitingForStartDownloadOfALocation = true;
    waitingForJoinLocation = true;
    config.downloader.DownloadAllAssetBundles(locationToJoin, true);
}

void PopUp_FishInfo::ShowSceneDownloaderOverlay() {
    // The exchange lets one start through per request, and ignores downloads that this pop-up did
    // not ask for.
    if (!std::exchange(imWaitingForStartDownloadOfALocation, false)) return;
    config.data.startup.onStartSceneDownloaderOverlay.Raise();
}

void PopUp_FishInfo::DownloadHasFinished() {
    if (!std::exchange(waitingForJoinLocation, false)) return;
    // Cleared here too, in case the finish comes without a start; a later, unrelated start would
    // otherwise raise the overlay.
    imWaitingForStartDownloadOfALocation = false;
    config.data.startup.onHideDownloaderOverlay.Raise();
    config.scene.locationSelect(locationToJoin);
}

}  // namespace brinvale
