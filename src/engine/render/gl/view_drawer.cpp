/*
 * Draws a view's items in the order they are listed, then its flat draw lists on top. Values that
 * hold for the whole view go into one uniform buffer first, where the programs read them through a
 * shared binding. Program and drawing state change only when the material or the number of heeded
 * lights does, so items that share both are cheapest side by side. Programs and meshes are made on
 * first use and kept.
 */
#include "engine/render/gl/view_drawer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int trianglesPerFlush = 4000;

/// The block View of shaders/include/view.glsl.
struct ViewValues {
    // Under the std140 layout a Vec3 starts on a multiple of sixteen bytes, and the float after it
    // fills the gap. A new field has to keep to that pairing, and to the order of the shader's
    // block.
    Mat4 worldToClip;
    Vec3 eye;
    float seconds;
    Vec3 towardsSun;
    float darkness;
    Vec3 sunLight;
    float overcast;
    Vec3 skyLight;
    float hazeStart;
    Vec3 zenith;
    float hazePerMetre;
    Vec3 horizon;
    float marksTriangles;
    Vec4 lightMapPlacing;
    struct {
        Vec4 positionAndRange, directionAndEdge, color;
    } lights[View::mostLights];
};

void SetDrawingState(const Material& material) {
    SwitchGl(GL_CULL_FACE, !material.doubleSided);
    SwitchGl(GL_POLYGON_OFFSET_FILL, material.decal);
    SwitchGl(GL_BLEND, material.IsSeeThrough());
    // What is seen through leaves no depth, so that it does not hide what is drawn behind it
    // later.
    glDepthMask(!material.IsSeeThrough());
}

void Clear(std::optional<Color> background) {
    // glClear heeds the depth mask, which a see-through material may have left off.
    glDepthMask(GL_TRUE);
    if (background)
        glClearColor(background->r, background->g, background->b, background->a);
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

} // namespace

int ViewDrawer::Draw(const View& view, bool upsideDown) {
    const Mat4 worldToClip = glm::scale(Mat4(1), {1, upsideDown ? -1 : 1, 1}) * view.worldToClip;
    SetViewValues(view, worldToClip);
    Clear(view.background);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glPolygonOffset(-1, -4);

    int triangles = 0;
    int flushed = 0;
    const Material* material = nullptr;
    int lights = 0;
    const Program* program = nullptr;
    for (const DrawItem& item : view.items) {
        // A shader that ignores lights counts as having none, so that differing light counts do
        // not make it switch programs or compile another variant.
        const int itemLights = item.material->GetShader()->heedsLights ? item.lights : 0;
        if (item.material != material || itemLights != lights) {
            material = item.material;
            lights = itemLights;
            program = &UseMaterial(*material, view, lights);
        }

        const bool isMirrored = glm::determinant(glm::mat3(item.toWorld)) < 0;
        // A mirroring matrix and an upside-down view each reverse the winding. With neither or
        // both, front faces are clockwise; with just one of them, they are counterclockwise.
        glFrontFace(isMirrored == upsideDown ? GL_CW : GL_CCW);
        program->SetPlacement(item.toWorld);

        const GpuMesh& mesh = meshes.Get(*item.mesh, [](const Mesh& source) { return GpuMesh(source); });
        mesh.Draw();
        triangles += mesh.TriangleCount();

        // A software renderer's other threads can fill in these triangles while this one sets up the next.
        if (isSoftware && triangles - flushed > trianglesPerFlush) {
            // With meshes of 1500 triangles, the third brings the count to 4500 and causes the
            // first flush.
            glFlush();
            flushed = triangles;
        }
    }

    // The offset set above pulls the flats towards the eye, so that they win over a surface they
    // lie on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (const PlacedDrawList* flat : view.flats)
        flats.Draw(flat->list, worldToClip * flat->toWorld);
    glDisable(GL_DEPTH_TEST);
    return triangles;
}

void ViewDrawer::SetViewValues(const View& view, const Mat4& worldToClip) {
    const Daylight& day = view.daylight;
    // The haze's length is taken as at least a metre, which avoids dividing by zero: from 100 to
    // 300 gives 0.005 a metre, and an equal start and end give 1. Lights that are not filled in
    // below stay zero.
    ViewValues values{.worldToClip = worldToClip,
                      .eye = view.eye,
                      .seconds = view.seconds,
                      .towardsSun = day.towardsSun,
                      .darkness = day.darkness,
                      .sunLight = day.sun,
                      .overcast = day.overcast,
                      .skyLight = day.sky,
                      .hazeStart = day.hazeStart,
                      .zenith = day.zenith,
                      .hazePerMetre = 1 / std::max(day.hazeEnd - day.hazeStart, 1.0f),
                      .horizon = day.horizon,
                      .marksTriangles = isSoftware ? 1.0f : 0.0f,
                      .lightMapPlacing = view.lightMapPlacing};
    for (size_t i = 0; i < view.lights.size(); ++i) {
        const LocalLight& light = view.lights[i];
        values.lights[i] = {{light.position, light.range}, {light.direction, light.edgeCosine}, {light.color, 1}};
    }

    glBindBufferBase(GL_UNIFORM_BUFFER, Program::viewBlockBinding, viewValues);
    // Binding to the indexed point also bound the buffer to the general target, which this call
    // fills. It replaces the whole storage, so draws already issued for an earlier view keep their
    // values.
    glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
    textures.Bind(Program::lightMapUnit, view.lightMap, Sampling::Exact);
}

const Program& ViewDrawer::UseMaterial(const Material& material, const View& view, int lights) {
    const Asset<Shader>& shader = material.GetShader();
    const ShaderVariant variant{.blend = material.blend,
                                .textured = material.GetTexture("_MainTex") != nullptr,
                                .dark = shader->heedsDark && view.daylight.darkness > 0,
                                .wet = shader->heedsWet && view.daylight.overcast > 0,
                                .lights = lights,
                                .lightsInView = shader->heedsLightsInView ? static_cast<int>(view.lights.size()) : 0};
    // Compiles only if this shader and variant are new. Entries of a map stay where they are as it
    // grows, so the reference that Draw holds on to remains good.
    const Program& program = programs.try_emplace({shader, variant}, *shader, variant).first->second;

    SetDrawingState(material);
    program.Use();
    program.SetProperties(material, textures);
    return program;
}

} // namespace engine
