#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/gl/upload_cache.h"
#include "engine/render/texture.h"

namespace engine {

enum class Sampling {
    Surface, // repeats, and is coarser in the distance
    Flat,    // ends at its edges, and stays sharp when it is shown small
    Exact,   // ends at its edges, and is never coarser
};

/// The driver's copies of textures. Their colours are multiplied by their alpha, so that filtering leaves no fringe.
class GpuTextures {
public:
    /// A software renderer gets the cheaper filters.
    explicit GpuTextures(bool isSoftware);

    /// No texture is plain white.
    void Bind(int unit, const Asset<Texture>& texture, Sampling sampling);
    /// The first use decides whether coarser copies are made for the distance.
    GLuint NameOf(const Asset<Texture>& texture, Sampling sampling);
    void BeginFrame(bool isNewScene, bool viewHidden) { cache.BeginFrame(isNewScene, viewHidden); }

private:
    struct Copy {
        GlTexture name;
        int revision = 0;
    };

    static Copy Upload(const Texture& texture, Sampling sampling);
    static void UploadFile(const Texture& texture, int levels);
    static void UploadWritten(const Texture& texture);

    UploadCache<Texture, Copy> cache;
    Asset<Texture> white = Texture::Blank({1, 1});
    GlSampler samplers[3]; // by Sampling
};

} // namespace engine
