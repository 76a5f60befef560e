#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace brinvale::devserver {

/// Ends an operation with this error word, and undoes all that it did.
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Require(bool condition, const char* errorWord) {
    if (!condition) throw Refusal(errorWord);
}

/// The parameters of one operation. Whatever is missing or malformed is refused.
class Request {
public:
    static Request FromMessage(std::string_view json);
    static Request FromForm(std::string_view form);

    bool Has(const std::string& key) const { return fields.contains(key); }
    const std::string& Text(const std::string& key) const;
    std::string TextOr(const std::string& key, const std::string& fallback) const;
    /// Every whole number of a request is read here: one that lies outside the range, however
    /// long its text, is malformed rather than narrowed.
    template <std::integral Number = int>
    Number Int(const std::string& key, std::type_identity_t<Number> min,
               std::type_identity_t<Number> max) const;
    bool Flag(const std::string& key) const { return Int(key, 0, 1) == 1; }
    /// A list of objects, as of the fish for sale: each entry's texts and whole numbers, read as
    /// the request's own are.
    std::vector<Request> Entries(const std::string& key) const;

private:
    std::map<std::string, std::string> fields;
};

}  // namespace brinvale::devserver
