#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene.h"

#include <map>

namespace engine {
class UiImage;
}

/// A flip-book: shows its sprites in turn on the image of its object.
class UiAnimation : public engine::Component {
public:
    /// Shared, so that a registration can be told from another.
    using delegateMovieEvent = std::shared_ptr<std::function<void()>>;

    std::string movieName;
    std::vector<engine::Asset<engine::Texture>> lSprites;
    float fSep = 0.083f; // seconds a frame
    bool aotoPlay = true;
    /// Passes after the first, and how many of them are left.
    int loop = 9999;
    int _loop = 0;
    bool doPlay = false;
    bool SetNativeSize = true;
    /// Called at every stop.
    std::function<void()> finishAction;
    bool hideWhenStop = true;
    engine::Ref<engine::UiImage> shower;
    int curFrame = 0;
    float fDelta = 0;

    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    float process() const { return lSprites.empty() ? 0 : static_cast<float>(curFrame) / FrameCount(); }
    float showerWidth() const;
    float showerHeight() const;

    void StartPlay();
    /// These start at frame 0, and play all the passes that are left.
    void PlayOnce(std::function<void()> finish, bool finishShow);
    void PlayOnce() { PlayOnce(true); }
    void PlayOnce(bool autoDestory);
    void StopPlay();
    void Puase() { doPlay = false; }
    void Play(int iFrame);

    void RegistMovieEvent(int frame, delegateMovieEvent callback);
    void UnregistMovieEvent(int frame, const delegateMovieEvent& callback);
    void SortSprite();
    /// Sends its object the message after so many unscaled seconds.
    void InvokeRealTime(std::string functionName, float delay);
    static engine::Task WaitForRealSeconds(float time);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlayFrom(int frame);
    engine::Task SendLater(std::string message, float delay);

    std::map<int, std::vector<delegateMovieEvent>> dMovieEvents;

    DESCRIBE(UiAnimation, Component, movieName, lSprites, fSep, aotoPlay, loop, _loop, doPlay, SetNativeSize,
             hideWhenStop, shower, curFrame, fDelta, FrameCount, process, showerWidth, showerHeight, StartPlay,
             PlayOnce, StopPlay, Puase, Play, SortSprite)
};
