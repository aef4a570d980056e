/*
 * Finds the content file that an argument names and loads scenes or templates into an Assembly.
 * Find accepts an engine path or a .yaml path and gives the same ContentFile for both.
 * LoadForEditing is the shared way in: the session uses it on the loaded file, and CheckLoads uses
 * it on new text in an assembly that is then thrown away.
 */
#include "scenetool/content_file.h"

#include <fmt/format.h>

using namespace engine;
namespace fs = std::filesystem;

namespace scenetool {

ContentFile ContentFile::Find(std::string_view argument) {
    ContentFile found;
    std::string_view path = argument;
    if (argument.ends_with(".yaml")) {
        const fs::path file = fs::weakly_canonical(fs::path(argument));
        const std::optional<fs::path> folder = FolderOf(file);
        if (!folder)
            throw std::invalid_argument(
                fmt::format("\"{}\" is not in the scenes or templates of a content folder", argument));
        // For "templates/Bus/car1.yaml" in a content folder this is "templates/Bus/car1": its
        // first part gives the kind, and the rest, "Bus/car1", is the engine's path.
        const fs::path relative = fs::relative(file, *folder).replace_extension();
        found.isScene = *relative.begin() == "scenes";
        found.path = relative.lexically_relative(*relative.begin()).generic_string();
        found.file = file;
        return found;
    }

    if (argument.starts_with("scenes/"))
        found.isScene = true, path.remove_prefix(7);
    else if (argument.starts_with("templates/"))
        path.remove_prefix(10);
    else
        throw std::invalid_argument(fmt::format("\"{}\" is no scenes/NAME, templates/PATH or .yaml file", argument));

    found.path = path;
    found.file = Resources::FindFile(found.isScene ? SceneFile::kind : Template::kind, path);
    if (found.file.empty())
        throw std::invalid_argument(fmt::format("there is no {}", argument));
    return found;
}

std::optional<fs::path> ContentFile::FolderOf(const fs::path& yamlFile) {
    // Climbs from the file, so the innermost matching folder decides. The condition ends the climb
    // at the root, whose parent is itself.
    for (fs::path folder = yamlFile.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (folder.filename() == "scenes" || folder.filename() == "templates")
            return folder.parent_path();
    return std::nullopt;
}

// A scene is read from root alone and a template from source alone, which must then not be null.
void LoadForEditing(Assembly& assembly, const Node& root, bool isScene, const Template* source) {
    if (isScene) {
        if (!root.IsList())
            root.Fail("a scene is a list of objects");
        for (const Node& entry : root.Items())
            assembly.AddSceneEntry(entry);
    } else {
        assembly.AddInstance(*source);
    }
    assembly.SetFields();
    assembly.Edit();
}

void CheckLoads(const ContentFile& file, std::string_view text) {
    Assembly assembly;
    const Node root = Node::Parse(text, file.file.string());
    Template source;
    source.path = file.path;
    source.root = root;
    LoadForEditing(assembly, root, file.isScene, &source);
}

} // namespace scenetool
