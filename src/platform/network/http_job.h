#pragma once

#include "engine/device/network.h"
#include "platform/network/network_settings.h"

#include <curl/curl.h>

#include <atomic>

namespace brinvale {

/// One HTTP request as libcurl runs it. The network thread owns it until `done` is set; before
/// that, the main thread touches the atomics alone.
class HttpJob {
public:
    HttpJob(HttpRequest request, const NetworkSettings& settings);

    CURL* Easy() const { return easy.get(); }
    bool IsIdleTooLong() const;
    void Finish(CURLcode result);

    std::atomic<bool> dropped = false;
    std::atomic<int> status = 0;
    std::atomic<float> progress = 0;
    std::atomic<bool> done = false;

    std::string body;
    std::string error;
    HttpTimeOut timeOut = HttpTimeOut::None;

private:
    using SteadyClock = std::chrono::steady_clock;

    static int OnConnected(void* job, char*, char*, int, int);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* job);
    static int OnProgress(void* job, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);
    void ReadStatus();

    std::size_t maxBytes;
    std::chrono::seconds idleTimeOut;
    /// Empty until there is a connection.
    std::optional<SteadyClock::time_point> lastActivity;
    curl_off_t bytesMoved = 0;
    char details[CURL_ERROR_SIZE] = {};
    std::unique_ptr<CURL, void (*)(CURL*)> easy;
};

}  // namespace brinvale
