#pragma once

#include <string>

namespace brinvale::devserver {

struct CertificateFiles {
    std::string certificate;
    std::string key;
};

/// The folder's self-signed certificate for localhost and 127.0.0.1, made anew when it is missing,
/// damaged or out of date. Throws std::runtime_error when it cannot be written.
CertificateFiles EnsureCertificate(const std::string& folder);

}  // namespace brinvale::devserver
