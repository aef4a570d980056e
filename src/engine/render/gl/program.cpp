/*
 * Turns a shader's source into a linked GL program for one variant. The same text is compiled for
 * both stages, behind a preamble of defines that tells the stages apart and switches features on
 * or off. After linking, FindUniforms fixes the texture units and stores one location for each
 * property. SetProperties later walks a material's properties in step with those locations, so
 * both lists must have the same order and length.
 */
#include "engine/render/gl/program.h"

#include "engine/core/log.h"

#include <fmt/format.h>

namespace engine {
namespace {

using Type = ShaderProperty::Type;

constexpr int longestComplaint = 2000;

std::string Preamble(GLenum stage, ShaderVariant variant) {
    const bool isVertex = stage == GL_VERTEX_SHADER;
    const bool isSeeThrough = variant.blend == BlendMode::alpha || variant.blend == BlendMode::additive;

    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    // One declaration serves both stages: what the vertex stage puts out, the fragment stage takes
    // in.
    text += fmt::format("#define between {}\n", isVertex ? "out" : "in");
    // Flags become 0 or 1, so every name is defined in every variant. Additive blending gives
    // CUTOUT 0, SEE_THROUGH 1 and ADDITIVE 1.
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, int>>{
             {"VERTEX", isVertex},
             {"CUTOUT", variant.blend == BlendMode::cutout},
             {"SEE_THROUGH", isSeeThrough},
             {"ADDITIVE", variant.blend == BlendMode::additive},
             {"TEXTURED", variant.textured},
             {"DARK", variant.dark},
             {"WET", variant.wet},
             {"LIGHTS", variant.lights},
             {"LIGHTS_IN_VIEW", variant.lightsInView},
         })
        text += fmt::format("#define {} {}\n", name, value);
    return text;
}

void AddStage(GLuint program, GLenum stage, const Shader& shader, ShaderVariant variant) {
    const std::string source = Preamble(stage, variant) + shader.source;
    const char* text = source.c_str();
    const GLuint compiled = glCreateShader(stage);
    glShaderSource(compiled, 1, &text, nullptr);
    glCompileShader(compiled);

    GLint isGood = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &isGood);
    if (!isGood) {
        char complaint[longestComplaint] = "";
        glGetShaderInfoLog(compiled, longestComplaint, nullptr, complaint);
        LogError("The shader {} does not compile: {}", shader.path, complaint);
    }

    glAttachShader(program, compiled);
    // The program keeps an attached shader alive, so this only marks it to go when the program
    // does.
    glDeleteShader(compiled);
}

} // namespace

Program::Program(const Shader& shader, ShaderVariant variant) {
    AddStage(name, GL_VERTEX_SHADER, shader, variant);
    AddStage(name, GL_FRAGMENT_SHADER, shader, variant);
    glLinkProgram(name);

    GLint isGood = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isGood);
    if (isGood) {
        FindUniforms(shader);
        return;
    }

    char complaint[longestComplaint] = "";
    glGetProgramInfoLog(name, longestComplaint, nullptr, complaint);
    LogError("The shader {} does not link: {}", shader.path, complaint);
    glDeleteProgram(std::exchange(name, 0));
    // SetProperties steps through this list, so it needs an entry for each property even when
    // there is no program.
    properties.assign(shader.properties.size(), -1);
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::FindUniforms(const Shader& shader) {
    // glUniform1i writes to the program in use. The program remembers its units, so setting them
    // once is enough.
    Use();
    placement = glGetUniformLocation(name, "placement");
    glUniform1i(glGetUniformLocation(name, "lightMap"), lightMapUnit);
    if (const GLuint block = glGetUniformBlockIndex(name, "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(name, block, viewBlockBinding);

    // Only textures take a unit: a texture, a float and a texture get units 1 and 2 between them.
    // SetProperties must count the same way.
    int unit = firstMaterialUnit;
    for (const ShaderProperty& property : shader.properties) {
        const bool isTexture = property.type == Type::Texture;
        if (isTexture)
            glUniform1i(glGetUniformLocation(name, property.name.c_str()), unit++);
        // A texture's entry is the location of its placing, such as _MainTexPlacing, since its
        // sampler has just been set.
        properties.push_back(glGetUniformLocation(name, (property.name + (isTexture ? "Placing" : "")).c_str()));
    }
}

void Program::Use() const {
    glUseProgram(name);
}

void Program::SetProperties(const Material& material, GpuTextures& textures) const {
    int unit = firstMaterialUnit;
    auto location = properties.begin();
    for (const ShaderProperty& property : material.Properties()) {
        if (property.type == Type::Float)
            glUniform1f(*location, property.value.x);
        else if (property.type == Type::Vector)
            glUniform2fv(*location, 1, &property.value.x);
        else
            glUniform4fv(*location, 1, &property.value.x);
        ++location;

        if (property.type == Type::Texture)
            textures.Bind(unit++, property.texture, Sampling::Surface);
    }
}

void Program::SetPlacement(const Mat4& matrix) const {
    glUniformMatrix4fv(placement, 1, GL_FALSE, &matrix[0].x);
}

} // namespace engine
