/*
 * Finds content files by kind and path, reads each with the reader of its type and keeps the
 * result for the run. Load and Require both go through PartsOf, which fills the cache, and then
 * pick one part by its full path; they differ in whether a failure is logged or thrown. The
 * folders must be set before the first lookup, and what is already loaded stays when they change.
 */
#include "engine/core/resources.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/text.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

PerRun<std::vector<fs::path>> contentFolders;

std::string_view WithoutPart(std::string_view path) {
    return path.substr(0, path.find('#'));
}

template <class Parts>
Asset<Resource> PartAt(const Parts* parts, std::string_view path) {
    // Parts are matched by their full path, so a file that holds only named parts gives nothing
    // when asked for without "#part".
    if (parts)
        for (const auto& part : *parts)
            if (part.second->path == path)
                return part.second;
    return nullptr;
}

} // namespace

void Resources::SetFolders(std::vector<fs::path> folders) {
    *contentFolders = std::move(folders);
}

fs::path Resources::FindFile(ResourceKind kind, std::string_view path) {
    // A leading '/' would make the path replace the folder it is joined to. Any ".." is refused,
    // even inside a name such as "a..b".
    if (path.starts_with('/') || Contains(path, "..") || path.find('\0') != path.npos)
        return {};

    for (const fs::path& folder : *contentFolders) {
        // The extension is appended, not replaced, so "door.old" becomes "door.old.yaml".
        fs::path file = folder / kind.folder / path += kind.extension;
        if (std::error_code error; fs::is_regular_file(file, error))
            return file;
    }
    return {};
}

std::vector<std::string> Resources::List(ResourceKind kind) {
    std::set<std::string> paths;
    for (const fs::path& folder : *contentFolders) {
        // With the error code, a content folder that lacks this kind's folder gives an empty walk
        // instead of an exception.
        std::error_code error;
        for (const fs::path& file : fs::recursive_directory_iterator(folder / kind.folder, error))
            if (file.extension() == kind.extension)
                paths.insert(file.lexically_relative(folder / kind.folder).replace_extension().string());
    }
    return {paths.begin(), paths.end()};
}

Asset<Resource> Resources::LoadOrLog(ResourceKind kind, std::string_view path, Reader read) {
    try {
        return PartAt(PartsOf(kind, WithoutPart(path), read), path);
    } catch (const ContentError& error) {
        LogError("{}", error.what());
        return nullptr;
    }
}

Asset<Resource> Resources::LoadOrFail(ResourceKind kind, const Node& path, Reader read) {
    const Parts* parts = PartsOf(kind, WithoutPart(path.Text()), read);
    if (Asset<Resource> found = PartAt(parts, path.Text()))
        return found;

    // The names offered depend on what went wrong: the file's own parts when the file exists but
    // the part does not, otherwise every path of the kind.
    std::vector<std::string> known;
    if (!parts)
        known = List(kind);
    else
        for (const auto& part : *parts)
            known.push_back(part.second->path);
    path.FailUnknown(fmt::format("resource in {}/", kind.folder), path.Text(), known);
}

const Resources::Parts* Resources::PartsOf(ResourceKind kind, std::string_view path, Reader read) {
    static PerRun<std::map<std::pair<Reader, std::string>, Parts>> loaded;

    // The reader belongs to the key because it decides the type of the parts: the casts in Load
    // and Require rely on never getting a part that another type's reader made.
    const std::pair key{read, std::string(path)};
    if (const auto found = loaded->find(key); found != loaded->end())
        return &found->second;

    // A missing file is not remembered, and neither is one whose reader throws, so the next
    // request tries again.
    const fs::path file = FindFile(kind, path);
    if (file.empty())
        return nullptr;

    Parts parts = read(file);
    for (const auto& [name, resource] : parts)
        resource->path = name.empty() ? key.second : fmt::format("{}#{}", path, name);
    // A map's entries do not move when others are added, so the pointer holds until the run ends.
    return &loaded->emplace(key, std::move(parts)).first->second;
}

Asset<DataFile> DataFile::Read(const fs::path& file) {
    auto data = std::make_shared<DataFile>();
    data->root = Node::ReadFile(file);
    return data;
}

Asset<DataFile> DataFile::LoadExpected(std::string_view path) {
    // Load gives none for a missing file without a word, so the absence has to be noticed here.
    if (Resources::FindFile(kind, path).empty()) {
        LogError("There is no data file {}/{}{}", kind.folder, path, kind.extension);
        return nullptr;
    }
    return Resources::Load<DataFile>(path);
}

const Node& ProjectSettings() {
    // The reference stays good after the temporary pointer is gone, because the cache shares the
    // file.
    return Resources::Require<DataFile>(Node::Scalar("project"))->root;
}

} // namespace engine
