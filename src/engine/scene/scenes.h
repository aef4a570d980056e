#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// Whether a loaded scene takes the place of the running one or joins it.
enum class LoadMode { Replace, Add };

/// A scene on its way in, over several frames.
struct SceneLoad {
    /// Where a held load rests.
    static constexpr float readyProgress = 0.9f;

    /// While set, the loaded scene waits.
    bool hold = false;
    float progress = 0;
    bool isDone = false;
    /// The file was bad, or another scene replaced the one that asked. A failed load is never done.
    bool hasFailed = false;
};

/// Changes of scene. Each takes place between two frames.
class Scenes {
public:
    /// False, with an error logged, for an unknown scene. Of several asked for in one frame, the last holds.
    static bool Load(std::string_view name, LoadMode mode = LoadMode::Replace);
    /// None, with an error logged, for an unknown scene.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);

    static bool Exists(std::string_view name);
    /// Empty before the first scene.
    static const std::string& ActiveName();

    /// By the order of data/project.yaml. An index that names no scene gives an empty name; an unlisted name gives -1.
    static std::string NameAt(int index);
    static int IndexOf(std::string_view name);
    static int Count();

    /// For the engine: works on the loads, and brings in what is ready.
    static void Advance();
};

/// True from the first OnQuit on. The accessor of a single instance makes nothing new then.
bool IsQuitting();

} // namespace engine
