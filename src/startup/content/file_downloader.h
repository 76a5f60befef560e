#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace brinvale {

class ServerConnectionManager;
struct ShopData;

/// The gateway's two small downloads; it shares the gateway's object and its fate. Neither is
/// cached, and a failure opens a dialog that restarts the game.
class FileDownloader : public Component {
public:
    using DownloadLanguageCallback = std::function<void(std::string_view jsonString)>;

    struct Config {
        ServerConnectionManager& gateway;
        ShopData& shop;
    };
    explicit FileDownloader(Config config) : config(config) {}

    void DownloadLanguageDefintion(const std::string& language_id,
                                   DownloadLanguageCallback callback);
    /// The picture of the scheduled offer with that pack id.
    void DownloadIcon(std::string_view id);

private:
    Routine FetchLanguage(std::string url, DownloadLanguageCallback callback);
    Routine FetchIcon(std::string url);

    Config config;
};

}  // namespace brinvale
