#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/program.h"

namespace engine {

/// Draws draw lists, blended over what is there.
class FlatDrawer {
public:
    explicit FlatDrawer(GpuTextures& textures);

    void Draw(const DrawList& list, const Mat4& toClip);

private:
    GpuTextures& textures;
    Program program;
    GlVertexArray layout;
    GlBuffer vertices;
};

} // namespace engine
