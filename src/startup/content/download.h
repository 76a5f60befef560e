#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/device/content.h"
#include "engine/device/device.h"
#include "startup/content/asset_bundles.h"

namespace brinvale {

struct HttpTransfer;

/// Makes a name from the server fit to stand inside one segment of an address.
std::string EncodeUrlSegment(std::string_view name);

/// Why a download failed.
struct DownloadError {
    /// Of a transfer that is done and has not succeeded.
    static DownloadError Of(const HttpTransfer& transfer);
    /// The line under the message of the no-internet dialog.
    std::string Detail() const;

    int responseCode = 0;
    std::string text;
};

/// One bundle on its way from the cache or else the server. Only a whole, readable bundle gets
/// into the cache or stays there: a cached one that cannot be read is fetched again. Dropping the
/// request cancels it.
class BundleRequest {
public:
    BundleRequest(const Device& device, std::string url);
    ~BundleRequest();

    /// Once a frame; true when the request is done.
    bool Poll();
    float Progress() const;
    /// Never for a cache hit, and for at least one poll before a download is done.
    bool IsComingFromServer() const { return comingFromServer; }
    /// The cache held the bundle, but damaged.
    bool ReplacesDamagedCopy() const { return replacesDamagedCopy; }

    /// Empty after a failure.
    BundlePtr bundle;
    DownloadError error;
    /// The server's bytes were there, but are no bundle.
    bool unreadable = false;

private:
    /// False when the bytes are no bundle.
    bool Open(CachedBytesPtr bytes);

    ContentCache& cache;
    const std::string name;
    std::unique_ptr<HttpTransfer> transfer;
    bool comingFromServer = false;
    bool replacesDamagedCopy = false;
};

}  // namespace brinvale
