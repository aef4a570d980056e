#pragma once

#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace engine {

/// A value that a shader lets its materials choose.
struct ShaderProperty {
    enum class Type { Float, Vector, Color, Texture };

    std::string name;
    Type type = Type::Float;
    Vec4 value{0};          // of a texture: its tiling in xy and its offset in zw
    Asset<Texture> texture; // none is white

    /// Takes the value as a content file writes it.
    void Read(const Node& node);
};

/// A GLSL file that holds both stages. A line `property vec4 _Color = white;` declares a uniform that materials set,
/// and `#include "name"` brings in another file of the folder.
struct Shader : Resource {
    static constexpr ResourceKind kind{"shaders", ".glsl"};
    static Asset<Shader> Read(const std::filesystem::path& file);

    std::string source;
    std::vector<ShaderProperty> properties;
    /// What it asks about; other changes need no new compile.
    bool heedsDark = false, heedsWet = false, heedsLights = false, heedsLightsInView = false;
};

} // namespace engine
