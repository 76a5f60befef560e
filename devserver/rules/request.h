#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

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
    int Int(const std::string& key, int min, int max) const;
    bool Flag(const std::string& key) const { return Int(key, 0, 1) == 1; }

private:
    std::map<std::string, std::string> fields;
};

}  // namespace brinvale::devserver
