/*
 * Works out where the player's files go and where the game's content lies. Player folders come
 * from the environment first and the home folder second; content is looked for relative to the
 * executable, so the working directory doesn't matter.
 */
#include "platform/os/folders.h"

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

using std::filesystem::path;

constexpr std::string_view gameFolder = "kerbside";

/// Empty unless the variable holds an absolute path, as the XDG rules want it.
path PathFrom(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative value such as "cache" counts as unset, just like a missing one.
    return value && path(value).is_absolute() ? value : "";
}

path Home() {
    if (path home = PathFrom("HOME"); !home.empty())
        return home;
    // Without a usable HOME, the user database names the folder, and failing that the current one
    // serves.
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_dir : ".";
}

path BaseFolder(const char* variable, std::string_view belowHome) {
    // With XDG_CACHE_HOME unset and HOME at /home/player, the cache becomes
    // /home/player/.cache/kerbside.
    const path chosen = PathFrom(variable);
    return chosen.empty() ? Home() / belowHome : chosen;
}

} // namespace

PlayerFolders PlayerFolders::OfUser() {
    return {BaseFolder("XDG_DATA_HOME", ".local/share") / gameFolder,
            BaseFolder("XDG_STATE_HOME", ".local/state") / gameFolder,
            BaseFolder("XDG_CACHE_HOME", ".cache") / gameFolder};
}

std::vector<path> FindContentFolders() {
    const path beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const path installed = (beside / INSTALLED_DATA_FROM_BIN).lexically_normal();
    // The executable's own folder wins when both hold content. Only project.yaml is tested, not
    // the baked folder.
    for (const path& root : {beside, installed})
        if (std::filesystem::exists(root / "content/data/project.yaml"))
            return {root / "content", root / "baked"};
    throw std::runtime_error("The game's content is missing; it should be in " + installed.string() + ".");
}

} // namespace platform
