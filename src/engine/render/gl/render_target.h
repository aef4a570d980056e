#pragma once

#include "engine/render/gl/program.h"

namespace engine {

/// Colour and depth to draw a view into, from which it is copied with smooth edges.
class RenderTarget {
public:
    /// The format must be that of whatever the picture is copied to. Without a filter, each pixel has several samples.
    RenderTarget(Pixels size, GLenum colorFormat, const Program* edgeFilter);

    Pixels Size() const { return size; }
    void Bind() const;
    /// Leaves the destination bound.
    void CopyTo(GLuint destination) const;

private:
    void Attach(GLuint buffer, GLenum attachment, GLenum format) const;

    Pixels size;
    const Program* edgeFilter;
    GlFramebuffer framebuffer;
    GlRenderbuffer samples;
    GlTexture picture; // in place of the samples, for the filter to read
    GlRenderbuffer depth;
};

} // namespace engine
