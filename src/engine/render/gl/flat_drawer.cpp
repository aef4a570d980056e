/*
 * Sends a draw list to the driver and draws it batch by batch with the flat shader. The
 * constructor records the vertex layout once; Draw then refills the same buffer at each call.
 */
#include "engine/render/gl/flat_drawer.h"

#include <algorithm>

namespace engine {

FlatDrawer::FlatDrawer(GpuTextures& textures)
    : textures(textures), program(*Resources::Require<Shader>(Node::Scalar("flat")), {}) {
    glBindVertexArray(layout);
    // The attribute calls below record whichever buffer is bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);

    constexpr GLsizei stride = sizeof(FlatVertex);
    DescribeVertexPart(VertexPart::Position, 2, GL_FLOAT, stride, offsetof(FlatVertex, position));
    DescribeVertexPart(VertexPart::Uv, 2, GL_FLOAT, stride, offsetof(FlatVertex, uv));
    DescribeVertexPart(VertexPart::Color, 4, GL_UNSIGNED_BYTE, stride, offsetof(FlatVertex, color));
}

void FlatDrawer::Draw(const DrawList& list, const Mat4& toClip, int firstVertex) {
    if (std::ssize(list.Vertices()) <= firstVertex)
        return;

    // These three settings are not put back afterwards, so later drawing must set its own.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    program.Use();
    program.SetPlacement(toClip);

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // The whole list goes up, even when its start is skipped, so that the batches' offsets still
    // hold.
    glBufferData(GL_ARRAY_BUFFER, std::span(list.Vertices()).size_bytes(), list.Vertices().data(), GL_STREAM_DRAW);

    int first = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        const int end = first + batch.vertexCount;
        if (end > firstVertex) {
            // The first vertex may fall inside a batch: with batches of 6 and 12 and a start at 9,
            // the first is skipped and the second draws 9 vertices from 9.
            const int from = std::max(first, firstVertex);
            textures.Bind(Program::firstMaterialUnit, batch.texture, Sampling::Flat);
            glDrawArrays(GL_TRIANGLES, from, end - from);
        }
        first = end;
    }
}

} // namespace engine
