/*
 * Fills a part file, closes it and renames it over the target; a failure on the way removes the
 * part file and ends in an exception.
 */
#include "platform/os/whole_files.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>

namespace platform {

void WriteWhole(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::path part = path;
    part += partEnding;
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show only here; the stream must be
    // tested after it.
    file.close();
    std::error_code failure;
    if (file)
        std::filesystem::rename(part, path, failure);
    if (!file || failure) {
        // Taken before the removal below, which may change errno.
        const std::string reason = failure ? failure.message() : std::strerror(errno);
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        throw std::runtime_error(fmt::format("{} cannot be written: {}", path.string(), reason));
    }
}

} // namespace platform
