/*
 * Builds the letter that carries a code, looking up its subject and message under keys made from
 * the mail's kind. Each text is sought in the mail's language, then in English, and failing both
 * the key itself is used.
 */
#include "rules/mail.h"

#include "rules/text.h"

#include <nlohmann/json.hpp>

namespace brinvale::devserver {
namespace {

/// The language file's entries, {"key", "value"} each; none when it cannot be read.
nlohmann::json Entries(const std::string& folder, const std::string& language) {
    if (!IsPlainName(language)) return nlohmann::json::array();
    const auto contents = FileContents(folder + "/" + language + ".json");
    // With exceptions off, malformed JSON gives a discarded value, which is no array and so
    // becomes the empty list.
    auto entries = contents ? nlohmann::json::parse(*contents, nullptr, false) : nlohmann::json();
    return entries.is_array() ? entries : nlohmann::json::array();
}

std::string Lookup(const nlohmann::json& entries, const std::string& key) {
    for (const auto& entry : entries) {
        if (entry.is_object() && entry.value("key", "") == key) return entry.value("value", "");
    }
    return {};
}

}  // namespace

Letter Compose(const std::string& languagesFolder, const CodeToMail& mail, int64_t now) {
    const nlohmann::json own = Entries(languagesFolder, mail.language);
    const nlohmann::json english = Entries(languagesFolder, "en");
    const auto text = [&](const std::string& key) {
        std::string found = Lookup(own, key);
        // An entry with an empty value counts as missing too.
        if (found.empty()) found = Lookup(english, key);
        return found.empty() ? key : found;
    };

    std::string message = text(mail.kind + "_message");
    const std::string placeholder = "{code}";
    if (const size_t at = message.find(placeholder); at != message.npos) {
        message.replace(at, placeholder.size(), mail.code);
    } else {
        // A message that fell back to its bare key comes here, so the code still reaches the
        // reader.
        message += "\n\n" + mail.code;
    }
    return {.to = mail.address,
            .subject = text(mail.kind + "_subject"),
            .text = message,
            .sentAt = now};
}

}  // namespace brinvale::devserver
