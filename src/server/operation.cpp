/*
 * Writes an operation out for the two transports, as a JSON text frame or as the path of a form.
 */
#include "server/operation.h"

#include <fmt/format.h>

#include "server/message.h"

namespace brinvale {

Parameter Parameter::UnlessEmpty(std::string_view key, std::string_view text) {
    Parameter parameter(key, text);
    if (text.empty()) parameter.value.reset();
    return parameter;
}

std::string Operation::BuildRequest() const {
    std::string frame = R"({"request":)" + JsonQuoted(name);
    for (const auto& [key, value] : keys) {
        // Skips a key without a value, but still sends one whose value is empty text.
        if (value) frame += fmt::format(",{}:{}", JsonQuoted(key), JsonQuoted(*value));
    }
    if (!preparedJson.empty()) frame += "," + preparedJson;
    return frame + "}";
}

std::string Operation::Path() const {
    // A name such as "orders_2" gives "/orders", while the frame keeps the full name.
    return fmt::format("/{}", name.ends_with("_2") ? name.substr(0, name.size() - 2) : name);
}

}  // namespace brinvale
