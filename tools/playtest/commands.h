#pragma once

#include "playtest/arguments.h"

namespace playtest {

class Playthrough;

/// Runs a command with the rest of its line. Fails as the command does, and for one that is unknown.
void RunCommand(Playthrough& play, const std::string& name, Arguments& arguments);

/// Writes one result to standard output, at once.
void PrintResult(std::string_view line);

} // namespace playtest
