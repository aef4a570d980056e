#pragma once

#include "engine/core/node.h"

#include <concepts>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Where the files of one kind of resource lie in a content folder, such as {"templates", ".yaml"}.
struct ResourceKind {
    std::string_view folder;
    std::string_view extension;
};

/// Something loaded by path and shared for the rest of the run. A kind of resource declares
///     static constexpr ResourceKind kind;
///     static Asset<T> Read(const std::filesystem::path& file);   // throws ContentError
/// A kind whose files hold several named parts, asked for as "path#part", declares instead
///     static std::vector<std::pair<std::string, Asset<T>>> ReadParts(const std::filesystem::path& file);
struct Resource {
    virtual ~Resource() = default;

    std::string path; // empty for one made at run time
};

template <class T>
using Asset = std::shared_ptr<T>;

/// The run's content folders. A path is looked for in each in turn.
class Resources {
public:
    static void SetFolders(std::vector<std::filesystem::path> folders);

    /// Empty when no folder has it, or when the path tries to leave its folder.
    static std::filesystem::path FindFile(ResourceKind kind, std::string_view path);
    /// Every path of that kind, sorted.
    static std::vector<std::string> List(ResourceKind kind);

    /// None when there is no such resource, and also, with an error logged, when its file is bad.
    template <class T>
    static Asset<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadOrLog(T::kind, path, ReadFile<T>));
    }

    /// The resource that a content file names. Throws ContentError.
    template <class T>
    static Asset<T> Require(const Node& path) {
        return std::static_pointer_cast<T>(LoadOrFail(T::kind, path, ReadFile<T>));
    }

private:
    using Parts = std::vector<std::pair<std::string, Asset<Resource>>>;
    using Reader = Parts (*)(const std::filesystem::path&);

    template <class T>
    static Parts ReadFile(const std::filesystem::path& file) {
        if constexpr (requires { T::ReadParts(file); }) {
            const auto parts = T::ReadParts(file);
            return {parts.begin(), parts.end()};
        } else {
            return {{"", T::Read(file)}};
        }
    }

    static Asset<Resource> LoadOrLog(ResourceKind kind, std::string_view path, Reader read);
    static Asset<Resource> LoadOrFail(ResourceKind kind, const Node& path, Reader read);
    static const Parts* PartsOf(ResourceKind kind, std::string_view path, Reader read);
};

/// A YAML file of content/data.
struct DataFile : Resource {
    static constexpr ResourceKind kind{"data", ".yaml"};
    static Asset<DataFile> Read(const std::filesystem::path& file);
    /// As Resources::Load, for a file that must be there: its absence is logged as an error too.
    static Asset<DataFile> LoadExpected(std::string_view path);

    Node root;
};

/// The file data/project.yaml. Throws ContentError.
const Node& ProjectSettings();

/// A field that holds a resource is written as its path, or as `none`.
template <std::derived_from<Resource> T>
void ReadValue(const Node& node, Asset<T>& asset) {
    asset = node.Text() == "none" ? nullptr : Resources::Require<T>(node);
}

template <std::derived_from<Resource> T>
Node WriteValue(const Asset<T>& asset) {
    return Node::Scalar(asset && !asset->path.empty() ? asset->path : "none");
}

} // namespace engine
