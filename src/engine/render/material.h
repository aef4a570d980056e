#pragma once

#include "engine/render/shader.h"

namespace engine {

enum class BlendMode { opaque, cutout, alpha, additive };
BOOST_DESCRIBE_ENUM(BlendMode, opaque, cutout, alpha, additive)

/// How a surface looks: a shader, and values for its properties.
class Material : public Resource {
public:
    static constexpr ResourceKind kind{"materials", ".yaml"};
    static Asset<Material> Read(const std::filesystem::path& file);
    static Asset<Material> From(const Node& description);

    BlendMode blend = BlendMode::opaque;
    bool doubleSided = false;
    bool decal = false; // lies on another surface, and wins against it
    int order = 0;      // lower is drawn first

    Asset<Material> Copy() const;
    bool IsSeeThrough() const { return blend == BlendMode::alpha || blend == BlendMode::additive; }

    // A property that the shader lacks reads as zero, and writing it changes nothing.

    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Asset<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, Asset<Texture> texture);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

    const Asset<Shader>& GetShader() const { return shader; }
    /// In the shader's order.
    const std::vector<ShaderProperty>& Properties() const { return properties; }

private:
    const ShaderProperty& Property(std::string_view name) const;
    ShaderProperty* Find(std::string_view name);

    Asset<Shader> shader;
    std::vector<ShaderProperty> properties;
};

} // namespace engine
