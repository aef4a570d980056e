#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace promotion_server {

/// Which certificate the server shows.
enum class TlsMode {
    /// Signed by the authority that the client is given, for 127.0.0.1 and localhost.
    Good,
    /// Signed by an authority that the client is not given.
    Untrusted,
    /// For another host.
    WrongName,
    /// Expired a day ago.
    Expired,
};

/// "good", "untrusted", "wrong-name" or "expired"; none for another word.
std::optional<TlsMode> TlsModeNamed(std::string_view word);

/// A certificate authority of its own and the server's certificate, made anew, and written as PEM files into a
/// temporary folder that goes with them.
class TestCertificates {
public:
    /// Throws std::runtime_error when they cannot be made or written.
    explicit TestCertificates(TlsMode mode);
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    /// The authority that the client is to trust.
    const std::filesystem::path& AuthorityFile() const { return authorityFile; }
    const std::filesystem::path& ServerFile() const { return serverFile; }
    const std::filesystem::path& KeyFile() const { return keyFile; }
    /// Owned by this.
    X509* ServerCertificate() const;
    EVP_PKEY* ServerKey() const;

    /// What a server shows for a mode: its certificate, the authority that signed it, and its key; owned by this. Every
    /// mode's is made at once, by the same authorities, so that a server can change its certificate as it runs.
    struct Identity {
        X509* certificate;
        X509* issuer;
        EVP_PKEY* key;
    };
    Identity IdentityFor(TlsMode mode) const;

private:
    struct Keys;

    TlsMode shownMode;
    std::filesystem::path folder;
    std::filesystem::path authorityFile;
    std::filesystem::path serverFile;
    std::filesystem::path keyFile;
    std::unique_ptr<Keys> keys;
};

} // namespace promotion_server
