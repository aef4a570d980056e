/*
 * Takes pictures of the screen or of chosen cameras, writes them to files and feeds the preview
 * and the gallery. Both capture routes lock the process, pass the image through DealScreenShot and
 * TextureToFile, and offer the record to the preview; the lock is lifted at once if the preview
 * declines, or by the preview as it hides. A failed capture is logged and gives an empty record,
 * so the steps after it still run. The gallery lists what is in the folder: Show reads the file
 * names again and brings dataList in step with them.
 */
#include "services/screenshots/mobile_screenshot_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame_capture.h"
#include "engine/scene/scenes.h"
#include "foundation/audio_time/time_manager.h"
#include "platform/media/picture_encoder.h"
#include "platform/os/os_services.h"
#include "platform/os/whole_files.h"
#include "platform/product.h"
#include "services/screenshots/mobile_screenshot_auto_show.h"
#include "services/screenshots/mobile_screenshot_brower_button.h"
#include "services/screenshots/mobile_screenshot_element.h"
#include "services/screenshots/mobile_screenshot_scroll_view.h"
#include "services/service_object.h"

#include <ranges>

namespace MobileScreenshot {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int jpegQuality = 100;

bool EndsWithPng(std::string_view path) {
    return ToLower(path).ends_with(".png");
}

} // namespace

// Characters that Windows does not allow in file names; they are taken out of the product's name
// before it names a folder.
const std::vector<std::string_view> MobileScreenshotManager::invalidCharList = {"\\", "/", ":", "*", "?",
                                                                                "\"", "|", "<", ">"};

Ref<MobileScreenshotManager> MobileScreenshotManager::Instance() {
    // While the game quits no manager is searched for or made, so the answer can be empty and
    // callers have to test it.
    if (_instance || IsQuitting())
        return _instance;

    _instance = FindFirst<MobileScreenshotManager>();
    if (!_instance) {
        _instance =
            MakeServiceObject(ClassOf<MobileScreenshotManager>(), LogLevel::Error).Get<MobileScreenshotManager>();
        // Init may have run already from OnCreate; initFlag makes the second call do nothing.
        _instance->Init();
    }
    return _instance;
}

void MobileScreenshotManager::OnCreate() {
    Init();
}

// Must take effect once only: a second pass would take the fitted size for the template and switch
// off a preview or gallery that is showing.
void MobileScreenshotManager::Init() {
    if (initFlag)
        return;
    initFlag = true;

    if (HasGallery())
        scrollViewCanvas->Object().SetActive(false);
    if (screenshotAutoShow)
        screenshotAutoShow->Object().SetActive(false);
    // Copied before FitTargetSize writes its result over screenshotTargetSize.
    templateTargetSize = screenshotTargetSize;
    FitTargetSize();
}

void MobileScreenshotManager::FitTargetSize() {
    const Pixels screen(Input::ScreenSize());
    if (screen == fittedScreenSize)
        return;
    // Worked out from the template and not from the last result, so repeated changes of the screen
    // size do not add up.
    screenshotTargetSize = TextureUtility::GetFitScreenshotSize(templateTargetSize, screen);
    fittedScreenSize = screen;
}

bool MobileScreenshotManager::HasGallery() {
    if (scrollViewCanvas)
        return true;
    // The exchange lets the error through once per manager, though this is asked at each opening
    // and closing.
    if (!std::exchange(reportedNoGallery, true))
        LogError("MobileScreenshotManager on \"{}\" has no gallery; screenshots are taken but not shown.",
                 Object().Path());
    return false;
}

// Capture

void MobileScreenshotManager::GetScreenshot(Button* button) {
    GetScreenshot(button, nullptr);
}

void MobileScreenshotManager::GetScreenshot(Button* button, Callback callback) {
    // A request during a running capture is dropped together with its callback, which is then not
    // called.
    if (inProcess)
        return;

    LockScreenshotProcess(button);
    getScreenshotCallbackAction = std::move(callback);
    // The picture is taken at the end of the frame and the preview comes after it, so the game is
    // stopped already here. The flag remembers that this pause is the manager's, to be undone if
    // the preview declines.
    pausedForPreview = screenshotAutoShow && screenshotAutoShow->enableAutoShow && screenshotAutoShow->setTimeScale;
    if (pausedForPreview)
        TimeManager::SetScale(0);
    StartTask(RenderScreenToTexture(getScreenshotCallbackAction));
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::GetScreenshot(Camera* camera, Button* button) {
    if (!camera)
        return nullptr;
    return GetScreenshot(Cameras{camera}, button);
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::GetScreenshot(const Cameras& cameras, Button* button) {
    // Null means that nothing was tried, because a capture is running or, in the overload above,
    // there is no camera. A capture that was tried and failed gives an empty record instead.
    if (inProcess)
        return nullptr;

    LockScreenshotProcess(button);
    const std::string path = GetFullFileName(pictureFormat);
    currnetScreenshotData = CaptureCameraScreenshot(cameras, path);
    // This route captures without waiting and has not paused anything yet, so a declined preview
    // must not reset the time scale. The pause follows below, once the preview has accepted.
    pausedForPreview = false;
    CheckAutoShowScreenshotElement(currnetScreenshotData);
    // previewTookLast is true only when screenshotAutoShow exists, so the pointer needs no test of
    // its own.
    if (previewTookLast && screenshotAutoShow->enableAutoShow && screenshotAutoShow->setTimeScale)
        TimeManager::SetScale(0);
    return currnetScreenshotData;
}

void MobileScreenshotManager::LockScreenshotProcess(Button* button) {
    // Kept so that UnlockScreenshotProcess can enable the same button again, possibly many frames
    // later.
    screenshotButton = button;
    if (button)
        button->SetInteractable(false);
    inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
    if (screenshotButton)
        screenshotButton->SetInteractable(true);
    inProcess = false;
}

// The callback is the stored one, which GetScreenshotResult calls.
Task MobileScreenshotManager::RenderScreenToTexture(Callback) {
    // Waits until the frame has been drawn; read earlier, the screen could lack part of it.
    co_await EndOfFrame();

    std::optional<Image> screen = FrameCapture::Screen();
    // Starts as an empty record so that a failed read still reaches GetScreenshotResult. Without
    // that call the lock would stay on and later captures would be refused.
    std::shared_ptr<ScreenshotData> record = std::make_shared<ScreenshotData>();
    if (screen)
        record = TextureToFile(DealScreenShot(std::make_shared<const Image>(std::move(*screen))),
                               GetFullFileName(pictureFormat));
    else
        LogError("MobileScreenshotManager.RenderScreenToTexture: the screen cannot be read");

    currnetScreenshotData = record;
    GetScreenshotResult(record);
}

void MobileScreenshotManager::GetScreenshotResult(const std::shared_ptr<ScreenshotData>& record) {
    // The preview decides before the callback runs. The callback gets the record even when it is
    // empty, so it has to check for that.
    CheckAutoShowScreenshotElement(record);
    if (getScreenshotCallbackAction)
        getScreenshotCallbackAction(record);
}

void MobileScreenshotManager::CheckAutoShowScreenshotElement(const std::shared_ptr<ScreenshotData>& record) {
    // Either the preview takes the record and later unlocks the capture from Hide(true), or the
    // lock and the manager's own pause end here.
    previewTookLast = screenshotAutoShow && screenshotAutoShow->ShowWithCheck(record);
    if (previewTookLast)
        return;

    UnlockScreenshotProcess();
    if (std::exchange(pausedForPreview, false))
        TimeManager::SetScale(1);
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::CaptureCameraScreenshot(const Cameras& cameras,
                                                                                 const std::string& path) {
    const Pixels screen(Input::ScreenSize());
    return CaptureCameraScreenshot(cameras, screen.x, screen.y, path);
}

std::shared_ptr<ScreenshotData> MobileScreenshotManager::CaptureCameraScreenshot(const Cameras& cameras, int width,
                                                                                 int height, const std::string& path) {
    // Cameras that have gone since the list was made are left out; the others keep their order.
    std::vector<Camera*> live;
    for (const Ref<Camera>& camera : cameras)
        if (camera)
            live.push_back(camera.Get());

    std::optional<Image> seen = FrameCapture::Cameras(live, {width, height});
    if (!seen) {
        LogError("MobileScreenshotManager.CaptureCameraScreenshot: the cameras cannot be drawn");
        return std::make_shared<ScreenshotData>();
    }
    return TextureToFile(DealScreenShot(std::make_shared<const Image>(std::move(*seen))), path);
}

TextureUtility::Picture MobileScreenshotManager::DealScreenShot(TextureUtility::Picture picture) {
    // Asked at each capture, because the screen may have turned or changed size since Init.
    FitTargetSize();
    // Scaling comes before the logo, so the logo is laid on the final size and is not scaled along
    // with the picture. The casts drop fractions: 1279.8 becomes 1279.
    if (limitScreenshotSize)
        picture = TextureUtility::ScaleTexture(picture, static_cast<int>(screenshotTargetSize.x),
                                               static_cast<int>(screenshotTargetSize.y));
    if (addLogo && screenshotLogo) {
        // The logo's pixels are read once and kept. They are read again when screenshotLogo points
        // to another texture or when the last read failed.
        if (!logoPixels || logoSource != screenshotLogo.get()) {
            std::optional<Image> read = screenshotLogo->ReadPixels();
            logoPixels = read ? std::make_shared<const Image>(std::move(*read)) : nullptr;
            logoSource = screenshotLogo.get();
        }
        picture = TextureUtility::CombineTexture(picture, logoPixels, screenshotLogotAnchor, screenshotLogoAlpha);
    }
    return picture;
}

// Files

std::shared_ptr<ScreenshotData> MobileScreenshotManager::TextureToFile(const TextureUtility::Picture& picture,
                                                                       const std::string& path) {
    // Stays empty until the file is written. Path and picture are set last, so a record with a
    // path stands for a write that went through.
    auto record = std::make_shared<ScreenshotData>();
    if (path.empty()) {
        LogError("invalid file path");
        return record;
    }

    try {
        // An older file of this name goes first; a missing one is no error for fs::remove.
        fs::remove(path);
        // The path's ending picks the encoder: .png in either case gives PNG, and anything else
        // gives JPEG. A missing picture gives no bytes and so ends in the throw below, which takes
        // it to the same log line as the file errors.
        const std::vector<uint8_t> bytes = !picture            ? std::vector<uint8_t>{}
                                           : EndsWithPng(path) ? platform::EncodePng(*picture)
                                                               : platform::EncodeJpeg(*picture, jpegQuality);
        if (bytes.empty())
            throw std::runtime_error(fmt::format("a picture of {}x{} pixels cannot be encoded for {}",
                                                 picture ? picture->size.x : 0, picture ? picture->size.y : 0, path));

        // A bare name lies in the working folder, which is there already.
        const size_t separator = path.find_last_of(FolderSeparatedStr(path));
        const std::string folder = separator == std::string::npos ? "" : path.substr(0, separator);
        if (!folder.empty() && !fs::exists(folder))
            fs::create_directories(folder);
        platform::WriteWhole(path, bytes);
        LogInfo("Save Screenshot {}", path);

        record->path = path;
        record->tex = picture;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
    return record;
}

// The backslash is chosen only when the path has backslashes and no slash: C:\Shots gives a
// backslash, while C:/Shots\Old and Shots give a slash. An empty path is judged by the data
// folder.
std::string MobileScreenshotManager::FolderSeparatedStr(std::string_view path) {
    const std::string tested = path.empty() ? platform::Os().DataFolder().string() : std::string(path);
    return Contains(tested, "/") || !Contains(tested, "\\") ? "/" : "\\";
}

// For example, "Run: Go?" becomes "Run Go".
std::string MobileScreenshotManager::RemoveInvlidFileNameChar(std::string_view name) {
    std::string kept(name);
    for (std::string_view character : invalidCharList)
        kept = ReplaceAll(kept, character, "");
    return kept;
}

// Recognises the names that GetFullFileName builds, and has to change together with it, since
// ClearAllScreenshots deletes by this test. 20240305090702.jpg and 20240305090702_01.png pass;
// 20240305090702_1.jpg fails for its single digit, and .JPG fails because case counts. The digits
// are not checked as a date.
bool MobileScreenshotManager::IsScreenshotFileName(std::string_view name) {
    constexpr size_t timeDigits = 14;
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!name.ends_with(".jpg") && !name.ends_with(".png"))
        return false;

    // Both endings are 4 characters long.
    const std::string_view stem = name.substr(0, name.size() - 4);
    if (stem.size() < timeDigits || !digits(stem.substr(0, timeDigits)))
        return false;
    const std::string_view rest = stem.substr(timeDigits);
    // Two digits are the least after the underscore, but a hundredth repeat with its three passes
    // too.
    return rest.empty() || (rest.size() >= 3 && rest[0] == '_' && digits(rest.substr(1)));
}

std::string MobileScreenshotManager::GetScreenshotFolder() {
    // The folder is settled by the first call and then reused, together with folderIsFallback.
    if (!targetSaveFolderPath->empty())
        return *targetSaveFolderPath;

    const std::string own = platform::Os().DataFolder().string();
    const std::string separator = FolderSeparatedStr(own);
    // Without a data folder of its own the game's working folder serves, never the root of the file system.
    std::string base = own;
    if (!base.empty() && !base.ends_with(separator))
        base += separator;

    std::string folder = base + RemoveInvlidFileNameChar(platform::Product::Get().name) + separator;
    *folderIsFallback = false;
    try {
        fs::create_directories(folder);
        // The walk has no body because only its exceptions matter: create_directories is content
        // with a folder that exists, even if it cannot be read.
        for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        }
    } catch (const std::exception& error) {
        LogError("ScreenShot --> Save Folder:{} Access Denied! --> Use Self persistentDataPath Folder:{} ({})", folder,
                 own, error.what());
        // The fallback can hold other files of the game, so folderIsFallback makes
        // LoadScreenshotPaths filter by name.
        folder = base;
        *folderIsFallback = true;
    }

    LogInfo("ScreenShot Folder: {}", folder);
    *targetSaveFolderPath = folder;
    return folder;
}

std::string MobileScreenshotManager::GetFullFileName(std::string_view format) {
    const LocalTime now = Clock::Now();
    const std::string folder = GetScreenshotFolder();
    // An empty format or jpg gives .jpg; every other value gives .png.
    const std::string extension = format.empty() || format == "jpg" ? ".jpg" : ".png";
    // Fixed widths with leading zeros make the order of the text the order of time: 5 March 2024,
    // 09:07:02 becomes 20240305090702. LoadScreenshotPaths relies on this when it sorts.
    const std::string stem =
        fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.year, now.month, now.day, now.hour, now.minute, now.second);

    std::string path = folder + stem + extension;
    std::error_code ignored;
    // A second picture within the same second gets _01, the next _02. If the check itself fails,
    // exists answers false and the loop ends with the current name.
    for (int repeat = 1; fs::exists(path, ignored); ++repeat)
        path = fmt::format("{}{}_{:02}{}", folder, stem, repeat, extension);
    return path;
}

std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() {
    const std::string folder = GetScreenshotFolder();
    std::vector<std::string> paths;
    try {
        fs::create_directories(folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // Files with the part ending are left out everywhere, and in the fallback folder also
            // those whose names are not a screenshot's.
            if (entry.is_regular_file() && !name.ends_with(platform::partEnding) &&
                (!*folderIsFallback || IsScreenshotFileName(name)))
                paths.push_back(folder + name);
        }
    } catch (const std::exception& error) {
        LogError("Search screenshots path error :{}", error.what());
        // A half-read list is not handed on; the caller gets an empty one.
        paths.clear();
    }

    // Descending, so the newest comes first. A repeat such as _01 comes before the plain name of
    // its second, because the underscore sorts after the dot.
    std::ranges::sort(paths, std::greater<>());
    return paths;
}

// Gallery

void MobileScreenshotManager::Show(int index) {
    // Opening the gallery counts as having seen the new screenshots, so the badge is cleared even
    // when there is no gallery to open.
    MobileScreenshotBrowerButton::FreshElementCount(0);
    screenshotFilePathList = LoadScreenshotPaths();
    SyncDataList();
    if (!HasGallery())
        return;

    // Filled before it is switched on, so it comes up with the current list.
    scrollViewCanvas->Load(dataList, index);
    scrollViewCanvas->Object().SetActive(true);
}

// Keeps the records of files that are still there, along with any picture they hold, and makes new
// ones only for new paths. With paths C, B, A and records B, X, A, the erase drops X and the loop
// inserts C in front of B. The comparison is by exact path text.
void MobileScreenshotManager::SyncDataList() {
    const std::vector<std::string>& paths = screenshotFilePathList;
    if (std::ranges::equal(paths, dataList, {}, {}, [](const auto& record) { return record->path; }))
        return;

    std::erase_if(dataList, [&](const auto& record) { return std::ranges::find(paths, record->path) == paths.end(); });
    for (size_t i = 0; i < paths.size(); ++i) {
        if (i >= dataList.size())
            dataList.push_back(std::make_shared<ScreenshotData>(paths[i]));
        else if (dataList[i]->path != paths[i])
            dataList.insert(dataList.begin() + static_cast<std::ptrdiff_t>(i),
                            std::make_shared<ScreenshotData>(paths[i]));
    }
    // The loop has brought the list to at least this length, so this only cuts off records left
    // over from a different order and adds no null ones.
    dataList.resize(paths.size());
}

void MobileScreenshotManager::Hide() {
    if (!HasGallery())
        return;

    scrollViewCanvas->Object().SetActive(false);
    if (scrollViewCanvas->setTimeScale)
        TimeManager::SetScale(1);
}

void MobileScreenshotManager::ClearAllScreenshots() {
    for (const std::string& path : LoadScreenshotPaths()) {
        // Files under other names in the folder are spared.
        if (!IsScreenshotFileName(fs::path(path).filename().string()))
            continue;
        try {
            fs::remove(path);
        } catch (const std::exception& error) {
            LogError("Clear Screenshot Error : {}", error.what());
            break;
        }
    }

    // An open gallery has to be emptied now; a closed one catches up at the next Show.
    if (HasGallery() && scrollViewCanvas->Object().IsActive()) {
        dataList.clear();
        scrollViewCanvas->Load(dataList, -1);
    }
    MobileScreenshotBrowerButton::FreshElementCount(0);
}

bool MobileScreenshotManager::CheckPreloadScreenshotFlag(const std::vector<Ref<MobileScreenshotElement>>& elements,
                                                         const std::shared_ptr<ScreenshotData>& record) const {
    // Empty references in the list are skipped and do not count as a match.
    return std::ranges::any_of(elements, [&](const Ref<MobileScreenshotElement>& element) {
        return element && ScreenshotData::op_Equality(element->data, record);
    });
}

} // namespace MobileScreenshot
