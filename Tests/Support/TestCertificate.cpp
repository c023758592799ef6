/*
 * Builds a self-signed certificate with OpenSSL and writes it, then its key, to one file; shared
 * pointers free the OpenSSL objects at the end.
 */
#include "Tests/Support/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

namespace Tamberlis {

void WriteTestCertificate(const std::filesystem::path& file) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> owner(X509_new(), X509_free);
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    // The offsets are seconds: valid from an hour ago until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("Kibo test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    const std::shared_ptr<X509_EXTENSION> address(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    // Adds a copy, so `address` still frees its own.
    X509_add_ext(certificate, address.get(), -1);
    // Signing comes last, because the signature covers the fields set above.
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::shared_ptr<BIO> output(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(output.get(), certificate);
    // No cipher is given, so the key loads without a password.
    PEM_write_bio_PrivateKey(output.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

} // namespace Tamberlis
