// Runs the edit-time scene tools on a scene or template file, and writes back only what they changed.

#include "engine/engine.h"
#include "engine/input/input.h"
#include "scenetool/edit_session.h"
#include "scenetool/unified_diff.h"
#include "scenetool/yaml_patcher.h"

#include <fmt/format.h>
#include <fstream>
#include <iostream>

using namespace engine;
using namespace scenetool;
namespace fs = std::filesystem;

namespace {

// Exit code for a Refusal or a ContentError; a std::invalid_argument gives badCommandLine instead,
// even when Edit throws it.
constexpr int refused = 1;
constexpr int badCommandLine = 2;

/// Through a file of another name, so that the old one stays whole until the new one is.
void WriteText(const fs::path& file, std::string_view text) {
    // The suffix is appended to the full path, so the temporary lies in the same folder and the
    // rename need not cross file systems.
    const fs::path temporary = fs::path(file) += ".scenetool";
    {
        // The inner scope closes the stream before the rename; binary mode keeps the line breaks
        // as the text has them.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << text;
        // Flushed by hand because the destructor would swallow a write error; the throw skips the
        // rename.
        if (!stream.flush())
            throw Refusal(fmt::format("{}:1: cannot be written", temporary.string()));
    }
    fs::rename(temporary, file);
}

// Both paths are resolved first, so `..` cannot hide where a file lies. For the folder /p/baked,
// /p/baked/a.yaml gives `a.yaml` and is inside, while /p/content/a.yaml gives `../content/a.yaml`
// and is not.
bool IsInside(const fs::path& file, const fs::path& folder) {
    const fs::path relative = fs::weakly_canonical(file).lexically_relative(fs::weakly_canonical(folder));
    return !relative.empty() && *relative.begin() != "..";
}

int Edit(const Options& options) {
    const ContentFile file = ContentFile::Find(options.file);
    if (IsInside(file.file, BAKED_DIR))
        throw Refusal(fmt::format("{}:1: the build makes this file; change its source instead", file.file.string()));

    const std::string text = ReadText(file.file);
    EditSession session(file, text);
    // Steps run in the order given. Each report is flushed at once, so it comes out ahead of the
    // error message when a later step throws.
    for (const Step& step : options.steps)
        std::cout << session.Apply(step) << std::flush;

    const std::map<std::string, std::string> patched = session.PatchedFiles();
    if (patched.empty())
        return 0;
    // The scene files that it includes are read as they were, so this checks the file itself.
    CheckLoads(file, session.Patched());

    for (const auto& [name, newText] : patched)
        if (options.write)
            WriteText(name, newText);
        else
            std::cout << UnifiedDiff(ReadText(name), newText, name);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        const std::vector<std::string_view> arguments(argv + 1, argv + argc);
        options = ReadCommandLine(arguments);
    } catch (const std::invalid_argument& error) {
        std::cerr << "scenetool: " << error.what() << "\n";
        return badCommandLine;
    }
    if (options.help) {
        std::cout << usage;
        return 0;
    }

    EngineSetup setup;
    if (options.file.ends_with(".yaml"))
        if (const std::optional<fs::path> folder = ContentFile::FolderOf(fs::weakly_canonical(options.file)))
            setup.contentFolders.push_back(*folder);
    // The edited file's own content folder, when one is found, stands before these two.
    setup.contentFolders.insert(setup.contentFolders.end(), {CONTENT_DIR, BAKED_DIR});
    // A local of main, so that it outlives the whole of Edit; a call for help has returned by now
    // without starting it.
    Engine engine(setup);
    Input::SetScreenSize(options.size);

    try {
        return Edit(options);
    } catch (const Refusal& refusal) {
        std::cerr << "scenetool: " << refusal.what() << "\nThe file is unchanged.\n";
    } catch (const ContentError& error) {
        std::cerr << "scenetool: " << error.what() << "\nThe file is unchanged.\n";
    } catch (const std::invalid_argument& error) {
        std::cerr << "scenetool: " << error.what() << "\n";
        return badCommandLine;
    }
    return refused;
}
