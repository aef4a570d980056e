#pragma once

#include <filesystem>

/// The repository, and what the build has baked from its content.
std::filesystem::path SourceFolder();
std::filesystem::path BakedFolder();

/// A new folder that goes, with all in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    /// Makes the folders on the way.
    std::filesystem::path Write(const std::filesystem::path& relative, std::string_view text) const;

    const std::filesystem::path path;
};
