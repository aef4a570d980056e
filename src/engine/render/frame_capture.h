#pragma once

#include "engine/render/camera.h"
#include "engine/render/image.h"

#include <functional>
#include <optional>
#include <span>

namespace engine {

/// Pictures of what the game draws, for screenshots. Whoever owns the drawing provides them; until then there are
/// none. Drawing for them changes nothing that the game can see.
class FrameCapture {
public:
    using ScreenReader = std::function<std::optional<Image>()>;
    using CameraReader = std::function<std::optional<Image>(std::span<Camera* const> cameras, Pixels size)>;

    /// The frame as it will be shown, top row first and opaque; meant for the frame's end, when all has moved.
    static std::optional<Image> Screen();
    /// What the cameras see, drawn now in order into one target of that size with depth, top row first and opaque.
    /// The cameras keep their own targets.
    static std::optional<Image> Cameras(std::span<Camera* const> cameras, Pixels size);

    static void Provide(ScreenReader screen, CameraReader cameras);
};

} // namespace engine
