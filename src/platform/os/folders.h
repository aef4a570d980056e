#pragma once

#include <filesystem>
#include <vector>

namespace platform {

/// Where one player's files live.
struct PlayerFolders {
    /// Progress and settings.
    std::filesystem::path data;
    /// What could be lost without harm.
    std::filesystem::path state;
    /// Downloaded media, which can be fetched again.
    std::filesystem::path cache;

    /// Those that the XDG base directories give the user.
    static PlayerFolders OfUser();
};

/// The content and what was baked from it: beside the executable in a build folder, or else where they are installed.
/// Throws std::runtime_error when they are in neither place.
std::vector<std::filesystem::path> FindContentFolders();

} // namespace platform
