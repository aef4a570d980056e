#pragma once

#include "engine/scene/loading/assembly.h"
#include "scenetool/change_set.h"
#include "scenetool/command_line.h"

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

/// One file loaded as the editor would: no game hook runs, and every object and value knows where it came from. The
/// steps of the command line run on it, and what they changed is written back into the file's own text.
class EditSession {
public:
    /// Throws ContentError when the text does not load.
    EditSession(ContentFile file, std::string text);

    /// Runs a step, and gives what it prints. Throws std::invalid_argument for a step that cannot run.
    std::string Apply(const Step& step);
    /// The file's text with every change written in. Throws Refusal.
    std::string Patched() const;

    engine::SceneObject& Top() const { return *top; }
    /// The values of the file's objects as they are now, without the tools that the steps added.
    Snapshot Values() const;
    engine::SceneObject& Current() const;

private:
    void On(std::string_view path);
    void Add(std::string_view yaml);
    std::string Run(std::string_view item);
    std::string Call(const std::vector<std::string>& arguments);
    std::string Print(std::string_view value) const;
    /// What the editor does after every change: each component brings what it shows up to date.
    void Step();

    engine::SceneObject& Find(std::string_view path) const;
    engine::Component& AddTool(const engine::ClassInfo& info, engine::SceneObject& object);
    std::string Results(engine::Component& component) const;
    /// The editor's script of SceneObjectPrefabReplace: swaps each result of the selector there, or else the object
    /// itself, for an instance of the template, with the old one's placement.
    void ReplaceWithPrefab();
    /// References that pointed at a swapped object read their paths again, so that they find its replacement.
    void RepointReferences();
    bool IsInFile(const engine::Node& node) const { return node.FileName() == file.file.string(); }
    /// The entry of this file that declared the object; none for one that a template brought.
    const engine::Node* DeclaredEntry(const engine::SceneObject& object) const;
    /// The path from an ancestor to the object, by the names they had at load.
    std::string PathAtLoad(const engine::SceneObject& ancestor, const engine::SceneObject& object) const;
    std::string Line(const engine::SceneObject& object) const;
    /// The first half of writing: every value, each where it was written or in the entry nearest to its object.
    std::string WriteValues(const ChangeSet& changes) const;
    /// The second half, on the text that the first gave: each moved entry goes to the end of its new parent's children.
    std::string WriteMoves(const std::string& written, const ChangeSet& changes) const;

    ContentFile file;
    std::string text;
    engine::Asset<engine::Template> source;
    engine::Asset<engine::SceneFile> scene;
    engine::Origins origins;
    engine::Assembly assembly;
    engine::SceneObject* top = nullptr;
    engine::Ref<engine::SceneObject> current;
    /// An object that ReplaceWithPrefab swapped for a new one, and the template of that one.
    struct Swap {
        const engine::Node* entry;
        engine::Ref<engine::SceneObject> replacement;
        std::string templatePath;
        bool usePrefabName;
    };

    engine::Node SwappedEntry(const Swap& swap) const;

    std::vector<engine::Ref<engine::Component>> tools;
    std::vector<std::unique_ptr<engine::Assembly>> instances;
    engine::Assembly removed;
    std::vector<Swap> swaps;
    std::set<engine::EntityId> toolIds;
    Snapshot atLoad;
};

/// Loads the text as the engine would, so that a change that breaks the file is never written. Throws ContentError.
void CheckLoads(const ContentFile& file, std::string_view text);

} // namespace scenetool
