#pragma once

#include "engine/scene/loading/assembly.h"

namespace scenetool {

/// A scene or template file, as the command line names it.
struct ContentFile {
    bool isScene = false;
    /// The engine's path: "Garage", "Bus/car1".
    std::string path;
    std::filesystem::path file;

    /// Of the run's content folders. Throws std::invalid_argument.
    static ContentFile Find(std::string_view argument);
    /// The content folder that holds a .yaml file of scenes/ or templates/; none for another path.
    static std::optional<std::filesystem::path> FolderOf(const std::filesystem::path& yamlFile);
};

/// Makes the objects of a scene's list, or of the template, in the assembly, for editing. Throws ContentError.
void LoadForEditing(engine::Assembly& assembly, const engine::Node& root, bool isScene, const engine::Template* source);
/// Loads the text as the engine would, so that a change that breaks the file is never written. Throws ContentError.
void CheckLoads(const ContentFile& file, std::string_view text);

} // namespace scenetool
