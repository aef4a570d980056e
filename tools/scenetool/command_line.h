#pragma once

#include "engine/core/maths.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace scenetool {

/// One step of the command line, run in its order.
struct Step {
    enum class Kind { On, Add, Run, Call, Print };
    Kind kind;
    std::vector<std::string> arguments;
};

struct Options {
    std::string file;
    engine::Vec2 size{1280, 720};
    std::vector<Step> steps;
    bool write = false;
    bool help = false;
};

extern const char* const usage;

/// Throws std::invalid_argument with a message for the user.
Options ReadCommandLine(std::span<const std::string_view> arguments);

} // namespace scenetool
