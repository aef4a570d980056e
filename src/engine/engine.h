#pragma once

#include "engine/core/per_run.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

/// All that a run takes from outside.
struct EngineSetup {
    /// Searched in this order.
    std::vector<std::filesystem::path> contentFolders;
    uint64_t seed = 1;
    /// Without it the game runs just the same, unheard.
    bool useSoundDevice = false;
    /// Gives the seconds of LocalTime.
    std::function<int64_t()> wallClock = [] { return 0; };
    /// Without one, the stored settings last only for the run.
    std::filesystem::path settingsFile;
};

/// One run of the engine. It has no window and no loop of its own: whoever makes it calls Frame.
class Engine {
public:
    explicit Engine(const EngineSetup& setup);
    /// Quits: OnQuit, OnDisable and OnDestroy run while everything else still works.
    ~Engine();

    /// Lets so many real seconds pass.
    void Frame(double seconds);

private:
    Run run;
};

} // namespace engine
