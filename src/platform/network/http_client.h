#pragma once

#include "engine/device/network.h"
#include "platform/network/network_settings.h"

namespace brinvale {

/// Runs HTTP requests on a thread, and shows their state to the main thread in Poll.
class HttpClient {
public:
    explicit HttpClient(NetworkSettings settings);
    ~HttpClient();

    std::unique_ptr<HttpTransfer> Send(HttpRequest request);
    void Poll();

private:
    class Transfer;
    class Worker;

    NetworkSettings settings;
    std::unique_ptr<Worker> worker;
    std::vector<Transfer*> unfinished;
};

}  // namespace brinvale
