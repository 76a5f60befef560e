/*
 * Brings one bundle from the device's cache or, failing that, from the server, and turns transfer
 * failures into text for the dialog. The constructor tries the cache and sends a transfer only if
 * that gives no readable bundle; Poll then carries the transfer to its end, and both open the
 * bytes through the same Open.
 */
#include "startup/content/download.h"

#include <cctype>

#include "engine/core/log.h"
#include "engine/device/content.h"
#include "engine/device/network.h"
#include "engine/world/model/bundle.h"

namespace brinvale {
namespace {

constexpr int ASSET_BUNDLE_INTERNAL_VERSION = 1;
constexpr int httpOk = 200;

}  // namespace

std::string EncodeUrlSegment(std::string_view name) {
    std::string encoded;
    // The unsigned type keeps isalnum within its allowed range. "a b.c" becomes "a%20b%2Ec".
    for (const unsigned char byte : name) {
        // Dots are encoded too, since ".." would climb out of the folder.
        if ((byte < 0x80 && std::isalnum(byte)) || byte == '_' || byte == '-') {
            encoded += static_cast<char>(byte);
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

DownloadError DownloadError::Of(const HttpTransfer& transfer) {
    return {transfer.status, transfer.IsNetworkError() ? transfer.networkError
                                                       : fmt::format("HTTP {}", transfer.status)};
}

// A missing page gives "Error 404: HTTP 404".
std::string DownloadError::Detail() const {
    return fmt::format("Error {}: {}", responseCode, text);
}

BundleRequest::BundleRequest(const Device& device, std::string url)
    : cache(device.cache), name(url.substr(url.rfind('/') + 1)) {
    if (CachedBytesPtr cached = cache.Open(name, ASSET_BUNDLE_INTERNAL_VERSION)) {
        if (Open(std::move(cached))) return;
        // A damaged copy is no reason to trouble the player: the server has a sound one.
        LogWarning("The cached copy of {}; it is discarded and fetched again", error.text);
        // Open has marked the request as failed; without this reset a good download would still
        // carry the error of the cached copy.
        unreadable = false;
        error = {};
        replacesDamagedCopy = true;
    }
    transfer = device.network.Send({.url = std::move(url)});
}

BundleRequest::~BundleRequest() = default;

bool BundleRequest::Poll() {
    if (!transfer) return true;
    // The first poll that sees the status returns false even if the transfer is already done, so a
    // caller's loop gets to see IsComingFromServer for a very small bundle too.
    if (transfer->status == httpOk && !std::exchange(comingFromServer, true)) return false;
    if (!transfer->done) return false;

    if (transfer->Succeeded()) {
        // Kept as the cache's copy where it holds the same bytes, which need not stay in memory.
        cache.Write(name, ASSET_BUNDLE_INTERNAL_VERSION, transfer->body);
        CachedBytesPtr bytes = cache.Open(name, ASSET_BUNDLE_INTERNAL_VERSION);
        // If the write failed or the copy differs, the bundle is opened from the received bytes
        // instead.
        if (!bytes || bytes->View() != transfer->body)
            bytes = std::make_shared<HeldBytes>(std::move(transfer->body));
        Open(std::move(bytes));
    } else {
        error = DownloadError::Of(*transfer);
    }
    // Only now, because Open and DownloadError::Of still read the transfer's status.
    transfer.reset();
    return true;
}

float BundleRequest::Progress() const {
    return transfer ? transfer->progress : 1;
}

bool BundleRequest::Open(CachedBytesPtr bytes) try {
    bundle = std::make_shared<const Bundle>(std::move(bytes));
    return true;
} catch (const ContentError& problem) {
    cache.Remove(name, ASSET_BUNDLE_INTERNAL_VERSION);
    unreadable = true;
    // A cached copy is opened before there is a transfer, hence the code 0.
    error = {transfer ? transfer->status : 0,
             fmt::format("{} is unreadable: {}", name, problem.what())};
    return false;
}

}  // namespace brinvale
