/*
 * Downloads the language texts and the picture of the scheduled offer, each in a routine of its
 * own that waits frame by frame for its transfer. The texts go to the caller's callback, the
 * picture into ShopData followed by an event; both failures end in a dialog of the gateway.
 */
#include "startup/content/file_downloader.h"

#include "engine/core/engine.h"
#include "engine/device/network.h"
#include "engine/world/model/png_reader.h"
#include "model/shop/shop_data.h"
#include "server/server_connection_manager.h"
#include "startup/content/download.h"

namespace brinvale {

void FileDownloader::DownloadLanguageDefintion(const std::string& language_id,
                                               DownloadLanguageCallback callback) {
    Log("SERVER CONNECTION MANAGER DOWNLOADING LANGUAGE JSON: {}", language_id);
    const std::string path = fmt::format("/json/brin-vale/{}/2", EncodeUrlSegment(language_id));
    StartRoutine(
        FetchLanguage(config.gateway.Addresses().LocalisationUrl(path), std::move(callback)));
}

Routine FileDownloader::FetchLanguage(std::string url, DownloadLanguageCallback callback) {
    const ServerDialogs& dialogs = config.gateway.Dialogs();
    const auto transfer = GetEngine().device.network.Send({.url = url});
    // One count-down covers the whole transfer; unlike in StallWatch, progress does not start it
    // anew.
    config.gateway.TimeOut().StartTimeOut([&dialogs] { dialogs.ShowNativeDialogNoInternet(); });
    while (!transfer->done) co_await NextFrame();
    config.gateway.TimeOut().StopTimeOut();

    if (transfer->Succeeded()) {
        // The callback gets a view of the transfer's body, which dies with this routine, so it
        // must copy what it wants to keep.
        callback(transfer->body);
    } else {
        dialogs.ShowNativeDialogNoInternet();
    }
}

void FileDownloader::DownloadIcon(std::string_view id) {
    // Without an id nothing is sent, and neither the event nor a dialog follows.
    if (id.empty()) return;
    const std::string path = fmt::format("/assets/offer-{}.png", EncodeUrlSegment(id));
    StartRoutine(FetchIcon(config.gateway.Addresses().GameUrl(path)));
}

Routine FileDownloader::FetchIcon(std::string url) {
    const auto transfer = GetEngine().device.network.Send({.url = url});
    while (!transfer->done) co_await NextFrame();

    // Made before the outcome is known, so that a picture that arrives but cannot be read keeps
    // its status: only the text is replaced below.
    DownloadError error = DownloadError::Of(*transfer);
    if (transfer->Succeeded()) {
        try {
            ContentBudget budget;
            config.shop.packsStatus.schedulePackIcon =
                MakeSprite("offer", ReadPng(transfer->body, budget));
            // The icon is in place before the event is raised, and returning here skips the
            // failure dialog.
            co_return config.shop.onScheduledPackIconDownloaded.Raise();
        } catch (const ContentError& problem) {
            error.text = problem.what();
        }
    }
    Log("error: {}", error.text);
    config.gateway.Dialogs().NoInternetConnectionNativeErrorPopUp(error.Detail());
}

}  // namespace brinvale
