/*
 * Passes texts between threads in order, under a lock, and returns at once whether full or empty.
 */
#include "platform/network/socket_channel.h"

namespace brinvale {

bool MessageQueue::Push(std::string text) {
    constexpr std::size_t mostTexts = 10'000, mostBytes = 32 << 20;
    const std::lock_guard lock(mutex);
    // A refused text changes nothing; with 9,999 queued, one more fits if the bytes allow.
    if (texts.size() >= mostTexts || bytes + text.size() > mostBytes) return false;
    bytes += text.size();
    texts.push_back(std::move(text));
    return true;
}

std::optional<std::string> MessageQueue::Pop() {
    const std::lock_guard lock(mutex);
    if (texts.empty()) return std::nullopt;
    std::string text = std::move(texts.front());
    texts.pop_front();
    bytes -= text.size();
    return text;
}

}  // namespace brinvale
