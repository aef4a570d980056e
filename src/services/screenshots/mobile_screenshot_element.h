#pragma once

#include "engine/scene/scene.h"
#include "services/screenshots/screenshot_data.h"

namespace engine {
class UiImage;
}

namespace MobileScreenshot {

class MobileScreenshotManager;
class MobileScreenshotScrollView;

/// One page of the gallery, or the picture of the preview: a screenshot in its frame, or a calm grey while there is
/// none.
class MobileScreenshotElement : public engine::Component {
public:
    /// None for the image on this object.
    engine::Ref<engine::UiImage> image;
    engine::Ref<MobileScreenshotScrollView> scrollView;
    /// None for the scene's manager.
    engine::Ref<MobileScreenshotManager> manager;
    engine::Color emptyColor{0.5f, 0.5f, 0.5f, 1};
    /// The record shown.
    std::shared_ptr<ScreenshotData> data;

    /// Shows the record, reading its file when its picture is not in memory.
    void Load(std::shared_ptr<ScreenshotData> record);
    void ReLoad();
    void Clear();

    /// Units of the image's rectangle.
    float Width() const;
    /// The local x.
    float Position() const;
    void SetPosition(float x);
    /// Whether it stands at the gallery's place for the current page.
    bool ShowedFlag() const;

private:
    void OnCreate() override;
    MobileScreenshotManager* Manager();

    engine::Vec3 positionVector{0};

    DESCRIBE(MobileScreenshotElement, Component, image, scrollView, manager, emptyColor, data, ReLoad, Clear, Width,
             Position, ShowedFlag)
};

} // namespace MobileScreenshot
