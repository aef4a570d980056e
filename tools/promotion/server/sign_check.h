#pragma once

#include <string>
#include <string_view>

// The promotion server's own reading of a request's sign, written apart from the game's so that each checks the other.
namespace promotion_server {

/// The signed text: the body's bytes, the timestamp and the secret, read as UTF-16 code units, with every blank
/// (U+0020) left out and the units in ascending order, written back as UTF-8. A damaged byte reads as U+FFFD, and a
/// surrogate that no partner follows is written as U+FFFD.
std::string SortedSignText(std::string_view body, std::string_view timestamp, std::string_view secret);

/// The SHA-1 of the signed text, as 40 lower-case hexadecimal digits.
std::string ExpectedSign(std::string_view body, std::string_view timestamp, std::string_view secret);

/// Thirteen decimal digits, the milliseconds since 1970 of the years that matter.
bool IsTimestamp(std::string_view text);

} // namespace promotion_server
