#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brinvale {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// Present for a form post, absent for a GET.
    std::optional<FormFields> form;
    std::size_t maxBytes = 64 << 20;
};

/// What a request was doing when its time ran out.
enum class HttpTimeOut { None, Connecting, Waiting };

/// A request under way, to be polled. Dropping it cancels the request.
struct HttpTransfer {
    virtual ~HttpTransfer() = default;

    bool IsNetworkError() const { return !networkError.empty(); }
    bool Succeeded() const { return done && !IsNetworkError() && status / 100 == 2; }

    bool done = false;
    /// 0 until the headers have arrived.
    int status = 0;
    float progress = 0;
    std::string networkError;
    /// A time-out is a network error too.
    HttpTimeOut timeOut = HttpTimeOut::None;
    std::string body;
};

/// Dropping the socket closes it; no event arrives afterwards, and a handler may drop it.
class WebSocket {
public:
    struct Events {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        /// Comes before the unclean close of a connection that failed or broke.
        std::function<void(const std::string& reason)> onError;
        std::function<void(int code, bool clean)> onClose;
    };

    virtual ~WebSocket() = default;
    virtual bool IsOpen() const = 0;
    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

/// Nothing here blocks. Transfers change and socket events arrive only inside Poll.
class Network {
public:
    virtual ~Network() = default;
    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    virtual std::unique_ptr<WebSocket> Connect(const std::string& url,
                                               WebSocket::Events events) = 0;
    virtual void Poll() = 0;
};

}  // namespace brinvale
