#include "platform/os/os_services.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

#include <algorithm>

namespace platform {
namespace {

using namespace engine;

constexpr std::string_view allowedStarts[] = {"https:", "http:", "market:", "itms:"};

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

} // namespace

bool OsServices::OpenAddress(std::string_view address) {
    if (std::ranges::any_of(ToCharacters(address), IsControl)) {
        LogError("An address with control characters is not opened.");
        return false;
    }

    const std::string lowered = ToLower(address);
    if (std::ranges::none_of(allowedStarts, [&](std::string_view start) { return lowered.starts_with(start); })) {
        LogError("\"{}\" is not opened: it is no web or store address.", address);
        return false;
    }
    return Launch(std::string(address));
}

} // namespace platform
