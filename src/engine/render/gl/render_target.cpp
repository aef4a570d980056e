/*
 * Holds a framebuffer of one of two kinds, chosen by whether there is an edge filter. Without one,
 * colour goes to a renderbuffer with four samples a pixel, which CopyTo resolves with a blit. With
 * one, colour goes to a plain texture, which CopyTo draws through the filter's shader.
 */
#include "engine/render/gl/render_target.h"

namespace engine {

RenderTarget::RenderTarget(Pixels size, GLenum colorFormat, const Program* edgeFilter)
    : size(size), edgeFilter(edgeFilter) {
    // Attach and glFramebufferTexture2D work on whichever framebuffer is bound.
    Bind();
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    if (!edgeFilter) {
        Attach(samples, GL_COLOR_ATTACHMENT0, colorFormat);
        return;
    }

    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, colorFormat, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    if (!edgeFilter) {
        // The bind above set both targets; only the reading side moves here, and it is put back
        // after the blit.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, destination);
        return;
    }

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0 + Program::firstMaterialUnit);
    glBindTexture(GL_TEXTURE_2D, picture);
    // With no sampler object on the unit, the texture's own linear, clamped settings apply.
    glBindSampler(Program::firstMaterialUnit, 0);
    edgeFilter->Use();
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3); // the shader makes one triangle that covers everything
}

void RenderTarget::Attach(GLuint buffer, GLenum attachment, GLenum format) const {
    constexpr int samplesPerPixel = 4;

    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples gives plain storage, so that depth has as many samples as the picture, without
    // which the framebuffer is incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, edgeFilter ? 0 : samplesPerPixel, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace engine
