#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brinvale::devserver {

/// A code that an operation has drawn, to be mailed once its work is kept.
struct CodeToMail {
    std::string address;
    /// "account_secure" or "account_recover": the texts' keys begin so.
    std::string kind;
    std::string code;
    std::string language;
};

struct Letter {
    std::string to;
    std::string subject;
    std::string text;
    /// Seconds since 1970, UTC.
    int64_t sentAt = 0;
};

/// Where the server's mail goes. It must not throw.
using Postbox = std::function<void(const Letter&)>;

/// The texts of `kind`_subject and `kind`_message in the language of the files in the folder,
/// else in English.
Letter Compose(const std::string& languagesFolder, const CodeToMail& mail, int64_t now);

}  // namespace brinvale::devserver
