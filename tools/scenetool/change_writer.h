#pragma once

#include "scenetool/change_set.h"
#include "scenetool/content_file.h"

namespace scenetool {

/// The bytes of a file, as they are.
std::string ReadText(const std::filesystem::path& file);

/// An object that the editor's replace script swapped for an instance of a template.
struct Swap {
    const engine::Node* entry;
    engine::Ref<engine::SceneObject> replacement;
    std::string templatePath;
    bool usePrefabName;
};

/// Writes what changed into the text of the file that was loaded, each value where it came from, and keeps every other
/// byte of the file.
class ChangeWriter {
public:
    /// All of these must outlive the writer: they are the loaded file and what it noted at its load.
    ChangeWriter(const ContentFile& file, const std::string& text, const engine::Node& root,
                 const engine::Origins& origins, const Snapshot& atLoad, const engine::SceneObject& top);

    /// The new text of each file that changes: the file itself, or a scene file that it includes. Throws Refusal.
    std::map<std::string, std::string> Write(const ChangeSet& changes, const Snapshot& now,
                                             const std::vector<Swap>& swaps) const;

    /// The entry of this file, or of a scene file that it includes, that declared the object; none for one that a
    /// template brought.
    const engine::Node* DeclaredEntry(const engine::SceneObject& object) const;
    /// The file and line of the nearest entry of this file at or above the object.
    std::string Line(const engine::SceneObject& object) const;

private:
    /// First every value, each where it was written or in the entry nearest to its object.
    std::map<std::string, std::string> WriteValues(const ChangeSet& changes, const Snapshot& now,
                                                   const std::vector<Swap>& swaps) const;
    /// Then, on the text that the first gave, each moved entry goes to the end of its new parent's children.
    std::string WriteMoves(const std::string& written, const ChangeSet& changes) const;
    static engine::Node SwappedEntry(const Swap& swap);
    /// The path from an ancestor to the object, by the names they had at load.
    std::string PathAtLoad(const engine::SceneObject& ancestor, const engine::SceneObject& object) const;
    bool IsInFile(const engine::Node& node) const { return node.FileName() == file.file.string(); }
    /// In the file, or in a scene file that it includes.
    bool IsEditable(const engine::Node& node) const;

    const ContentFile& file;
    const std::string& text;
    const engine::Node& root;
    const engine::Origins& origins;
    const Snapshot& atLoad;
    const engine::SceneObject* top;
};

} // namespace scenetool
