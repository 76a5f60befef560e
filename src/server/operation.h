#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brinvale {

class Message;
struct GameData;

/// Takes a whole reply. It reads before it writes, so that a `BadMessage` leaves all as it was.
using ServerResponseSetter = std::function<void(GameData&, const Message&)>;
/// Takes the word of a server error, which may be empty.
using ServerErrorChecker = std::function<void(const std::string&)>;

/// One key of a request. Every value travels as text: numbers in decimal, flags as "1" or "0".
struct Parameter {
    Parameter(std::string_view key, std::string_view text) : key(key), value(text) {}
    Parameter(std::string_view key, std::integral auto number)
        : key(key), value(std::to_string(+number)) {}

    /// Leaves the key out of the request when there is nothing to say.
    static Parameter UnlessEmpty(std::string_view key, std::string_view text);

    std::string key;
    std::optional<std::string> value;
};

using Parameters = std::vector<Parameter>;

/// A request to the game server, described once for both transports.
struct Operation {
    /// The text frame: one JSON object, `request` first.
    std::string BuildRequest() const;
    /// Where the form is posted: the name without its version ending.
    std::string Path() const;

    std::string_view name;
    Parameters keys = {};
    /// The reply does not say what it is about, so each request keeps a handler of its own and
    /// replies are handed out oldest first.
    bool paired = false;
    /// Its form is posted without credentials.
    bool anonymous = false;
    /// Over HTTP the reply is a bare array, which belongs under this key.
    const char* listKey = nullptr;
    /// An error word that is the handler's business, not a server error.
    std::string_view ownError = {};
    /// Further members of the frame that are not text, as JSON.
    std::string preparedJson = {};
};

}  // namespace brinvale
