#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"

namespace engine {

/// Draws draw lists, blended over what is there.
class FlatDrawer {
public:
    explicit FlatDrawer(GpuTextures& textures);

    /// From that vertex on; what comes before it is left out.
    void Draw(const DrawList& list, const Mat4& toClip, int firstVertex = 0);

private:
    GpuTextures& textures;
    Program program;
    GlVertexArray layout;
    GlBuffer vertices;
};

} // namespace engine
