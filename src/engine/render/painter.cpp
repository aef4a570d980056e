#include "engine/render/painter.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/view_drawer.h"
#include "engine/render/running_list.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr GLuint screen = 0;

bool IsSoftwareRenderer() {
    const std::string name = ToLower(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return Contains(name, "llvmpipe") || Contains(name, "softpipe");
}

GLenum ScreenFormat() {
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

RenderTarget& Fitted(std::optional<RenderTarget>& target, Pixels size, GLenum format) {
    if (!target || target->Size() != size)
        target.emplace(size, format);
    return *target;
}

} // namespace

struct Painter::Parts {
    void DrawIntoTexture(const Camera& camera, const UiDrawing& ui);
    void DrawScene(const UiDrawing& ui);
    void Draw(const Camera& camera, const UiDrawing& ui, const RenderTarget& target);

    GLenum screenFormat = ScreenFormat();
    GpuTextures textures{IsSoftwareRenderer()};
    FlatDrawer flats{textures};
    ViewDrawer views{textures, flats};
    std::optional<RenderTarget> forScreen;
    std::optional<RenderTarget> forTextures;
    GlFramebuffer textureHolder;
    Pixels screenSize{0};
    Counts counts;
};

Painter::Painter() : parts(std::make_unique<Parts>()) {
    glDisable(GL_DITHER);
}

Painter::~Painter() = default;

void Painter::DrawFrame(Pixels screenSize, const UiDrawing& ui) {
    parts->screenSize = glm::max(screenSize, 1);
    parts->counts = {};
    for (const Camera* camera : RunningList<Camera>::All())
        if (camera->target)
            parts->DrawIntoTexture(*camera, ui);

    parts->DrawScene(ui);
    const Vec2 size = parts->screenSize;
    parts->flats.Draw(ui.screen, glm::ortho(0.0f, size.x, 0.0f, size.y));

    parts->textures.EndFrame();
    parts->views.EndFrame();
}

Image Painter::ReadFrame() const {
    const Pixels size = parts->screenSize;
    Image image{size, std::vector<PackedColor>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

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

void Painter::Parts::DrawIntoTexture(const Camera& camera, const UiDrawing& ui) {
    const RenderTarget& target = Fitted(forTextures, camera.target->Size(), GL_RGBA8);
    Draw(camera, ui, target);

    glBindFramebuffer(GL_FRAMEBUFFER, textureHolder);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures.NameOf(camera.target), 0);
    target.CopyTo(textureHolder);
}

void Painter::Parts::DrawScene(const UiDrawing& ui) {
    if (const Camera* camera = Camera::Main()) {
        const RenderTarget& target = Fitted(forScreen, screenSize, screenFormat);
        Draw(*camera, ui, target);
        target.CopyTo(screen);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glViewport(0, 0, screenSize.x, screenSize.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Painter::Parts::Draw(const Camera& camera, const UiDrawing& ui, const RenderTarget& target) {
    const View view = View::Of(camera, screenSize, ui);
    target.Bind();
    counts.triangles += views.Draw(view, camera.target != nullptr);
    counts.meshes += static_cast<int>(view.items.size());
}

} // namespace engine
