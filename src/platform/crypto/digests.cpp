/*
 * Computes SHA-1 and MD5 digests through one OpenSSL helper, which turns the raw bytes into
 * hexadecimal text.
 */
#include "platform/crypto/digests.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace platform {
namespace {

std::string DigestHex(const EVP_MD* kind, std::span<const uint8_t> bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // A null kind is treated like a failed computation, so callers see a single kind of error.
    if (!kind || EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, kind, nullptr) != 1)
        throw std::runtime_error("A digest could not be computed.");

    std::string hex;
    // Two digits a byte keep leading zeros: 10 becomes 0a. SHA-1's 20 bytes thus give 40 digits
    // and MD5's 16 give 32.
    for (unsigned int index = 0; index < length; ++index)
        hex += fmt::format("{:02x}", digest[index]);
    return hex;
}

} // namespace

std::string Sha1Hex(std::span<const uint8_t> bytes) {
    return DigestHex(EVP_sha1(), bytes);
}

std::string Sha1Hex(std::string_view text) {
    return Sha1Hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Md5Hex(std::span<const uint8_t> bytes) {
    return DigestHex(EVP_md5(), bytes);
}

} // namespace platform
