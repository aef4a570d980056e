/*
 * Runs a script by splitting each line into words, which either start another script or go on as a
 * command. The path overload checks the depth and opens the file, the stream overload loops over
 * the lines, and RunLine leads back to the path overload for an include. The folder in
 * runningFolder follows this nesting.
 */
#include "playtest/script.h"

#include "engine/core/text.h"
#include "playtest/commands.h"

#include <fstream>
#include <utility>

namespace playtest {
namespace {

// The outermost script has depth 0 by default, so depth 8 still runs and depth 9 fails.
constexpr int deepestInclude = 8;

std::filesystem::path runningFolder;

void RunLine(Playthrough& play, Arguments words, const std::filesystem::path& folder, int depth) {
    const std::optional<std::string> command = words.OptionalWord();
    if (command == "include") {
        const std::string file = words.Word();
        words.End();
        RunScript(play, folder / file, depth + 1);
    } else if (command) {
        RunCommand(play, *command, words);
    }
}

} // namespace

void RunScript(Playthrough& play, std::istream& script, const std::filesystem::path& file, int depth) {
    const std::filesystem::path outerFolder = std::exchange(runningFolder, file.parent_path());
    int number = 1;
    for (std::string line; std::getline(script, line); ++number) {
        try {
            RunLine(play, Arguments(line), file.parent_path(), depth);
        } catch (const std::exception& failure) {
            // Put back on this way out too, or ScriptFolder would go on naming the failed script's
            // folder.
            runningFolder = outerFolder;
            Fail("{}, line {}: {}\n    {}", file.string(), number, engine::Trim(line), failure.what());
        }
    }
    runningFolder = outerFolder;
}

std::filesystem::path ScriptFolder() {
    return runningFolder;
}

void RunScript(Playthrough& play, const std::filesystem::path& file, int depth) {
    if (depth > deepestInclude)
        Fail("{} seems to include itself", file.string());

    std::ifstream script(file);
    // Some platforms open a directory as a stream without an error, so it is ruled out by name.
    if (!script || std::filesystem::is_directory(file))
        Fail("the script {} cannot be read", file.string());
    RunScript(play, script, file, depth);
}

} // namespace playtest
