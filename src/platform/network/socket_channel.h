#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace brinvale {

/// Texts on their way from one thread to another, bounded in count and size.
class MessageQueue {
public:
    /// False when the reader is too far behind.
    bool Push(std::string text);
    std::optional<std::string> Pop();

private:
    std::mutex mutex;
    std::deque<std::string> texts;
    std::size_t bytes = 0;
};

/// All that the main thread and the network thread share of one WebSocket.
struct SocketChannel {
    explicit SocketChannel(std::string url) : url(std::move(url)) {}

    const std::string url;
    MessageQueue incoming;
    MessageQueue outgoing;
    /// Asks the network thread to send what is queued and close.
    std::atomic<bool> closing = false;

    // The network thread's report. The last two are written before `ended` is set.
    std::atomic<bool> opened = false;
    std::atomic<bool> ended = false;
    /// Empty after a clean close.
    std::string error;
    int closeCode = 0;
};

}  // namespace brinvale
