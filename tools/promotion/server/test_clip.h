#pragma once

#include <string>
#include <string_view>

namespace promotion_server {

struct ClipSize {
    int width;
    int height;
};

/// An MP4 file of 2 s: pictures in a flat colour made from the name, with a bar that crosses it, and a tone.
/// Throws std::runtime_error when it cannot be made.
std::string MakeTestClip(ClipSize size, std::string_view name);

} // namespace promotion_server
