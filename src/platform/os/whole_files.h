#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace platform {

/// The ending of a file that is still being written. Such a file is never taken for the one that it will become.
inline constexpr std::string_view partEnding = ".part";

/// Writes every byte or none: the bytes go to a file beside the path, which takes the path's name only when whole, so
/// that neither a full disk nor a crash in the middle leaves a file cut short under that name. Throws
/// std::runtime_error with the system's reason, such as a full disk or a folder that may not be written.
void WriteWhole(const std::filesystem::path& path, std::span<const uint8_t> bytes);

} // namespace platform
