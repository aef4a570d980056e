/*
 * Draws a frame from the running cameras and the user interface, and reads pictures back.
 * DrawFrame first serves the cameras that draw into textures, then draws the main camera's view to
 * the screen or clears it, and lays the interface on top. Camera views pass through Parts::Draw
 * into a RenderTarget, from which CopyTo brings them to their destination. Parts holds the OpenGL
 * objects and the screen size, which all of these steps share.
 */
#include "engine/render/painter.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/view_drawer.h"
#include "engine/render/viewing/running_list.h"
#include "engine/scene/scenes.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr GLuint screen = 0;

// Needs a current context. The name is put in lower case first, so the spelling of the driver does
// not matter.
bool IsSoftwareRenderer() {
    const std::string name = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe");
}

// OpenGL ES resolves a multisampled picture only into a buffer of the same format, so the target
// for the screen has alpha just when the screen has.
GLenum ScreenFormat() {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

} // namespace

struct Painter::Parts {
    explicit Parts(bool isSoftware);

    const RenderTarget& Fitted(std::optional<RenderTarget>& target, Pixels size, GLenum format) const;
    void DrawIntoTexture(const Camera& camera, const UiDrawing& ui);
    void DrawScene(const UiDrawing& ui);
    void ClearScreen() const;
    void Draw(const Camera& camera, const UiDrawing& ui, const RenderTarget& target, bool upsideDown);

    GLenum screenFormat = ScreenFormat();
    // The order of these members matters: flats and views are built with references to the ones
    // above them.
    GpuTextures textures;
    FlatDrawer flats{textures};
    ViewDrawer views;
    std::optional<Program> edgeFilter;
    std::optional<RenderTarget> forScreen;
    std::optional<RenderTarget> forTextures;
    GlFramebuffer textureHolder;
    Pixels screenSize{0};
    std::string sceneName;
    Counts counts;
};

Painter::Painter(Hardware hardware)
    : parts(std::make_unique<Parts>(hardware == Hardware::AsFound && IsSoftwareRenderer())) {}

// Defined here, where Parts is complete, as unique_ptr needs for deleting it.
Painter::~Painter() = default;

void Painter::DrawFrame(Pixels screenSize, const UiDrawing& ui) {
    // A window of size zero counts as one pixel, so that no target is empty.
    parts->screenSize = glm::max(screenSize, 1);
    const Vec2 size = parts->screenSize;
    // A screen of the user interface that hides the whole view, such as a full-screen list, leaves out the cameras
    // and what it hides.
    const std::optional<int> firstShown = ui.screen.FirstUncoveredVertex(size);
    // The exchange returns the name from the last frame: going from "town" to "cave" gives true
    // once, and false in the next frame.
    const bool isNewScene = std::exchange(parts->sceneName, Scenes::ActiveName()) != Scenes::ActiveName();
    parts->textures.BeginFrame(isNewScene, firstShown.has_value());
    parts->views.BeginFrame(isNewScene, firstShown.has_value());

    parts->counts = {};
    // These come before the main view, so that a surface there can show this frame's picture. They
    // are drawn even if the interface hides the screen.
    for (const Camera* camera : RunningList<Camera>::All())
        if (camera->target)
            parts->DrawIntoTexture(*camera, ui);

    if (firstShown)
        parts->ClearScreen();
    else
        parts->DrawScene(ui);
    // The interface is measured in pixels from the lower left corner. Vertices before the covering
    // one are skipped.
    parts->flats.Draw(ui.screen, glm::ortho(0.0f, size.x, 0.0f, size.y), firstShown.value_or(0));
}

// Reads whichever framebuffer is bound, so nothing may bind another one between DrawFrame and this
// call.
Image Painter::ReadFrame() const {
    return ReadBound(parts->screenSize);
}

Image Painter::DrawCameras(std::span<Camera* const> cameras, Pixels size, const UiDrawing& ui) {
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    size = glm::max(size, 1);
    // Draw passes this size to View::Of, so it has to be the picture's for now; it is put back
    // below, with the framebuffer and the viewport.
    const Pixels screenSize = std::exchange(parts->screenSize, size);

    const RenderTarget target(size, GL_RGBA8, parts->edgeFilter ? &*parts->edgeFilter : nullptr);
    for (const Camera* camera : cameras)
        if (camera)
            parts->Draw(*camera, ui, target, false);

    // glReadPixels cannot read a multisampled framebuffer, so the picture is first copied into a
    // plain one.
    GlFramebuffer copy;
    GlRenderbuffer color;
    glBindFramebuffer(GL_FRAMEBUFFER, copy);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    target.CopyTo(copy);
    Image image = ReadBound(size);

    parts->screenSize = screenSize;
    glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
    glViewport(0, 0, screenSize.x, screenSize.y);
    return image;
}

Image Painter::ReadBound(Pixels size) {
    Image image{size, std::vector<PackedColor>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    // OpenGL gives the bottom row first. Of 5 rows, 0 changes with 4 and 1 with 3, and the middle
    // one stays.
    const auto row = [&](int y) { return image.pixels.begin() + y * size.x; };
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    for (PackedColor& pixel : image.pixels)
        pixel.a = 255;
    return image;
}

void Painter::Finish() const {
    glFinish();
}

Painter::Counts Painter::LastCounts() const {
    return parts->counts;
}

Painter::Parts::Parts(bool isSoftware) : textures(isSoftware), views(textures, flats, isSoftware) {
    glDisable(GL_DITHER);
    // Colours come multiplied by their alpha, so an additive one is simply one without alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    // With several samples to a pixel, a software renderer shades hidden surfaces too, and takes twice as long.
    if (isSoftware)
        edgeFilter.emplace(*Resources::Require<Shader>(Node::Scalar("smooth_edges")), ShaderVariant{});
}

const RenderTarget& Painter::Parts::Fitted(std::optional<RenderTarget>& target, Pixels size, GLenum format) const {
    // The format is not compared, so a given target must be asked for with the same one each time.
    // That holds for both: the edge filter and the screen's format are settled in the constructor.
    if (!target || target->Size() != size)
        target.emplace(size, format, edgeFilter ? &*edgeFilter : nullptr);
    return *target;
}

void Painter::Parts::DrawIntoTexture(const Camera& camera, const UiDrawing& ui) {
    const RenderTarget& target = Fitted(forTextures, camera.target->Size(), GL_RGBA8);
    Draw(camera, ui, target, true);

    glBindFramebuffer(GL_FRAMEBUFFER, textureHolder);
    // One framebuffer serves all the cameras, so the texture is attached anew for each.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           textures.NameOf(camera.target, Sampling::Exact), 0);
    target.CopyTo(textureHolder);
}

void Painter::Parts::DrawScene(const UiDrawing& ui) {
    if (const Camera* camera = Camera::Main()) {
        const RenderTarget& target = Fitted(forScreen, screenSize, edgeFilter ? GL_RGBA8 : screenFormat);
        Draw(*camera, ui, target, false);
        target.CopyTo(screen);
    } else {
        ClearScreen();
    }
}

void Painter::Parts::ClearScreen() const {
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    // A camera that drew into a texture may have left another viewport, and the interface is drawn
    // right after this.
    glViewport(0, 0, screenSize.x, screenSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Parts::Draw(const Camera& camera, const UiDrawing& ui, const RenderTarget& target, bool upsideDown) {
    const View view = View::Of(camera, screenSize, ui);
    target.Bind();
    // Adds up over the cameras; DrawFrame sets the counts to zero first.
    counts.triangles += views.Draw(view, upsideDown);
    counts.meshes += static_cast<int>(view.items.size());
}

} // namespace engine
