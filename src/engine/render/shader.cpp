/*
 * Reads a shader file into one source text and a list of properties. AddFile goes through the
 * lines, calling itself for an include and AddProperty for a property, and copies the others. Both
 * the text and the list grow in the order of the lines. Shader::Read then searches the finished
 * text for the words that tell what the shader depends on.
 */
#include "engine/render/shader.h"

#include "engine/core/text.h"

#include <fmt/format.h>
#include <fstream>

namespace engine {
namespace {

using Type = ShaderProperty::Type;

constexpr int deepestInclude = 8;
constexpr std::string_view includeWord = "#include ";
constexpr std::string_view propertyWord = "property ";

[[noreturn]] void Fail(const std::string& place, std::string_view problem) {
    throw ContentError(fmt::format("{}: {}", place, problem));
}

Type TypeNamed(std::string_view name, const std::string& place) {
    for (auto [known, type] : {std::pair{"float", Type::Float}, std::pair{"vec2", Type::Vector},
                               std::pair{"vec4", Type::Color}, std::pair{"sampler2D", Type::Texture}})
        if (name == known)
            return type;
    Fail(place, "a property is a float, a vec2, a vec4 or a sampler2D");
}

/// A texture comes with a second uniform, <name>Placing, for its tiling and offset.
void AddProperty(Shader& shader, std::string_view declaration, const std::string& place) {
    // `vec4 _Color = white;` splits into the type and name on the left and the default on the
    // right; whatever follows the semicolon is dropped.
    const auto sides = Split(declaration.substr(0, declaration.find(';')), '=');
    const auto words = Split(Trim(sides.front()), ' ');
    if (words.size() != 2 || sides.size() != 2)
        Fail(place, "write a property as `property TYPE NAME = DEFAULT;`");

    ShaderProperty property{std::string(words[1]), TypeNamed(words[0], place)};
    // Read chooses by type, so the type must be set before.
    property.Read(Node::Parse(sides.back(), place));
    shader.properties.push_back(property);

    shader.source += fmt::format("uniform {} {};", words[0], words[1]);
    // Stays on the same line as the first uniform, so that a property takes one line in the source
    // as in the file.
    if (property.type == Type::Texture)
        shader.source += fmt::format(" uniform vec4 {}Placing;", words[1]);
}

void AddFile(Shader& shader, const std::filesystem::path& file, int depth) {
    std::ifstream stream(file);
    int number = 0;
    for (std::string line; std::getline(stream, line); shader.source += '\n') {
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        if (line.starts_with(propertyWord)) {
            AddProperty(shader, line.substr(propertyWord.size()), place);
        } else if (line.starts_with(includeWord)) {
            const auto other = Resources::FindFile(Shader::kind, ReplaceAll(line.substr(includeWord.size()), "\"", ""));
            // The top file has depth 0, so a chain of 8 includes works and a ninth fails. This
            // also ends a circle of files.
            if (other.empty() || depth == deepestInclude)
                Fail(place, "no such shader file, or one that includes itself");
            AddFile(shader, other, depth + 1);
        } else {
            shader.source += line;
        }
    }
}

} // namespace

void ShaderProperty::Read(const Node& node) {
    switch (type) {
    case Type::Float:
        value.x = node.As<float>();
        break;
    case Type::Vector:
        value = Vec4(node.As<Vec2>(), 0, 0);
        break;
    case Type::Color:
        value = node.As<Color>().ToVec4();
        break;
    case Type::Texture:
        if (node.IsMap()) {
            node.AllowKeys({"texture", "tiling", "offset"});
            value = Vec4(node.Get("tiling", Vec2(1)), node.Get("offset", Vec2(0)));
        } else {
            // A bare texture is shown once and unmoved: tiling 1 by 1, offset 0.
            value = {1, 1, 0, 0};
        }
        ReadValue(node.IsMap() ? node["texture"] : node, texture);
        break;
    }
}

Asset<Shader> Shader::Read(const std::filesystem::path& file) {
    auto shader = std::make_shared<Shader>();
    AddFile(*shader, file, 0);
    // Searched after the includes are in, so their words count too. A mention in a comment also
    // counts, and LIGHTS_IN_VIEW sets heedsLights as well, since it contains LIGHTS.
    shader->heedsDark = Contains(shader->source, "DARK");
    shader->heedsWet = Contains(shader->source, "WET");
    shader->heedsLights = Contains(shader->source, "LIGHTS");
    shader->heedsLightsInView = Contains(shader->source, "LIGHTS_IN_VIEW");
    return shader;
}

} // namespace engine
