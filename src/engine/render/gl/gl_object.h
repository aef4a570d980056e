#pragma once

#include <GLES3/gl3.h>
#include <utility>

namespace engine {

/// Owns one of the driver's objects.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { generate(1, &name); }
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~GlObject() { release(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Where the shaders expect each part of a vertex.
enum class VertexPart : GLuint { Position, Normal, Uv, Color };

/// Tells the bound vertex array where a part lies in the bound buffer. Bytes are read as 0 to 1.
inline void DescribeVertexPart(VertexPart part, int count, GLenum type, GLsizei stride, std::size_t offset) {
    const auto location = static_cast<GLuint>(part);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

inline void SwitchGl(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

} // namespace engine
