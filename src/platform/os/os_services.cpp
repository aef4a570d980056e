/*
 * Checks what is to be opened outside the game before the platform's Launch receives it. Web,
 * store and mail addresses share OpenChecked, which compares them with a list of allowed starts;
 * folders are tested on disk and turned into an encoded address instead. A refusal logs an error
 * and gives false; otherwise the answer is Launch's.
 */
#include "platform/os/os_services.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

#include <algorithm>

namespace platform {
namespace {

using namespace engine;

// These must stay in lower case, because OpenChecked compares them with the lowered address.
constexpr std::string_view webAndStoreStarts[] = {"https:", "http:", "market:", "itms:"};
constexpr std::string_view mailStarts[] = {"mailto:"};

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

// The characters that an address never needs to encode.
bool IsUnreserved(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

} // namespace

bool OsServices::OpenAddress(std::string_view address) {
    return OpenChecked(address, webAndStoreStarts, "web or store address");
}

bool OsServices::OpenMailAddress(std::string_view address) {
    return OpenChecked(address, mailStarts, "mail address");
}

bool OsServices::OpenFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error code is_directory does not throw, and a path that cannot be examined counts as
    // no folder.
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        LogError("\"{}\" is not opened: it is no folder.", folder.string());
        return false;
    }
    return Launch(FolderAddress(std::filesystem::absolute(folder, error)));
}

std::string OsServices::FolderAddress(const std::filesystem::path& folder) {
    std::string address = "file://";
    // Goes byte by byte, so a UTF-8 "é" becomes "%C3%A9". The cast to unsigned char below keeps
    // bytes from 0x80 up from being formatted as negative numbers where char is signed.
    for (const char byte : folder.generic_string()) {
        if (IsUnreserved(byte) || byte == '/')
            address += byte;
        else
            address += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return address;
}

bool OsServices::OpenChecked(std::string_view address, std::span<const std::string_view> allowedStarts,
                             std::string_view kind) {
    // This comes before the other test because that one logs the address, and control characters
    // must not reach the log.
    if (std::ranges::any_of(ToCharacters(address), IsControl)) {
        LogError("An address with control characters is not opened.");
        return false;
    }

    // Only this copy is lowered, so "HTTPS:" passes too; Launch gets the address as it was given,
    // since the rest of it may depend on letter case.
    const std::string lowered = ToLower(address);
    if (std::ranges::none_of(allowedStarts, [&](std::string_view start) { return lowered.starts_with(start); })) {
        LogError("\"{}\" is not opened: it is no {}.", address, kind);
        return false;
    }
    return Launch(std::string(address));
}

} // namespace platform
