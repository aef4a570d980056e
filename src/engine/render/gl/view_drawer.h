#pragma once

#include "engine/render/gl/flat_drawer.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/viewing/view.h"

#include <map>

namespace engine {

/// Draws what a camera sees into the bound framebuffer.
class ViewDrawer {
public:
    /// For a software renderer it marks the triangles in the picture's alpha, which the edge filter needs.
    ViewDrawer(GpuTextures& textures, FlatDrawer& flats, bool isSoftware)
        : textures(textures), flats(flats), isSoftware(isSoftware) {}

    /// A texture has its top row first, so a view that is drawn into one is upside down. Returns the triangles drawn.
    int Draw(const View& view, bool upsideDown);
    void BeginFrame(bool isNewScene, bool viewHidden) { meshes.BeginFrame(isNewScene, viewHidden); }

private:
    void SetViewValues(const View& view, const Mat4& worldToClip);
    /// `lights` of the view's lights are weighed, as the item to be drawn has it.
    const Program& UseMaterial(const Material& material, const View& view, int lights);

    GpuTextures& textures;
    FlatDrawer& flats;
    bool isSoftware;
    UploadCache<Mesh, GpuMesh> meshes;
    std::map<std::pair<Asset<Shader>, ShaderVariant>, Program> programs;
    GlBuffer viewValues;
};

} // namespace engine
