#pragma once

#include "engine/render/gl/gpu_textures.h"
#include "engine/render/material.h"

namespace engine {

/// What a shader is compiled for. A software renderer pays for every branch, so what is off is left out altogether.
struct ShaderVariant {
    BlendMode blend = BlendMode::opaque;
    bool textured = true; // the first texture is not plain white
    bool dark = false;
    bool wet = false;
    int lights = 0;       // weighed at each pixel
    int lightsInView = 0; // though they may not reach what is drawn

    auto operator<=>(const ShaderVariant&) const = default;
};

/// One variant of a shader, compiled. If it does not compile, that is logged and it draws nothing.
class Program {
public:
    static constexpr int lightMapUnit = 0;
    static constexpr int firstMaterialUnit = 1;
    static constexpr GLuint viewBlockBinding = 0;

    Program(const Shader& shader, ShaderVariant variant);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Use comes before the other two.

    void Use() const;
    void SetProperties(const Material& material, GpuTextures& textures) const;
    void SetPlacement(const Mat4& matrix) const;

private:
    void FindUniforms(const Shader& shader);

    GLuint name = glCreateProgram();
    GLint placement = -1;
    std::vector<GLint> properties; // in the shader's order
};

} // namespace engine
