#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/task.h"

#include <span>

namespace engine {
class InputField;
class Label;
} // namespace engine

/// A diagnostics panel: the app's folders with time stamps, a running clock, copies of named media from the game's
/// own folder into the promotion cache, and buttons that reload, quit and open the cache folder.
class LogApplicationPath : public engine::Component {
public:
    std::string timeFormat = "{0}";
    engine::Ref<engine::Label> timeText;
    engine::Ref<engine::InputField> infoText;
    /// File names in the folder of the game's own media.
    std::vector<std::string> ItemPaths;

    static std::string CachesDir();

    void LogApplicationPathInfo();
    void TryToCacheItem();
    void OpenCacheFolder();
    void Reload();
    void Quit();
    /// Without the field, the line goes to the log as an error.
    void AsppendInfo(std::string_view info);
    /// The path written or found; empty on failure.
    static std::string SaveFileToCachesDir(std::string_view fileName, std::span<const uint8_t> bytes);
    engine::Task WriteItemToCache(std::vector<std::string> names);

private:
    void OnFrame() override;
    void CacheOne(const std::string& name, const std::vector<uint8_t>& bytes);

    DESCRIBE(LogApplicationPath, Component, timeFormat, timeText, infoText, ItemPaths, LogApplicationPathInfo,
             TryToCacheItem, OpenCacheFolder, Reload, Quit, AsppendInfo)
};
