/*
 * Makes throwaway certificates in memory and writes the set for one TLS mode to PEM files. The
 * constructor makes a folder, then two self-signed authorities and one server key, then a server
 * certificate for each mode, and last the files. IdentityFor picks among the certificates by a
 * mode's position in allModes, so it works only once they have all been made. The pointers that it
 * hands out stay valid as long as the TestCertificates object, whose destructor also removes the
 * folder.
 */
#include "promotion/server/test_certificates.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fmt/format.h>
#include <functional>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <random>
#include <stdexcept>
#include <system_error>

namespace promotion_server {
namespace {

constexpr long day = 24 * 60 * 60; // seconds

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

void Require(bool done, std::string_view what) {
    if (!done)
        throw std::runtime_error(fmt::format("the test certificates cannot be made: {} failed", what));
}

Key MakeKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Require(key != nullptr, "making a key");
    return key;
}

/// Valid over [now + from, now + to], in seconds.
struct Validity {
    // Starting in the past keeps a certificate valid for a client whose clock runs a little
    // behind.
    long from = -day;
    long to = day;
};

struct Signer {
    X509* certificate; // none for one that signs itself
    EVP_PKEY* key;
};

// The context tells OpenSSL whose keys to read when a value such as "hash" or "keyid" is worked
// out rather than given. X509_add_ext stores a copy, so the extension made here is still ours to
// free.
void AddExtension(X509* certificate, X509* issuer, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    Require(extension != nullptr, "describing a certificate");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

void Name(X509* certificate, const char* commonName) {
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Kerbside tests"), -1,
                               -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
}

// Returns the certificate unsigned, so that callers can add their own extensions before Sign.
Certificate MakeCertificate(EVP_PKEY* key, const char* commonName, Validity validity, Signer signer) {
    Certificate certificate(X509_new(), X509_free);
    Require(certificate != nullptr, "making a certificate");
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    // The mask keeps the serial number from being negative, whatever the width of long.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), std::random_device()() & 0x7FFFFFFF);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), validity.from);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validity.to);
    X509_set_pubkey(certificate.get(), key);
    Name(certificate.get(), commonName);
    // With no signer the certificate is its own issuer, which is why its subject name has to be
    // set before this point.
    X509* issuer = signer.certificate ? signer.certificate : certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuer));
    // The order matters: "hash" digests the public key set above, and "keyid" copies the issuer's
    // identifier, which for a self-signed certificate is the one that this line adds.
    AddExtension(certificate.get(), issuer, NID_subject_key_identifier, "hash");
    AddExtension(certificate.get(), issuer, NID_authority_key_identifier, "keyid");
    return certificate;
}

void Sign(X509* certificate, EVP_PKEY* key) {
    Require(X509_sign(certificate, key, EVP_sha256()) > 0, "signing a certificate");
}

Certificate MakeAuthority(EVP_PKEY* key, const char* commonName) {
    Certificate authority = MakeCertificate(key, commonName, {}, {nullptr, key});
    AddExtension(authority.get(), authority.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(authority.get(), authority.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    // The signature covers the extensions, so it comes after the last of them.
    Sign(authority.get(), key);
    return authority;
}

Certificate MakeServerCertificate(EVP_PKEY* key, TlsMode mode, Signer signer) {
    // The expired window runs from two days ago to one day ago, while the authority that signs it
    // is still valid, so the date alone is wrong.
    const Validity validity = mode == TlsMode::Expired ? Validity{-2 * day, -day} : Validity{};
    Certificate certificate = MakeCertificate(key, "localhost", validity, signer);
    AddExtension(certificate.get(), signer.certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate.get(), signer.certificate, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    AddExtension(certificate.get(), signer.certificate, NID_ext_key_usage, "serverAuth");
    // The common name stays "localhost" in each mode; the wrong name is in the alternative names,
    // which is where clients look for the host when a certificate has them.
    AddExtension(certificate.get(), signer.certificate, NID_subject_alt_name,
                 mode == TlsMode::WrongName ? "DNS:elsewhere.invalid" : "IP:127.0.0.1,DNS:localhost");
    Sign(certificate.get(), signer.key);
    return certificate;
}

/// Writes a file whole, or throws: a full disk shows only when the file is closed.
void WritePem(const std::filesystem::path& path, const std::function<bool(FILE*)>& write) {
    FILE* file = fopen(path.c_str(), "w");
    Require(file != nullptr, "opening " + path.string());
    const bool written = write(file);
    // Closed on its own line, not inside the check below, so that a failed write still releases
    // the file.
    const bool closed = fclose(file) == 0;
    Require(written && closed, "writing " + path.string());
}

std::filesystem::path MakeFolder() {
    // mkdtemp replaces the X characters in place, so afterwards the pattern holds the real folder
    // name.
    std::string pattern = std::filesystem::temp_directory_path() / "kerbside-promotion-XXXXXX";
    Require(mkdtemp(pattern.data()) != nullptr, "making a temporary folder");
    return pattern;
}

// A mode's index here is also its index in Keys::servers, so a mode missing from this list would
// have no certificate and IdentityFor would throw.
constexpr std::array allModes{TlsMode::Good, TlsMode::Untrusted, TlsMode::WrongName, TlsMode::Expired};

} // namespace

std::optional<TlsMode> TlsModeNamed(std::string_view word) {
    using enum TlsMode;
    for (const auto& [name, mode] :
         {std::pair{"good", Good}, {"untrusted", Untrusted}, {"wrong-name", WrongName}, {"expired", Expired}})
        if (word == name)
            return mode;
    return std::nullopt;
}

// Members are initialised in the order of declaration, so each key has to stand above the
// authority that is made from it.
struct TestCertificates::Keys {
    Key authorityKey = MakeKey();
    Certificate authority = MakeAuthority(authorityKey.get(), "Kerbside test authority");
    Key strangerKey = MakeKey();
    Certificate stranger = MakeAuthority(strangerKey.get(), "Kerbside stranger authority");
    Key serverKey = MakeKey();
    /// One for each mode, in the order of allModes.
    std::vector<Certificate> servers;

    // Only Untrusted takes the stranger. The other modes share the trusted authority, so WrongName
    // and Expired fail for their own reason and not for their signer.
    Signer SignerFor(TlsMode mode) const {
        return mode == TlsMode::Untrusted ? Signer{stranger.get(), strangerKey.get()}
                                          : Signer{authority.get(), authorityKey.get()};
    }
};

TestCertificates::TestCertificates(TlsMode mode)
    : shownMode(mode), folder(MakeFolder()), keys(std::make_unique<Keys>()) {
    for (const TlsMode each : allModes)
        keys->servers.push_back(MakeServerCertificate(keys->serverKey.get(), each, keys->SignerFor(each)));
    const Identity shown = IdentityFor(mode);

    authorityFile = folder / "authority.pem";
    serverFile = folder / "server.pem";
    keyFile = folder / "server-key.pem";
    try {
        // The same authority is written for each mode, so under Untrusted the client gets a file
        // that does not vouch for the server's chain.
        WritePem(authorityFile, [&](FILE* file) { return PEM_write_X509(file, keys->authority.get()) == 1; });
        // The server's own certificate goes first and its issuer after it, the order in which TLS
        // sends a chain.
        WritePem(serverFile, [&](FILE* file) {
            return PEM_write_X509(file, shown.certificate) == 1 && PEM_write_X509(file, shown.issuer) == 1;
        });
        WritePem(keyFile, [&](FILE* file) {
            return PEM_write_PrivateKey(file, keys->serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
        });
    } catch (const std::runtime_error&) {
        // A constructor that throws gets no destructor call, so the folder is removed here. The
        // error code keeps a failed removal from replacing the exception that is passed on.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        throw;
    }
}

// Defined here because destroying the unique_ptr needs the whole of Keys, which the header only
// declares.
TestCertificates::~TestCertificates() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

X509* TestCertificates::ServerCertificate() const {
    return IdentityFor(shownMode).certificate;
}

EVP_PKEY* TestCertificates::ServerKey() const {
    return keys->serverKey.get();
}

TestCertificates::Identity TestCertificates::IdentityFor(TlsMode mode) const {
    const size_t index = std::ranges::find(allModes, mode) - allModes.begin();
    return {keys->servers.at(index).get(), keys->SignerFor(mode).certificate, keys->serverKey.get()};
}

} // namespace promotion_server
