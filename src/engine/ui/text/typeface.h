#pragma once

#include "engine/core/enums.h"

namespace engine {

/// The game's one typeface in its weights, and its icons. Each is the file of that name among the baked fonts.
enum class Typeface { Medium, Bold, Heavy, Icons };
BOOST_DESCRIBE_ENUM(Typeface, Medium, Bold, Heavy, Icons)

} // namespace engine
