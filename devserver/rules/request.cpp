/*
 * Turns a JSON message or a URL-encoded form into one flat map from name to text, which the typed
 * readers then draw on. FromMessage and FromForm check only size and syntax; Text, Int and Entries
 * refuse a missing or malformed parameter when it is read, by throwing Refusal through Require. A
 * parameter that is present but never read is therefore not checked for its meaning.
 */
#include "rules/request.h"

#include "rules/game_server.h"
#include "rules/text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace brinvale::devserver {
namespace {

constexpr const char* malformed = "malformed_request";

/// Nested no deeper than that, so that writing it out again cannot exhaust the stack.
bool IsShallow(const nlohmann::json& value, int depth) {
    if (!value.is_structured()) return true;
    // An array or object met with no depth left fails, even an empty one. From a depth of 2,
    // [{"a":1}] passes and [{"a":[1]}] does not.
    if (depth == 0) return false;
    return std::all_of(value.begin(), value.end(),
                       [&](const auto& item) { return IsShallow(item, depth - 1); });
}

std::string DecodeFormText(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const auto byte = ParseNumber<unsigned char>(text.substr(i + 1, 2), 16);
        // The length check refuses an escape that is cut off: for "%4" at the end, substr gives
        // just "4", which would parse as a number.
        Require(byte && i + 2 < text.size(), malformed);
        decoded += static_cast<char>(*byte);
        i += 2;
    }
    return decoded;
}

std::string EncodeFormText(std::string_view text) {
    std::string encoded;
    // Even letters are escaped, so a "&" or "=" inside a value cannot be taken for a separator
    // when the form is read back.
    for (const unsigned char byte : text) encoded += fmt::format("%{:02X}", byte);
    return encoded;
}

}  // namespace

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    for (const auto& [key, value] : fields) {
        form += EncodeFormText(key) + "=" + EncodeFormText(value) + "&";
    }
    return form;
}

Request Request::FromMessage(std::string_view json) {
    Require(json.size() <= maxRequestBytes, malformed);
    // Without exceptions, bad JSON gives a discarded value, which is no object and is refused
    // next.
    const auto message = nlohmann::json::parse(json, nullptr, false);
    Require(message.is_object(), malformed);

    // Parameters are texts; null is how the client writes an absent one. A list, as of the fish
    // for sale, is kept as its JSON text.
    Request request;
    for (const auto& [key, value] : message.items()) {
        if (value.is_string()) request.fields[key] = value.get<std::string>();
        // Numbers, booleans, objects and lists nested too deeply are left out and count as absent:
        // Text refuses them and TextOr gives its fallback.
        if (value.is_array() && IsShallow(value, 2)) request.fields[key] = value.dump();
    }
    return request;
}

Request Request::FromForm(std::string_view form) {
    Require(form.size() <= maxRequestBytes, malformed);
    Request request;
    for (const std::string& field : Pieces(form, '&')) {
        const size_t equals = field.find('=');
        Require(equals != std::string::npos, malformed);
        request.fields[DecodeFormText(field.substr(0, equals))] =
            DecodeFormText(field.substr(equals + 1));
    }
    return request;
}

const std::string& Request::Text(const std::string& key) const {
    Require(Has(key), malformed);
    return fields.at(key);
}

std::string Request::TextOr(const std::string& key, const std::string& fallback) const {
    return Has(key) ? Text(key) : fallback;
}

template <std::integral Number>
Number Request::Int(const std::string& key, std::type_identity_t<Number> min,
                    std::type_identity_t<Number> max) const {
    const auto number = ParseNumber<Number>(Text(key));
    Require(number && *number >= min && *number <= max, malformed);
    return *number;
}

// The template's body is in this source file, so another number type needs its own line here
// before other sources can link to it.
template int Request::Int<int>(const std::string&, int, int) const;
template int64_t Request::Int<int64_t>(const std::string&, int64_t, int64_t) const;

std::vector<Request> Request::Entries(const std::string& key) const {
    const auto list = nlohmann::json::parse(Text(key), nullptr, false);
    Require(list.is_array(), malformed);
    std::vector<Request> entries;
    for (const auto& entry : list) {
        Require(entry.is_object(), malformed);
        // The reference holds only until the next emplace_back, which may move the entries.
        Request& fields = entries.emplace_back();
        for (const auto& [name, value] : entry.items()) {
            if (value.is_string()) fields.fields[name] = value.get<std::string>();
            // As it is written, so that one with a fraction or beyond the range is refused.
            if (value.is_number()) fields.fields[name] = value.dump();
        }
    }
    return entries;
}

}  // namespace brinvale::devserver
