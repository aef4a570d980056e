/*
 * Builds materials from descriptions and gives access to their properties by name. A material
 * starts with a copy of its shader's properties, and the description overrides some of them. Both
 * lookups search that list from the front; reading an unknown name yields a default property,
 * while setting one does nothing.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

Asset<Material> Material::Read(const std::filesystem::path& file) {
    return From(Node::ReadFile(file));
}

Asset<Material> Material::From(const Node& description) {
    auto material = std::make_shared<Material>();
    material->shader = Resources::Require<Shader>(description["shader"]);
    // Brings the shader's defaults for whatever the description leaves out, and the order that
    // Program::SetProperties relies on.
    material->properties = material->shader->properties;
    material->blend = description.Get("blend", BlendMode::opaque);
    material->doubleSided = description.Get("doubleSided", false);
    material->decal = description.Get("decal", false);
    material->order = description.Get("order", 0);

    std::vector<std::string> keys{"shader", "blend", "doubleSided", "decal", "order"};
    for (const ShaderProperty& property : material->properties)
        keys.push_back(property.name);

    for (const Node& entry : description.Entries()) {
        // Find comes first, so only entries that are no property are checked against the keys.
        // Those that pass, such as blend, were read above; others fail with the list of known
        // names.
        if (ShaderProperty* property = material->Find(entry.Key()))
            property->Read(entry);
        else if (std::ranges::find(keys, entry.Key()) == keys.end())
            entry.FailUnknown("property", entry.Key(), keys);
    }
    return material;
}

Asset<Material> Material::Copy() const {
    // The copy has its own property values but shares the shader and textures.
    return std::make_shared<Material>(*this);
}

Color Material::GetColor(std::string_view name) const {
    return Color::From(Property(name).value);
}

void Material::SetColor(std::string_view name, Color color) {
    if (ShaderProperty* property = Find(name))
        property->value = color.ToVec4();
}

float Material::GetFloat(std::string_view name) const {
    return Property(name).value.x;
}

void Material::SetFloat(std::string_view name, float value) {
    if (ShaderProperty* property = Find(name))
        property->value.x = value;
}

Asset<Texture> Material::GetTexture(std::string_view name) const {
    return Property(name).texture;
}

void Material::SetTexture(std::string_view name, Asset<Texture> texture) {
    if (ShaderProperty* property = Find(name))
        property->texture = std::move(texture);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Vec4 placing = Property(name).value;
    return {placing.z, placing.w};
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    // A texture's value holds its placing, with the offset in z and w; x and y are kept. Setting
    // (0.5, 0) on (2, 2, 0, 0) gives (2, 2, 0.5, 0).
    if (ShaderProperty* property = Find(name))
        property->value = Vec4(Vec2(property->value), offset);
}

const ShaderProperty& Material::Property(std::string_view name) const {
    // Static, because a reference to it is returned.
    static const ShaderProperty absent;
    const auto found = std::ranges::find(properties, name, &ShaderProperty::name);
    return found == properties.end() ? absent : *found;
}

ShaderProperty* Material::Find(std::string_view name) {
    const auto found = std::ranges::find(properties, name, &ShaderProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

} // namespace engine
