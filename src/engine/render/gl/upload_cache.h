#pragma once

#include "engine/core/resources.h"

#include <unordered_map>

namespace engine {

/// The driver's copies of resources. One is made when it is first drawn, and goes when its resource has gone or, if it
/// can be read from its file again, when it has long been out of sight.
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

    /// A new scene has no use for what the last one drew.
    void BeginFrame(bool isNewScene) {
        if (++frame % framesBetweenSweeps != 0 && !isNewScene)
            return;
        std::erase_if(entries, [&](const auto& pair) {
            const Entry& entry = pair.second;
            const bool isStale = isNewScene || frame - entry.lastFrame > framesKeptUnused;
            return entry.source.expired() || (entry.hasFile && isStale);
        });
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

    std::unordered_map<const Source*, Entry> entries;
    int frame = 0;
};

} // namespace engine
