#pragma once

#include <string_view>

namespace platform {

/// How the device writes numbers: its decimal and group separators.
struct NumberFormat {
    char decimal = '.';
    char group = ',';

    /// That of a language as OsServices::Language names it, such as "German".
    static NumberFormat OfLanguage(std::string_view language);
};

} // namespace platform
