#pragma once

#include <filesystem>
#include <iosfwd>

namespace playtest {

class Playthrough;

/// Both run a script line by line. The first line that fails throws std::runtime_error with its file and number.
/// `file` names the script in messages, and is where its includes are looked up from.
void RunScript(Playthrough& play, std::istream& script, const std::filesystem::path& file, int depth = 0);
void RunScript(Playthrough& play, const std::filesystem::path& file, int depth = 0);

/// The folder of the script whose line runs now, where its lines find their files as `include` does.
std::filesystem::path ScriptFolder();

} // namespace playtest
