#pragma once

#include "engine/core/resources.h"

#include <unordered_map>

namespace engine {

/// The driver's copies of resources. One is made when it is first drawn, and goes when its resource has gone or, if it
/// can be read from its file again, when it has long been out of sight or a new scene has not drawn it in its first
/// frame.
template <class Source, class Copy>
class UploadCache {
public:
    template <class Upload>
    Copy& Get(const Asset<Source>& source, Upload upload) {
        auto found = entries.find(source.get());
        if (found != entries.end() && found->second.source.expired()) {
            entries.erase(found); // a new resource at an old one's address
            found = entries.end();
        }
        if (found == entries.end())
            found = entries.emplace(source.get(), Entry{source, upload(*source), !source->path.empty()}).first;

        found->second.lastFrame = frame;
        return found->second.copy;
    }

    /// What the last scene drew goes after the new scene's first frame, unless that frame drew it too: the town behind
    /// the title is the one that a level is played in, and reading its textures again would hold up the level's start.
    /// While a screen hides the view, and in the frame after, nothing goes for being long out of sight, so that the
    /// view is there again when the screen goes; what has gone still goes.
    void BeginFrame(bool isNewScene, bool viewHidden = false) {
        ++frame;
        const bool viewWasHidden = std::exchange(lastViewHidden, viewHidden);
        if (std::exchange(newSceneBegan, isNewScene))
            Sweep(frame - 1);
        else if (frame % framesBetweenSweeps == 0)
            Sweep(viewHidden || viewWasHidden ? 0 : frame - framesKeptUnused);
    }

private:
    static constexpr int framesBetweenSweeps = 60;
    static constexpr int framesKeptUnused = 420;

    struct Entry {
        std::weak_ptr<Source> source;
        Copy copy;
        bool hasFile = false;
        int lastFrame = 0;
    };

    /// Lets go of what has gone, and of what could be read again and was last drawn before that frame.
    void Sweep(int oldestKept) {
        std::erase_if(entries, [=](const auto& pair) {
            const Entry& entry = pair.second;
            return entry.source.expired() || (entry.hasFile && entry.lastFrame < oldestKept);
        });
    }

    std::unordered_map<const Source*, Entry> entries;
    int frame = 0;
    bool newSceneBegan = false;
    bool lastViewHidden = false;
};

} // namespace engine
