#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Each gives the digest as lower-case hexadecimal digits, and throws std::runtime_error when it cannot be computed.

std::string Sha1Hex(std::span<const uint8_t> bytes);
std::string Sha1Hex(std::string_view text);
std::string Md5Hex(std::span<const uint8_t> bytes);

} // namespace platform
