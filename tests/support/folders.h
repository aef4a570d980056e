#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The repository, and what the build has baked from its content.
std::filesystem::path SourceFolder();
std::filesystem::path BakedFolder();

/// The whole of a file; empty when there is none.
std::string ReadFile(const std::filesystem::path& file);
std::vector<uint8_t> BytesOf(std::string_view text);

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
