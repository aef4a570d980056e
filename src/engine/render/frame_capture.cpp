/*
 * Passes requests for pictures on to two functions kept in one PerRun record; a request whose
 * function is empty gives no picture.
 */
#include "engine/render/frame_capture.h"

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct Readers {
    FrameCapture::ScreenReader screen;
    FrameCapture::CameraReader cameras;
};

PerRun<Readers> readers;

} // namespace

std::optional<Image> FrameCapture::Screen() {
    return readers->screen ? readers->screen() : std::nullopt;
}

std::optional<Image> FrameCapture::Cameras(std::span<Camera* const> cameras, Pixels size) {
    return readers->cameras ? readers->cameras(cameras, size) : std::nullopt;
}

// Replaces both readers together, so an empty function withdraws that kind of picture.
void FrameCapture::Provide(ScreenReader screen, CameraReader cameras) {
    *readers = {std::move(screen), std::move(cameras)};
}

} // namespace engine
