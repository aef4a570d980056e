/*
 * Computes digests through OpenSSL's EVP interface; both public functions share HexDigest and
 * differ only in the algorithm they pass to it.
 */
#include "promotion/server/digest.h"

#include <array>
#include <fmt/format.h>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace promotion_server {
namespace {

std::string HexDigest(const EVP_MD* kind, std::string_view bytes) {
    // Owned by a unique_ptr, so the context is freed when a step fails and throws as well.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    // Set by the final step: 20 bytes for SHA-1 and 16 for MD5, hence 40 or 32 digits.
    unsigned int length = 0;
    if (!context || !EVP_DigestInit_ex(context.get(), kind, nullptr) ||
        !EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) ||
        !EVP_DigestFinal_ex(context.get(), digest.data(), &length))
        throw std::runtime_error("a digest cannot be computed");

    std::string hex;
    // Two digits per byte keep leading zeros, so 10 becomes "0a".
    for (unsigned int at = 0; at < length; ++at)
        hex += fmt::format("{:02x}", digest[at]);
    return hex;
}

} // namespace

std::string Sha1Hex(std::string_view bytes) {
    return HexDigest(EVP_sha1(), bytes);
}

std::string Md5Hex(std::string_view bytes) {
    return HexDigest(EVP_md5(), bytes);
}

} // namespace promotion_server
