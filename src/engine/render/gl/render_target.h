#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/image.h"

namespace engine {

/// Colour and depth to draw a view into, with several samples to a pixel for smooth edges.
class RenderTarget {
public:
    /// The format must be that of whatever the picture is copied to.
    RenderTarget(Pixels size, GLenum colorFormat);

    Pixels Size() const { return size; }
    void Bind() const;
    /// Blends each pixel's samples into the given framebuffer, and leaves that one bound.
    void CopyTo(GLuint destination) const;

private:
    Pixels size;
    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
};

} // namespace engine
