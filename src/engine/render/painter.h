#pragma once

#include "engine/render/draw_list.h"

#include <memory>
#include <span>

namespace engine {

class Camera;

/// Draws the running scene. It needs an OpenGL ES 3 context for as long as it lives; a game without one draws nothing.
class Painter {
public:
    /// What the last frame took, without the user interface.
    struct Counts {
        int meshes = 0;
        int triangles = 0;
    };

    /// A software renderer gets cheaper ways to smooth edges and textures, unless it is to stand in for a graphics
    /// card.
    enum class Hardware { AsFound, GraphicsCard };

    explicit Painter(Hardware hardware = Hardware::AsFound);
    ~Painter();

    /// Draws what every camera sees, and the user interface over it.
    void DrawFrame(Pixels screenSize, const UiDrawing& ui);
    /// The frame just drawn; call it before the window presents.
    Image ReadFrame() const;
    /// What the cameras see, drawn now one after another into one target of that size with depth, read back as
    /// ReadFrame reads. The frame drawn before and the cameras' own targets stay as they were.
    Image DrawCameras(std::span<Camera* const> cameras, Pixels size, const UiDrawing& ui);
    /// Returns when the frame has really been drawn, for timing it.
    void Finish() const;
    Counts LastCounts() const;

private:
    /// The bound framebuffer's picture, top row first and opaque.
    static Image ReadBound(Pixels size);

    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace engine
