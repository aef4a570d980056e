/*
 * Turns loose polygon faces into a binary glTF scene. WriteGlb takes each named mesh through
 * AddPrimitive, where Index cuts the faces into triangles, packs and rounds their corners, merges
 * equal ones and reorders the result for drawing. AddArray then appends the indices and each
 * vertex field to the model's one buffer and returns an accessor index, which the primitive
 * stores. SplitByMaterial stands before all this: it sorts the faces of one mesh into the named
 * meshes that WriteGlb takes.
 */
#include "bake/models/mesh/glb_file.h"

#include <algorithm>
#include <meshoptimizer.h>
#include <tiny_gltf.h>

namespace bake {

using namespace engine;

namespace {

// Merging compares whole vertices byte by byte, so there must be no padding: the floats take 32
// bytes and the colour 4, 36 in all.
struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    glm::u8vec4 color;
};

struct IndexedMesh {
    std::vector<PackedVertex> vertices;
    std::vector<unsigned> indices;
};

/// Rounds away the noise of arithmetic, and the sign of zero, so that equal vertices have equal bytes.
template <class Vector>
Vector Snap(Vector vector, float stepsPerUnit) {
    // With 16384 steps, -0.00001 becomes -0.16 and rounds to -0, which adding 0 turns into +0. The
    // step counts in use are powers of two, so the division adds no error of its own.
    return round(vector * stepsPerUnit) / stepsPerUnit + 0.0f;
}

PackedVertex Pack(const Vertex& vertex) {
    // Blend mixes normals linearly and leaves them too short, so the direction is taken again
    // before rounding. The clamp keeps a colour channel from wrapping round in its byte.
    return {Snap(vertex.position, 16384), Snap(Direction(vertex.normal), 1024), Snap(vertex.uv, 16384),
            round(clamp(vertex.color.ToVec4(), 0.0f, 1.0f) * 255.0f)};
}

/// Cuts off the best-shaped corner again and again, so that corners along a straight edge give no empty triangles.
void Triangulate(std::vector<Vertex> corners, std::vector<PackedVertex>& triangles) {
    const auto at = [&](size_t i) -> const Vertex& { return corners[i % corners.size()]; };
    // The height of the middle corner over the line from a to c, divided by that line's length.
    // Half a square scores 0.5, a corner on a straight edge 0.
    const auto plumpness = [&](size_t first) {
        const Vec3 a = at(first).position, b = at(first + 1).position, c = at(first + 2).position;
        return length(cross(b - a, c - a)) / dot(c - a, c - a);
    };
    // Cutting off b joins a to c. If the next corner lies on that line too, a quad would be left
    // with an empty triangle.
    const auto leavesOnlyALine = [&](size_t first) {
        const Vec3 a = at(first).position, c = at(first + 2).position;
        return corners.size() > 3 && length(cross(Direction(c - a), at(first + 3).position - a)) < 1e-4f;
    };

    // Each round gives one triangle and drops one corner, so n corners make n - 2 triangles. Poor
    // cuts score 0, which still beats the initial -1, so a cut is found even when no good one
    // exists.
    while (corners.size() >= 3) {
        size_t best = 0;
        float bestScore = -1;
        for (size_t first = 0; first < corners.size(); ++first)
            if (const float score = leavesOnlyALine(first) ? 0 : plumpness(first); score > bestScore)
                std::tie(best, bestScore) = std::pair(first, score);
        triangles.insert(triangles.end(), {Pack(at(best)), Pack(at(best + 1)), Pack(at(best + 2))});
        // The middle corner of the triangle goes; its index wraps, as the best triangle may start
        // at the last corner.
        corners.erase(corners.begin() + (best + 1) % corners.size());
    }
}

IndexedMesh Index(const Mesh& mesh) {
    std::vector<PackedVertex> loose;
    for (const Face& face : mesh.faces)
        Triangulate(face.corners, loose);

    const size_t count = loose.size(), stride = sizeof(PackedVertex);
    // The vertices come in unindexed, three to a triangle, so the remap table from old to new
    // vertex is at the same time the index buffer. The call also returns the number of distinct
    // vertices, which sizes the array.
    std::vector<unsigned> indices(count);
    std::vector<PackedVertex> vertices(
        meshopt_generateVertexRemap(indices.data(), nullptr, count, loose.data(), count, stride));
    meshopt_remapVertexBuffer(vertices.data(), loose.data(), count, stride, indices.data());
    meshopt_optimizeVertexCache(indices.data(), indices.data(), count, vertices.size());
    // Renumbers the vertices in the order in which the indices first use them, so it has to follow
    // the step that reorders the triangles.
    meshopt_optimizeVertexFetch(vertices.data(), indices.data(), count, vertices.data(), vertices.size(), stride);
    return {std::move(vertices), std::move(indices)};
}

/// Returns the new accessor's index.
template <class T>
int AddArray(tinygltf::Model& model, const std::vector<T>& values, int type, int componentType) {
    std::vector<unsigned char>& data = model.buffers[0].data;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());

    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    // The offset must be read before the bytes go in. Each element type used here takes a multiple
    // of 4 bytes, which keeps the offsets aligned as glTF demands.
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(T);
    data.insert(data.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = int(model.bufferViews.size()) - 1;
    accessor.count = values.size();
    accessor.type = type;
    accessor.componentType = componentType;
    // Makes readers divide bytes by 255, so that a stored 255 means 1. Only the colours are bytes.
    accessor.normalized = componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    return int(model.accessors.size()) - 1;
}

tinygltf::Primitive AddPrimitive(tinygltf::Model& model, const Mesh& mesh) {
    const IndexedMesh indexed = Index(mesh);
    const auto add = [&]<class T>(T PackedVertex::*field, int type, int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<T> values;
        for (const PackedVertex& vertex : indexed.vertices)
            values.push_back(vertex.*field);
        return AddArray(model, values, type, componentType);
    };

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.indices = AddArray(model, indexed.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    primitive.attributes["NORMAL"] = add(&PackedVertex::normal, TINYGLTF_TYPE_VEC3);
    primitive.attributes["TEXCOORD_0"] = add(&PackedVertex::uv, TINYGLTF_TYPE_VEC2);
    primitive.attributes["COLOR_0"] =
        add(&PackedVertex::color, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    // Positions go in last, because the bounds below are written to whichever accessor is at the
    // back.
    primitive.attributes["POSITION"] = add(&PackedVertex::position, TINYGLTF_TYPE_VEC3);

    // glTF requires the bounds of positions. They are taken from the rounded vertices, so they
    // match the stored numbers exactly.
    Bounds bounds;
    for (const PackedVertex& vertex : indexed.vertices)
        bounds.Include(vertex.position);
    model.accessors.back().minValues = {bounds.low.x, bounds.low.y, bounds.low.z};
    model.accessors.back().maxValues = {bounds.high.x, bounds.high.y, bounds.high.z};
    return primitive;
}

} // namespace

std::vector<NamedMesh> SplitByMaterial(Mesh mesh) {
    std::vector<NamedMesh> meshes;
    for (Face& face : mesh.faces) {
        auto found = std::ranges::find(meshes, face.material, &NamedMesh::name);
        // Inserting may move the whole array, so the iterator is replaced by the one that insert
        // returns.
        if (found == meshes.end())
            found = meshes.insert(found, {face.material});
        found->mesh.faces.push_back(std::move(face));
    }
    return meshes;
}

void WriteGlb(const std::filesystem::path& file, const std::vector<NamedMesh>& meshes) {
    tinygltf::Model model;
    // AddArray writes to buffer 0, so it must exist before the first primitive.
    model.buffers.emplace_back();
    for (const NamedMesh& named : meshes) {
        tinygltf::Mesh& mesh = model.meshes.emplace_back();
        mesh.name = named.name;
        mesh.primitives.push_back(AddPrimitive(model, named.mesh));
    }

    std::filesystem::create_directories(file.parent_path());
    // The flags embed images and buffers, turn off pretty printing and choose the binary form.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToFile(&model, file.string(), true, true, false, true))
        throw std::runtime_error(file.string() + " cannot be written");
}

} // namespace bake
