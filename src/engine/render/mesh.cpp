/*
 * Turns the meshes of a .glb file into Mesh objects that know their bounds at once and fetch their
 * triangles on demand. ReadParts checks the header, parses the table and works out where the
 * numbers of a mesh lie; that layout goes into a function kept in the Mesh. A later ReadGeometry
 * opens the file again and copies the columns into vertices and indices, so the file must stay in
 * place and unchanged. Mesh::From wraps triangles already in memory in the same kind of object.
 */
#include "engine/render/mesh.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

// A .glb file is a table of contents in JSON followed by the numbers. Only the table is read at load time, so a town's
// triangles never lie in memory beside the driver's copy of them.
namespace engine {
namespace {

using Json = nlohmann::json;

struct FileHeader {
    char magic[4];
    uint32_t version, fileSize, tableSize, tableType;
};

constexpr size_t chunkHeaderSize = 8;
constexpr int shortIndexType = 5123;

/// Where one attribute of all the vertices lies in the file.
struct Column {
    size_t start = 0, stride = 0, width = 0, count = 0;
};

struct MeshLayout {
    Column positions, normals, uvs, colors, indices;
};

Column ColumnOf(const Json& table, size_t numbersStart, const Json& owner, const char* name, size_t width) {
    // A missing attribute gives a column of count zero, which ReadColumn skips, so the vertices
    // keep their defaults, such as a normal that points up.
    if (!owner.contains(name))
        return {};

    const Json& accessor = table.at("accessors").at(owner[name].get<size_t>());
    const Json& view = table.at("bufferViews").at(accessor.at("bufferView").get<size_t>());
    // Two-byte indices are copied into the first half of a zeroed uint32_t, which gives the right
    // number on a little-endian machine.
    if (accessor.at("componentType") == shortIndexType)
        width = sizeof(uint16_t);
    // The two offsets add up: a view at 400 and an accessor at 12 start 412 bytes into the
    // numbers. Without a byteStride the values lie end to end, so the stride is the width.
    return {numbersStart + view.value("byteOffset", size_t{0}) + accessor.value("byteOffset", size_t{0}),
            view.value("byteStride", width), width, accessor.at("count")};
}

MeshLayout LayoutOf(const Json& table, size_t numbersStart, const Json& primitive) {
    const Json& attributes = primitive.at("attributes");
    return {ColumnOf(table, numbersStart, attributes, "POSITION", sizeof(Vec3)),
            ColumnOf(table, numbersStart, attributes, "NORMAL", sizeof(Vec3)),
            ColumnOf(table, numbersStart, attributes, "TEXCOORD_0", sizeof(Vec2)),
            ColumnOf(table, numbersStart, attributes, "COLOR_0", sizeof(PackedColor)),
            ColumnOf(table, numbersStart, primitive, "indices", sizeof(uint32_t))};
}

// The table lists the least and greatest position, so the bounds need no vertex to be read.
Bounds BoundsOf(const Json& table, const Json& primitive) {
    const Json& positions = table.at("accessors").at(primitive.at("attributes").at("POSITION").get<size_t>());
    const auto corner = [&](const char* name) {
        const auto [x, y, z] = positions.at(name).get<std::array<float, 3>>();
        return Vec3(x, y, z);
    };
    return Bounds::Between(corner("min"), corner("max"));
}

/// Copies a column to the given offset within each of the records.
template <class Record>
void ReadColumn(std::ifstream& stream, const Column& column, std::vector<Record>& records, size_t offset) {
    const size_t count = std::min(column.count, records.size());
    if (count == 0)
        return;

    // The last value has no padding after it that could be relied on: 3 positions of 12 bytes with
    // a stride of 32 take 2 * 32 + 12 = 76 bytes, not 96.
    std::vector<char> bytes((count - 1) * column.stride + column.width);
    stream.seekg(column.start).read(bytes.data(), bytes.size());
    for (size_t i = 0; i < count; ++i)
        std::memcpy(reinterpret_cast<char*>(&records[i]) + offset, &bytes[i * column.stride], column.width);
}

Geometry ReadNumbers(const std::filesystem::path& file, const MeshLayout& layout) {
    Geometry geometry{std::vector<MeshVertex>(layout.positions.count), std::vector<uint32_t>(layout.indices.count)};
    std::ifstream stream(file, std::ios::binary);
    ReadColumn(stream, layout.positions, geometry.vertices, offsetof(MeshVertex, position));
    ReadColumn(stream, layout.normals, geometry.vertices, offsetof(MeshVertex, normal));
    ReadColumn(stream, layout.uvs, geometry.vertices, offsetof(MeshVertex, uv));
    ReadColumn(stream, layout.colors, geometry.vertices, offsetof(MeshVertex, color));
    ReadColumn(stream, layout.indices, geometry.indices, 0);

    const auto isVertex = [&](uint32_t index) { return index < geometry.vertices.size(); };
    // A stream that fails once stays failed, so this one test covers opening the file and all the
    // columns.
    if (stream && std::ranges::all_of(geometry.indices, isVertex))
        return geometry;

    LogError("{}: the mesh is damaged", file.string());
    return {};
}

} // namespace

std::vector<std::pair<std::string, Asset<Mesh>>> Mesh::ReadParts(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    FileHeader header{};
    stream.read(reinterpret_cast<char*>(&header), sizeof header);
    // The zeroed header makes a missing file fail the first test, before file_size is asked about
    // it. The second keeps a false tableSize from asking for a huge string.
    if (std::string_view(header.magic, 4) != "glTF" || header.tableSize > std::filesystem::file_size(file))
        throw ContentError(file.string() + ": not a mesh file");

    std::string text(header.tableSize, ' ');
    stream.read(text.data(), text.size());
    // With a table of 1000 bytes the numbers start at 20 + 1000 + 8 = 1028.
    const size_t numbersStart = sizeof header + header.tableSize + chunkHeaderSize;

    try {
        const Json table = Json::parse(text);
        std::vector<std::pair<std::string, Asset<Mesh>>> parts;
        for (const Json& mesh : table.at("meshes")) {
            const Json& primitive = mesh.at("primitives").at(0);
            // The layout is captured as plain numbers, since the parsed table is gone when the
            // function runs.
            auto source = [file, layout = LayoutOf(table, numbersStart, primitive)] {
                return ReadNumbers(file, layout);
            };
            parts.emplace_back(mesh.at("name"), std::make_shared<Mesh>(BoundsOf(table, primitive), source));
        }
        return parts;
    } catch (const Json::exception& error) {
        throw ContentError(file.string() + ": " + error.what());
    }
}

Asset<Mesh> Mesh::From(Geometry geometry) {
    Vec3 least(geometry.vertices.empty() ? Vec3(0) : geometry.vertices.front().position);
    Vec3 most = least;
    for (const MeshVertex& vertex : geometry.vertices) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    // The triangles stay in memory inside the function, and a call returns a copy of them, so the
    // mesh can be read again.
    return std::make_shared<Mesh>(Bounds::Between(least, most), [kept = std::move(geometry)] { return kept; });
}

} // namespace engine
