/*
 * Copies a mesh's geometry into driver buffers once, at construction, and draws it from there.
 * Later changes to the mesh do not reach this copy.
 */
#include "engine/render/gl/gpu_mesh.h"

namespace engine {

GpuMesh::GpuMesh(const Mesh& mesh) {
    const Geometry geometry = mesh.ReadGeometry();
    indexCount = static_cast<int>(geometry.indices.size());

    // Bound before the index buffer, because the vertex array remembers that binding. That is why
    // Draw needs to bind nothing else.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(geometry.vertices).size_bytes(), geometry.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(geometry.indices).size_bytes(), geometry.indices.data(),
                 GL_STATIC_DRAW);

    constexpr GLsizei stride = sizeof(MeshVertex);
    DescribeVertexPart(VertexPart::Position, 3, GL_FLOAT, stride, offsetof(MeshVertex, position));
    DescribeVertexPart(VertexPart::Normal, 3, GL_FLOAT, stride, offsetof(MeshVertex, normal));
    DescribeVertexPart(VertexPart::Uv, 2, GL_FLOAT, stride, offsetof(MeshVertex, uv));
    DescribeVertexPart(VertexPart::Color, 4, GL_UNSIGNED_BYTE, stride, offsetof(MeshVertex, color));
}

void GpuMesh::Draw() const {
    glBindVertexArray(layout);
    // The null pointer means the start of the bound index buffer, and the type must match the
    // 32-bit indices.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

} // namespace engine
