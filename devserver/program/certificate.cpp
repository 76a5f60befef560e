/*
 * Gives the server a certificate and private key, kept as two PEM files in one folder.
 * EnsureCertificate derives both paths and keeps the pair if IsUsable accepts it. Otherwise Create
 * writes a new key and certificate over it, with FillAndSign supplying the contents. Failures
 * travel up as false, and only EnsureCertificate turns them into an exception.
 */
#include "certificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace brinvale::devserver {
namespace {

// The release function is part of the type, so an Owned needs no deleter argument; a null result
// from OpenSSL is held as an empty pointer and never released.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;
using File = Owned<BIO, BIO_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;

// A long, as X509_gmtime_adj takes its offset in seconds: 825 days are 71,280,000.
constexpr long day = 24 * 60 * 60;

// Both files must parse, the key must belong to the certificate, and the expiry must lie ahead.
// The comparison gives 0 for a time it cannot read, so that is refused too.
bool IsUsable(const CertificateFiles& files) {
    const File certificateFile(BIO_new_file(files.certificate.c_str(), "r"));
    const File keyFile(BIO_new_file(files.key.c_str(), "r"));
    if (!certificateFile || !keyFile) return false;

    const Certificate certificate(PEM_read_bio_X509(certificateFile.get(), {}, {}, {}));
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), {}, {}, {}));
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

bool AddExtension(X509* certificate, int kind, const char* value) {
    // X509_add_ext stores a copy, so this one is still freed here.
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value));
    return extension && X509_add_ext(certificate, extension.get(), -1);
}

/// It is no authority, so trusting it vouches for this machine's loopback address alone.
bool FillAndSign(X509* certificate, EVP_PKEY* key) {
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Brinvale development server");
    // The order matters: the issuer is copied from the finished subject, which makes the
    // certificate self-signed, and the signature comes last because it covers every field set
    // before it.
    return X509_set_version(certificate, X509_VERSION_3) &&
           ASN1_INTEGER_set(X509_get_serialNumber(certificate), time(nullptr)) &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -day) &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), 825 * day) &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
           X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
           AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
           AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
           X509_sign(certificate, key, EVP_sha256()) > 0;
}

// Opening for writing empties both files at once, so a failure further on leaves a pair that
// IsUsable refuses on the next start.
bool Create(const CertificateFiles& files) {
    const Key key(EVP_EC_gen("P-256"));
    const Certificate certificate(X509_new());
    const File certificateFile(BIO_new_file(files.certificate.c_str(), "w"));
    const File keyFile(BIO_new_file(files.key.c_str(), "w"));
    return key && certificate && certificateFile && keyFile &&
           FillAndSign(certificate.get(), key.get()) &&
           PEM_write_bio_PrivateKey(keyFile.get(), key.get(), {}, {}, 0, {}, {}) &&
           PEM_write_bio_X509(certificateFile.get(), certificate.get());
}

}  // namespace

CertificateFiles EnsureCertificate(const std::string& folder) {
    const CertificateFiles files{folder + "/certificate.pem", folder + "/key.pem"};
    if (!IsUsable(files) && !Create(files)) {
        throw std::runtime_error("cannot make a certificate in " + folder);
    }
    return files;
}

}  // namespace brinvale::devserver
