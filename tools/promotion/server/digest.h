#pragma once

#include <string>
#include <string_view>

namespace promotion_server {

// Lower-case hexadecimal digits. Each throws std::runtime_error when the digest cannot be computed.

std::string Sha1Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

} // namespace promotion_server
