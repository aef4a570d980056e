/*
 * Queues scene loads and moves them on with each call of Scenes::Advance. Load and LoadAsync only
 * add a PendingLoad; its objects are built in its own Assembly, outside the scene, until BringIn
 * installs them. An immediate load does all its slices in one Advance, an asynchronous one a
 * single slice per call. Loads that are done or have failed are dropped at the end of Advance.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/loading/assembly.h"
#include "engine/scene/running/hooks.h"
#include "engine/scene/running/world.h"

#include <algorithm>
#include <list>

namespace engine {
namespace {

/// An asynchronous load takes a fixed number of frames for each half of its work, so that runs repeat exactly.
constexpr int treeSlices = 6;
constexpr int fieldSlices = 6;
constexpr int allSlices = treeSlices + fieldSlices;

struct PendingLoad {
    std::string name;
    LoadMode mode;
    bool atOnce;
    std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
    Assembly assembly;
    int slicesDone = 0;
};

struct SceneState {
    std::string activeName;
    std::list<PendingLoad> loads;
};

PerRun<SceneState> state;

const std::vector<std::string>& ListedScenes() {
    static PerRun<std::vector<std::string>> names{
        [](std::vector<std::string>& list) { ReadValue(ProjectSettings()["scenes"], list); }};
    return *names;
}

std::shared_ptr<SceneLoad> Begin(std::string_view name, LoadMode mode, bool atOnce) {
    if (!Scenes::Exists(name)) {
        LogError("there is no scene \"{}\"", name);
        return nullptr;
    }

    // An immediate replacement drops the immediate loads still waiting before it, as it would
    // unload their objects at once. Asynchronous loads stay queued.
    if (atOnce && mode == LoadMode::Replace)
        state->loads.remove_if([](const PendingLoad& load) { return load.atOnce; });
    return state->loads.emplace_back(std::string(name), mode, atOnce).status;
}

void DoSlice(PendingLoad& load) {
    const int slice = load.slicesDone++;
    if (slice < treeSlices) {
        const auto entries = Resources::Require<SceneFile>(Node::Scalar(load.name))->root.Items();
        // The bounds meet without gaps or overlap: 10 entries are split at 0, 1, 3, 5, 6, 8 and
        // 10. With fewer entries than slices some slices do nothing, but the number of frames
        // stays the same.
        for (size_t at = entries.size() * slice / treeSlices; at < entries.size() * (slice + 1) / treeSlices; ++at)
            load.assembly.AddSceneEntry(entries[at]);
    } else {
        // slicesDone has been raised already, so the share runs from 1/6 to 6/6 and the last slice
        // sets every remaining field.
        load.assembly.SetFields(static_cast<float>(load.slicesDone - treeSlices) / fieldSlices);
    }
    load.status->progress = SceneLoad::readyProgress * (static_cast<float>(load.slicesDone) / allSlices);
}

/// True when the scene can come in now.
bool Work(PendingLoad& load) {
    // An asynchronous load comes in on the Advance after its last slice at the earliest, and
    // waits, fully built, while `hold` is set.
    if (load.slicesDone == allSlices)
        return !load.status->hold;

    try {
        do
            DoSlice(load);
        while (load.atOnce && load.slicesDone < allSlices);
        return load.atOnce;
    } catch (const ContentError& error) {
        // Bad content ends only this load; Advance goes on with the others.
        LogError("{}", error.what());
        load.status->hasFailed = true;
        return false;
    }
}

void BringIn(PendingLoad& load, std::list<PendingLoad>& others) {
    if (load.mode == LoadMode::Replace) {
        // Unfinished asynchronous loads are given up with the scene that they were started in.
        // Immediate ones later in the list still enter the new scene.
        for (PendingLoad& other : others)
            if (&other != &load && !other.atOnce && !other.status->isDone)
                other.status->hasFailed = true;
        // The old scene must go before Install, or the new objects would be unloaded with it.
        World::Current().UnloadScene();
        state->activeName = load.name;
    }

    LogInfo("Entering the scene \"{}\"", load.name);
    // The status is final before Install, so hooks that look at it find the load done.
    load.status->progress = 1;
    load.status->isDone = true;
    load.assembly.Install();
    Hooks::SceneLoaded();
}

} // namespace

bool Scenes::Load(std::string_view name, LoadMode mode) {
    return Begin(name, mode, true) != nullptr;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Begin(name, mode, false);
}

void Scenes::Advance() {
    // The loads are taken out while they are worked on, as the hooks that they run may ask for others.
    std::list<PendingLoad> due = std::exchange(state->loads, {});
    // The failure test also catches loads that a BringIn earlier in this loop has given up.
    for (PendingLoad& load : due)
        if (!load.status->hasFailed && Work(load))
            BringIn(load, due);

    due.remove_if([](const PendingLoad& load) { return load.status->isDone || load.status->hasFailed; });
    // Unfinished loads go back in front of those that hooks have added meanwhile, which keeps the
    // order of the requests.
    state->loads.splice(state->loads.begin(), due);
}

bool Scenes::Exists(std::string_view name) {
    return !Resources::FindFile(SceneFile::kind, name).empty();
}

const std::string& Scenes::ActiveName() {
    return state->activeName;
}

std::string Scenes::NameAt(int index) {
    return index >= 0 && index < Count() ? ListedScenes()[index] : "";
}

int Scenes::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(ListedScenes(), name);
    return found == ListedScenes().end() ? -1 : static_cast<int>(found - ListedScenes().begin());
}

int Scenes::Count() {
    return static_cast<int>(ListedScenes().size());
}

bool IsQuitting() {
    return World::Current().IsQuitting();
}

} // namespace engine
