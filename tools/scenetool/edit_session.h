#pragma once

#include "scenetool/change_writer.h"
#include "scenetool/command_line.h"

namespace scenetool {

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
    /// The same for every file that changes: this one, and the scene files that it includes.
    std::map<std::string, std::string> PatchedFiles() const;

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

    ContentFile file;
    std::string text;
    engine::Asset<engine::Template> source;
    engine::Asset<engine::SceneFile> scene;
    engine::Origins origins;
    engine::Assembly assembly;
    engine::SceneObject* top = nullptr;
    engine::Ref<engine::SceneObject> current;
    std::vector<engine::Ref<engine::Component>> tools;
    std::vector<std::unique_ptr<engine::Assembly>> instances;
    engine::Assembly removed;
    std::vector<Swap> swaps;
    std::set<engine::EntityId> toolIds;
    Snapshot atLoad;
    std::optional<ChangeWriter> writer;
};

} // namespace scenetool
