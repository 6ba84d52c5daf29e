#include "support/host/Certificate.h"

#include "platform/core/Releaser.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace wok::test {

void makeCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile) {
    constexpr long kDaySeconds = 24L * 3600;
    const std::unique_ptr<EVP_PKEY, Releaser<EVP_PKEY_free>> key(EVP_EC_gen("P-256"));
    const std::unique_ptr<X509, Releaser<X509_free>> owned(X509_new());
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 7 * kDaySeconds);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    const std::unique_ptr<X509_EXTENSION, Releaser<X509_EXTENSION_free>> addresses(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
    X509_add_ext(certificate, addresses.get(), -1);

    using File = std::unique_ptr<BIO, Releaser<BIO_free>>;
    const File certificateOut(BIO_new_file(certificateFile.c_str(), "w"));
    const File keyOut(BIO_new_file(keyFile.c_str(), "w"));
    if (!certificateOut || !keyOut || !X509_sign(certificate, key.get(), EVP_sha256()) ||
        !PEM_write_bio_X509(certificateOut.get(), certificate) ||
        !PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
        throw std::runtime_error("cannot make a certificate");
    }
}

} // namespace wok::test
