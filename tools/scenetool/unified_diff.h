#pragma once

#include <string>
#include <string_view>

namespace scenetool {

/// The lines that differ between two texts, with three lines around each change, as `diff -u` prints them.
std::string UnifiedDiff(std::string_view before, std::string_view after, std::string_view fileName);

} // namespace scenetool
