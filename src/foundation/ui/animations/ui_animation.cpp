/*
 * Steps through a list of sprites at a fixed interval. The play calls go through PlayFrom, which
 * enables the image and shows a frame; OnFrame then collects time and asks Play for the next one.
 * Play shows the sprite and runs the callbacks of that frame, and past the last frame it either
 * begins another pass or calls StopPlay.
 */
#include "foundation/ui/animations/ui_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/ui/ui_time.h"

using namespace engine;

float UiAnimation::showerWidth() const {
    return shower ? shower->Rectangle().Size().x : 0;
}

float UiAnimation::showerHeight() const {
    return shower ? shower->Rectangle().Size().y : 0;
}

void UiAnimation::StartPlay() {
    // Goes on from a paused frame. After a full run curFrame equals the frame count, so play
    // begins again at 0.
    PlayFrom(curFrame < FrameCount() ? curFrame : 0);
}

void UiAnimation::PlayOnce(std::function<void()> finish, bool finishShow) {
    finishAction = std::move(finish);
    hideWhenStop = !finishShow;
    PlayFrom(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    loop = 1;
    PlayFrom(0);
    if (autoDestory)
        CallAfter(this, fSep * FrameCount(), [this] { Object().DestroyNow(); }).Unscaled();
}

void UiAnimation::StopPlay() {
    doPlay = false;
    if (hideWhenStop)
        shower->SetEnabled(false);
    // Runs a copy, since the callback may start another PlayOnce, which replaces finishAction.
    if (const std::function<void()> finish = finishAction)
        finish();
}

void UiAnimation::Play(int iFrame) {
    if (iFrame >= FrameCount()) {
        // With both loop and _loop at 1 there are two passes: the first end lowers _loop to 0, the
        // second refills it for the next play and stops.
        if (_loop <= 0) {
            _loop = loop;
            return StopPlay();
        }
        --_loop;
        iFrame = 0;
    }
    // The upper bound is tested again because without sprites even frame 0 of a new pass does not
    // exist.
    if (!doPlay || iFrame < 0 || iFrame >= FrameCount())
        return;

    shower->sprite = lSprites[iFrame];
    curFrame = iFrame;
    if (SetNativeSize)
        shower->TakeNativeSize();
    // Goes over a copy, so that a callback may register or unregister others for the same frame.
    for (const delegateMovieEvent& callback : std::vector(dMovieEvents[iFrame]))
        (*callback)();
}

void UiAnimation::RegistMovieEvent(int frame, delegateMovieEvent callback) {
    dMovieEvents[frame].push_back(std::move(callback));
}

void UiAnimation::UnregistMovieEvent(int frame, const delegateMovieEvent& callback) {
    std::vector<delegateMovieEvent>& callbacks = dMovieEvents[frame];
    // Compares pointers, not what the functions do, and removes one registration even if the same
    // callback was added twice.
    if (const auto first = std::ranges::find(callbacks, callback); first != callbacks.end())
        callbacks.erase(first);
}

void UiAnimation::SortSprite() {
    // Compares file names as text, so 10.png comes before 2.png. Missing sprites come first.
    std::ranges::stable_sort(lSprites, {}, [](const Asset<Texture>& sprite) {
        return sprite ? ToLower(std::filesystem::path(sprite->path).filename().string()) : "";
    });
}

void UiAnimation::InvokeRealTime(std::string functionName, float delay) {
    StartTask(SendLater(std::move(functionName), delay));
}

Task UiAnimation::WaitForRealSeconds(float time) {
    return RealSeconds(time);
}

void UiAnimation::OnCreate() {
    shower = Get<UiImage>();
    _loop = loop;
    if (movieName.empty())
        movieName = "movieName";
}

void UiAnimation::OnFirstFrame() {
    if (aotoPlay)
        StartPlay();
}

void UiAnimation::OnFrame() {
    if (!doPlay)
        return;
    fDelta += UiFrameTime();
    if (fDelta > fSep) {
        // The excess is dropped, so a long frame delays the film but skips no sprite.
        fDelta = 0;
        Play(++curFrame);
    }
}

void UiAnimation::PlayFrom(int frame) {
    doPlay = true;
    curFrame = frame;
    shower->SetEnabled(true);
    Play(frame);
}

Task UiAnimation::SendLater(std::string message, float delay) {
    if (delay > 0)
        co_await UnscaledSeconds(delay);
    Object().Send(message);
}
