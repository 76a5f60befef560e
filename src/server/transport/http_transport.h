#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/device/network.h"
#include "server/operation.h"
#include "server/server_addresses.h"

namespace brinvale {

struct ConnectionData;
class ServerDialogs;

/// One form post for each operation. Nothing is retried: a failed post ends in a reload dialog.
class HttpTransport : public Component {
public:
    struct Config {
        /// Handed to every reply.
        GameData& data;
        ConnectionData& connection;
        const ServerAddresses& addresses;
        HTTPMethod httpMethod;
        const ServerDialogs& dialogs;
        ServerErrorChecker errorHandler;
    };
    explicit HttpTransport(Config config) : config(std::move(config)) {}

    void Request(const Operation& operation, const Parameters& credentials,
                 ServerResponseSetter setter);
    /// For a post whose failure opens no dialog.
    void RequestQuietly(const Operation& operation, const Parameters& credentials,
                        ServerResponseSetter setter, std::function<void()> onFailure = {});
    /// Abandons the posts under way.
    void Close() { posts.clear(); }

private:
    using Completion = std::function<void(const HttpTransfer&)>;
    struct Post {
        std::unique_ptr<HttpTransfer> transfer;
        Completion completion;
    };

    void OnUpdate() override;
    void POST(const Operation& operation, const Parameters& credentials, Completion completion);
    void Complete(const HttpTransfer& transfer, const Operation& operation,
                  const ServerResponseSetter& setter) const;
    bool CheckForReload(const HttpTransfer& transfer) const;
    void AskToReload(std::string_view reason) const;

    Config config;
    std::vector<Post> posts;
};

}  // namespace brinvale
