#pragma once

#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/task.h"
#include "engine/ui/controls/button.h"
#include "services/screenshots/screenshot_data.h"
#include "services/screenshots/texture_utility.h"

#include <functional>

namespace MobileScreenshot {

class MobileScreenshotAutoShow;
class MobileScreenshotElement;
class MobileScreenshotScrollView;

/// Takes the screenshots of a scene, with the logo in a corner, into files named by the date and time; lists them for
/// the gallery and clears them.
class MobileScreenshotManager : public engine::Component {
public:
    using Callback = std::function<void(const std::shared_ptr<ScreenshotData>&)>;
    using Cameras = std::vector<engine::Ref<engine::Camera>>;

    /// The preview shown after a capture; optional.
    engine::Ref<MobileScreenshotAutoShow> screenshotAutoShow;
    /// Blended into every capture; none for no logo.
    engine::Asset<engine::Texture> screenshotLogo;
    float screenshotLogoAlpha = 1; // times each logo pixel's alpha
    TextAnchor screenshotLogotAnchor = TextAnchor::LowerRight;
    bool addLogo = true;
    bool limitScreenshotSize = true;
    /// Pixels; from Init on, the size fitted to the screen.
    engine::Vec2 screenshotTargetSize{1920, 1080};
    /// As the gallery last found them.
    std::vector<std::string> screenshotFilePathList;
    /// The gallery's records, newest first.
    ScreenshotDataList dataList;
    engine::Ref<MobileScreenshotScrollView> scrollViewCanvas;
    /// "jpg", or anything else for PNG.
    std::string pictureFormat = "jpg";
    /// The button that started the capture in progress.
    engine::Ref<engine::Button> screenshotButton;
    Callback getScreenshotCallbackAction;

    /// The live manager, else the scene's, else one made from its template.
    static engine::Ref<MobileScreenshotManager> Instance();

    /// The screen as the frame ends, written after it has been drawn. The button stays disabled meanwhile.
    void GetScreenshot(engine::Button* button);
    /// The callback also runs with an empty record when writing failed; not when a capture is already in progress.
    void GetScreenshot(engine::Button* button, Callback callback);
    /// What the camera sees, drawn now; none for no camera.
    std::shared_ptr<ScreenshotData> GetScreenshot(engine::Camera* camera, engine::Button* button);
    /// What the cameras see, drawn now in order; none while a capture is in progress.
    std::shared_ptr<ScreenshotData> GetScreenshot(const Cameras& cameras, engine::Button* button);

    /// Opens the gallery at that page, 0 the newest; a negative one keeps the page.
    void Show(int index);
    void Hide();
    /// Deletes the screenshots that the game wrote; the player's other files stay.
    void ClearAllScreenshots();
    void UnlockScreenshotProcess();
    /// Whether one of the page views shows the record.
    bool CheckPreloadScreenshotFlag(const std::vector<engine::Ref<MobileScreenshotElement>>& elements,
                                    const std::shared_ptr<ScreenshotData>& record) const;

    /// Chosen once a run, with a separator at its end.
    static std::string GetScreenshotFolder();
    /// The first free name of this second in the folder, with ".jpg" for "jpg" or nothing, else ".png".
    static std::string GetFullFileName(std::string_view format);
    /// The files of the folder, newest first.
    static std::vector<std::string> LoadScreenshotPaths();
    /// Writes the picture, as PNG for a path that ends in ".png" and else as JPEG; an empty record when it fails,
    /// and then no file.
    static std::shared_ptr<ScreenshotData> TextureToFile(const TextureUtility::Picture& picture,
                                                         const std::string& path);
    static std::string FolderSeparatedStr(std::string_view path);
    static std::string RemoveInvlidFileNameChar(std::string_view name);
    /// Whether a file name has the form that the game writes, such as "20270310123456_01.jpg".
    static bool IsScreenshotFileName(std::string_view name);

    template <class T>
    static std::string GetShortTypeName() {
        const std::string_view name = engine::ClassOf<T>().name;
        return std::string(name.substr(name.rfind('.') + 1));
    }

private:
    void OnCreate() override;

    void Init();
    void LockScreenshotProcess(engine::Button* button);
    void CheckAutoShowScreenshotElement(const std::shared_ptr<ScreenshotData>& record);
    void GetScreenshotResult(const std::shared_ptr<ScreenshotData>& record);
    engine::Task RenderScreenToTexture(Callback callback);
    std::shared_ptr<ScreenshotData> CaptureCameraScreenshot(const Cameras& cameras, const std::string& path);
    std::shared_ptr<ScreenshotData> CaptureCameraScreenshot(const Cameras& cameras, int width, int height,
                                                            const std::string& path);
    TextureUtility::Picture DealScreenShot(TextureUtility::Picture picture);
    /// Fits the target again when the screen has changed since it was last fitted.
    void FitTargetSize();
    /// Brings the records in step with the listed paths, keeping the pictures of those that stay.
    void SyncDataList();
    /// False, with one error line a scene, when there is no gallery.
    bool HasGallery();

    static inline engine::StaticRef<MobileScreenshotManager> _instance;
    static inline engine::PerRun<std::string> targetSaveFolderPath;
    /// Whether the folder is the data folder itself, where the game's other files lie too.
    static inline engine::PerRun<bool> folderIsFallback;
    static const std::vector<std::string_view> invalidCharList;

    std::shared_ptr<ScreenshotData> currnetScreenshotData = std::make_shared<ScreenshotData>();
    bool inProcess = false;
    bool initFlag = false;
    /// Whether this capture paused the game for the preview.
    bool pausedForPreview = false;
    bool reportedNoGallery = false;
    /// Whether the preview took the last capture's record.
    bool previewTookLast = false;
    /// The logo's pixels, read once from the texture they come from.
    TextureUtility::Picture logoPixels;
    const engine::Texture* logoSource = nullptr;
    /// The template's target, which every fit starts from, and the screen that it was last fitted to.
    engine::Vec2 templateTargetSize{0};
    engine::Pixels fittedScreenSize{0};

    DESCRIBE(MobileScreenshotManager, Component, _instance, Instance, screenshotAutoShow, screenshotLogo,
             screenshotLogoAlpha, screenshotLogotAnchor, addLogo, limitScreenshotSize, screenshotTargetSize,
             screenshotFilePathList, dataList, scrollViewCanvas, currnetScreenshotData, pictureFormat, inProcess,
             screenshotButton, initFlag, targetSaveFolderPath, GetScreenshot, Show, Hide, ClearAllScreenshots,
             UnlockScreenshotProcess, GetScreenshotFolder)
};

} // namespace MobileScreenshot
