/*
 * Drives the screenshot manager through whole captures in a temporary data folder and checks the
 * files, records, errors and locks they leave behind. The fixture replaces the screen and the
 * cameras with plain grey pictures, so no real rendering is needed. A screen capture is only
 * requested by GetScreenshot and finishes when Frames() runs, while a camera capture returns its
 * record at once. File names come from the test clock, which is why several captures in one test
 * fall into the same second. Expected errors are taken with TakeError, and the permission and file
 * size tests put the process back as it was before they check their results.
 */
#include "engine/input/input.h"
#include "engine/render/frame_capture.h"
#include "engine/storage/stored_settings.h"
#include "foundation/audio_time/time_manager.h"
#include "platform/media/picture_header.h"
#include "platform/os/desktop_os.h"
#include "services/screenshots/mobile_screenshot_auto_show.h"
#include "services/screenshots/mobile_screenshot_manager.h"
#include "services/screenshots/mobile_screenshot_scroll_view.h"
#include "support/engine_test.h"

#include <csignal>
#include <fstream>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace engine;
using namespace testing;
using namespace MobileScreenshot;
namespace fs = std::filesystem;

namespace {

std::optional<platform::PictureHeader> HeaderOf(const fs::path& file) {
    // A file that cannot be opened yields no bytes here rather than an exception, so a missing
    // file shows up in the header that is returned.
    std::ifstream stream(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return platform::ReadPictureHeader(bytes);
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    // The iterator gives no fixed order, hence the sort by bytes: '.' comes before '_', and
    // capitals before small letters. It throws if the folder is missing, so an empty result also
    // proves that the folder exists.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

/// The superuser writes anywhere, so while this lives the process gives up overriding permissions, and stays root.
class WithoutOverridingPermissions {
public:
    // A pid of 0 means the calling thread, so the capabilities change for that thread and the
    // writes under test have to happen on it. Version 3 of the header splits the capability bits
    // over two 32-bit words, hence the arrays.
    WithoutOverridingPermissions() : header{_LINUX_CAPABILITY_VERSION_3, 0} {
        syscall(SYS_capget, &header, held);
        __user_cap_data_struct fewer[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(held), std::end(held), fewer);
        // Only the effective bits are cleared. The permitted ones stay, and without them the
        // destructor could not raise the effective bits again. A capability's number picks the
        // word by / 32 and the bit by % 32.
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            fewer[capability / 32].effective &= ~(1u << (capability % 32));
        syscall(SYS_capset, &header, fewer);
    }
    ~WithoutOverridingPermissions() { syscall(SYS_capset, &header, held); }

private:
    __user_cap_header_struct header;
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3]{};
};

class ScreenshotsTest : public EngineTest {
public:
    ScreenshotsTest() {
        // The folder must exist before a test runs, since several tests list it or change its mode
        // without having written to it.
        fs::create_directories(data);
        SetUpRun();
    }

    /// The player's folder, and a screen of 2560 x 1440 that is grey, where the cameras see a lighter grey.
    void SetUpRun() {
        platform::DesktopOs::Get().dataFolder = data;
        Input::SetScreenSize({2560, 1440});
        FrameCapture::Provide(
            [this]() -> std::optional<Image> {
                ++screenReads;
                // The picture takes the current screen size, but the pixel count is fixed at 2560
                // x 1440. That covers the sizes used in these tests; a larger screen would need a
                // longer vector. As the pixels are all alike, the row length does not matter.
                return Image{Pixels(Input::ScreenSize()),
                             std::vector<PackedColor>(2560 * 1440, PackedColor(40, 40, 40, 255))};
            },
            [this](std::span<Camera* const> cameras, Pixels size) -> std::optional<Image> {
                // One entry is added for each drawing, holding its number of cameras, so the list
                // tells both how often and with how many cameras pictures were drawn.
                drawnCameras.push_back(static_cast<int>(cameras.size()));
                return Image{
                    size, std::vector<PackedColor>(static_cast<size_t>(size.x) * size.y, PackedColor(90, 90, 90, 255))};
            });
    }

    /// A manager with a gallery and no preview, so that every capture ends at once.
    MobileScreenshotManager& Manager(std::string_view fields = "") {
        // Doubled braces are literal ones for fmt. The extra fields go in after a comma, and when
        // there are none the comma is left at the end, which YAML allows in a flow mapping.
        return Make<MobileScreenshotManager>(fmt::format(
            "{{name: MobileScreenshotManager, components: {{MobileScreenshotManager: {{scrollViewCanvas: Gallery, "
            "{}}}}}, children: [{{name: Gallery, components: {{MobileScreenshotScrollView: {{}}}}}}]}}",
            fields));
    }

    /// A screen capture, written at the end of the frame.
    std::shared_ptr<ScreenshotData> Capture(MobileScreenshotManager& manager) {
        std::shared_ptr<ScreenshotData> taken;
        // The callback refers to a local variable, so the capture has to finish within the
        // Frames() call below, before this function returns.
        manager.GetScreenshot(nullptr, [&](const std::shared_ptr<ScreenshotData>& record) { taken = record; });
        Frames();
        return taken;
    }

    fs::path Folder() const { return data / "Kerbside"; }

    // Initialised from the base class's temporary folder, and so ready when the constructor body
    // uses it.
    const fs::path data = folder.path / "data";
    int screenReads = 0;
    std::vector<int> drawnCameras;
};

} // namespace

TEST_F(ScreenshotsTest, ScreenCaptureIsWrittenAtTheFramesEndAsAJpegOfTheFittedSize) {
    // The start time is set before Restart() so that the new run begins with it. The file name is
    // then that local time as 14 digits, from the year down to the second.
    wallClockStart = *LocalTime::ParseSeconds("2024-03-05T09:15:02");
    Restart();
    SetUpRun();
    MobileScreenshotManager& manager = Manager();

    std::shared_ptr<ScreenshotData> taken;
    manager.GetScreenshot(nullptr, [&](const std::shared_ptr<ScreenshotData>& record) { taken = record; });
    EXPECT_EQ(screenReads, 0) << "nothing is read before the frame ends";
    Frames();

    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->path, (Folder() / "20240305091502.jpg").string());
    const auto header = HeaderOf(taken->path);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->kind, "jpeg");
    // 2560 x 1440 at 0.75 is exactly 1920 x 1080, and both sides are already multiples of 8.
    EXPECT_EQ(header->size, Pixels(1920, 1080));
    EXPECT_EQ(taken->tex->size, Pixels(1920, 1080));
    EXPECT_EQ(Logged("ScreenShot Folder: " + Folder().string() + "/"), 1);
}

TEST_F(ScreenshotsTest, TheFormatAndTheNameEndingChooseTheEncoding) {
    const struct {
        // An empty format means JPEG, like "jpg". The word "jpeg" does not select JPEG here and
        // yields a PNG.
        std::string format, extension, kind;
    } cases[] = {{"jpg", ".jpg", "jpeg"}, {"", ".jpg", "jpeg"}, {"png", ".png", "png"}, {"jpeg", ".png", "png"}};
    for (const auto& [format, extension, kind] : cases) {
        MobileScreenshotManager& manager = Manager(fmt::format("pictureFormat: \"{}\"", format));
        // Several captures may share a second and get a number in their names, so just the ending
        // is compared.
        const auto taken = Capture(manager);
        ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(taken)) << format;
        EXPECT_THAT(taken->path, EndsWith(extension)) << format;
        EXPECT_EQ(HeaderOf(taken->path)->kind, kind) << format;
    }

    // Only the ending counts, not "png" in the folders above.
    const fs::path path = data / "spng" / "shot.jpg";
    const auto picture = TextureUtility::CreateColorTexture(engine::colors::red, 16, 8);
    MobileScreenshotManager::TextureToFile(picture, path.string());
    EXPECT_EQ(HeaderOf(path)->kind, "jpeg");
    // The ending is compared without regard to case.
    MobileScreenshotManager::TextureToFile(picture, (data / "shot.PNG").string());
    EXPECT_EQ(HeaderOf(data / "shot.PNG")->kind, "png");

    // A bare name goes into the working folder, rather than a folder of that name.
    const fs::path working = fs::current_path();
    // The working folder belongs to the whole process, so it is put back straight after the call,
    // before the result is checked.
    fs::current_path(data);
    const auto bare = MobileScreenshotManager::TextureToFile(picture, "bare.png");
    fs::current_path(working);
    EXPECT_EQ(bare->path, "bare.png");
    EXPECT_TRUE(fs::is_regular_file(data / "bare.png"));
}

// The first file keeps the plain name and later ones in the same second get _01 and _02. The
// listing turns this round, so the plain name, being the oldest, comes last.
TEST_F(ScreenshotsTest, CapturesInOneSecondAreAllKeptNewestFirst) {
    MobileScreenshotManager& manager = Manager();
    for (int shot = 0; shot < 3; ++shot)
        Capture(manager);

    EXPECT_THAT(NamesIn(Folder()), ElementsAre("20270310120000.jpg", "20270310120000_01.jpg", "20270310120000_02.jpg"));
    EXPECT_THAT(MobileScreenshotManager::LoadScreenshotPaths(),
                ElementsAre(EndsWith("_02.jpg"), EndsWith("_01.jpg"), EndsWith("20270310120000.jpg")));
}

TEST_F(ScreenshotsTest, AScreenshotCutShortByACrashIsNeverListed) {
    MobileScreenshotManager& manager = Manager();
    // A leftover ending in .part is passed over by the listing and is not removed by a later
    // capture either.
    folder.Write("data/Kerbside/20270310115959.jpg.part", "\xff\xd8 cut short");

    const auto taken = Capture(manager);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(taken));
    EXPECT_THAT(MobileScreenshotManager::LoadScreenshotPaths(), ElementsAre(taken->path));
    EXPECT_THAT(NamesIn(Folder()), ElementsAre("20270310115959.jpg.part", "20270310120000.jpg"));
}

TEST_F(ScreenshotsTest, ARequestDuringACaptureDoesNothingAndTheButtonIsLockedMeanwhile) {
    MobileScreenshotManager& manager = Manager();
    Button& button = Make<Button>("{components: {Button: {}}}");
    int calls = 0;
    // The callbacks add 1 and 10, so a total of 1 proves that the first request ran once and the
    // second never reported back.
    manager.GetScreenshot(&button, [&](const auto&) { ++calls; });
    EXPECT_FALSE(button.interactable);
    manager.GetScreenshot(nullptr, [&](const auto&) { calls += 10; });
    // The lock covers camera captures too, although they do not wait for the end of the frame:
    // this one returns null.
    EXPECT_EQ(manager.GetScreenshot(Camera::Main(), nullptr), nullptr);
    Frames();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(NamesIn(Folder()).size(), 1u);
}

TEST_F(ScreenshotsTest, ACaptureThatThePreviewDeclinesEndsAtOnceAndUndoesOnlyItsOwnPause) {
    // In the first two rows nothing pauses the game and the scale stays at 0.5. In the last one
    // the capture pauses it at 0, and ending the pause sets 1 rather than the earlier 0.5. A 4 x 4
    // screen fits to 0 x 0, which is what makes the write fail.
    const struct {
        std::string preview;
        Pixels screen;
        float scaleDuring, scaleAfter;
    } cases[] = {
        {"enableAutoShow: false", {1280, 720}, 0.5f, 0.5f},
        {"enableAutoShow: true, setTimeScale: false", {4, 4}, 0.5f, 0.5f},
        {"enableAutoShow: true, setTimeScale: true", {4, 4}, 0, 1}, // the write fails, so the preview declines
    };
    for (const auto& [preview, screen, scaleDuring, scaleAfter] : cases) {
        auto& manager = Make<MobileScreenshotManager>(fmt::format(
            "{{components: {{MobileScreenshotManager: {{screenshotAutoShow: Preview, scrollViewCanvas: Gallery}}}}, "
            "children: [{{name: Gallery, components: {{MobileScreenshotScrollView: {{}}}}}}, "
            "{{name: Preview, components: {{MobileScreenshotAutoShow: {{{}}}}}}}]}}",
            preview));
        Input::SetScreenSize(screen);
        TimeManager::SetScale(0.5f);
        Frames();
        int calls = 0;
        manager.GetScreenshot(nullptr, [&](const auto&) { ++calls; });
        EXPECT_EQ(Clock::TimeScale(), scaleDuring) << preview;
        Frames();

        EXPECT_EQ(calls, 1) << preview;
        EXPECT_EQ(Clock::TimeScale(), scaleAfter) << preview;
        manager.GetScreenshot(nullptr, [&](const auto&) { ++calls; });
        Frames();
        EXPECT_EQ(calls, 2) << preview << ": the capture was unlocked";
        // The result is not checked, because the 1280 x 720 row writes its file and reports no
        // such error.
        TakeError("cannot be encoded");
        // Destroyed here so that the next row does not meet an older manager, Gallery or Preview
        // of the same name.
        manager.Object().DestroyNow();
    }
}

TEST_F(ScreenshotsTest, CameraCapturesDrawTheirCamerasAtOnce) {
    MobileScreenshotManager& manager = Manager();
    Camera& first = Make<Camera>("{components: {Camera: {}}}");
    Camera& second = Make<Camera>("{components: {Camera: {}}}");

    // A bare nullptr would fit more than one overload, so the cast picks the one for a camera.
    // Without a camera nothing is drawn, as the list of drawings below shows.
    EXPECT_EQ(manager.GetScreenshot(static_cast<Camera*>(nullptr), nullptr), nullptr);
    const auto one = manager.GetScreenshot(&first, nullptr);
    const auto two = manager.GetScreenshot(MobileScreenshotManager::Cameras{&first, &second}, nullptr);

    EXPECT_THAT(drawnCameras, ElementsAre(1, 2));
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(one));
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(two));
    // Both are taken in the same second, so the second needs a name of its own to leave the first
    // intact.
    EXPECT_NE(one->path, two->path);
    EXPECT_EQ(HeaderOf(two->path)->size, Pixels(1920, 1080));
}

TEST_F(ScreenshotsTest, TheTargetIsFittedAgainWhenTheScreenChangesShape) {
    MobileScreenshotManager& manager = Manager();
    EXPECT_EQ(manager.screenshotTargetSize, Vec2(1920, 1080));

    // The screen changes after the manager was made, so the capture itself has to work out the
    // target anew. 2560 x 1080 at 0.75 is 1920 x 810, cut to 1920 x 808; 1280 x 720 already fits
    // and is kept.
    Input::SetScreenSize({2560, 1080});
    const auto wide = Capture(manager);
    EXPECT_EQ(HeaderOf(wide->path)->size, Pixels(1920, 808));
    Input::SetScreenSize({1280, 720});
    EXPECT_EQ(HeaderOf(Capture(manager)->path)->size, Pixels(1280, 720));
}

TEST_F(ScreenshotsTest, TheLogoIsBlendedIntoTheLowerRightCorner) {
    WriteContent("textures/TestLogo.png", "");
    auto logo = std::make_shared<Image>(Image{{2, 2}, std::vector<PackedColor>(4, PackedColor(255, 0, 0, 255))});
    ASSERT_TRUE(logo->WritePng(folder.path / "content/textures/TestLogo.png"));
    // Both sides are multiples of 8 and within the limit, so the capture is not scaled and single
    // pixels can be compared. PNG serves the same end, since JPEG would shift the colours.
    Input::SetScreenSize({16, 8});
    MobileScreenshotManager& manager = Manager("screenshotLogo: TestLogo, pictureFormat: png");

    const auto taken = Capture(manager);
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(taken));
    const Image& picture = *taken->tex;
    // The 2 x 2 logo covers columns 14 and 15 and rows 6 and 7, counted from the top. The last two
    // checks look just left of it and just above it.
    EXPECT_EQ(picture.At(15, 7).ToVec4(), Vec4(1, 0, 0, 1));
    EXPECT_EQ(picture.At(14, 6).ToVec4(), Vec4(1, 0, 0, 1));
    EXPECT_NE(picture.At(13, 7).ToVec4(), Vec4(1, 0, 0, 1));
    EXPECT_NE(picture.At(15, 5).ToVec4(), Vec4(1, 0, 0, 1));
}

TEST_F(ScreenshotsTest, ClearingDeletesOnlyWhatTheGameWrote) {
    // A name counts with 14 digits, then optionally an underscore and at least two more digits,
    // then .jpg or .png in small letters. So _123 passes, while _1, 13 digits, .jpeg, .JPG and a
    // stray x do not.
    const struct {
        std::string name;
        bool isScreenshot;
    } names[] = {{"20270310123456.jpg", true},     {"20270310123456_01.png", true},
                 {"20270310123456_123.jpg", true}, {"20270310123456_1.jpg", false},
                 {"2027031012345.jpg", false},     {"20270310123456.jpeg", false},
                 {"holiday.jpg", false},           {"notes.txt", false},
                 {"20270310123456.JPG", false},    {"20270310123456x.jpg", false}};
    for (const auto& [name, isScreenshot] : names) {
        EXPECT_EQ(MobileScreenshotManager::IsScreenshotFileName(name), isScreenshot) << name;
        folder.Write(fs::path("data/Kerbside") / name, "bytes");
    }
    // The name matches the pattern, so it is the subfolder alone that keeps this file: clearing
    // does not go down into folders.
    folder.Write("data/Kerbside/album/20270310123456.jpg", "kept in a folder of the player's");

    Manager().ClearAllScreenshots();
    EXPECT_THAT(NamesIn(Folder()),
                ElementsAre("2027031012345.jpg", "20270310123456.JPG", "20270310123456.jpeg", "20270310123456_1.jpg",
                            "20270310123456x.jpg", "album", "holiday.jpg", "notes.txt"));
    EXPECT_TRUE(fs::exists(Folder() / "album/20270310123456.jpg"));
}

TEST_F(ScreenshotsTest, AFileInThePlaceOfTheFolderSendsScreenshotsBesideTheSettings) {
    // A plain file with the folder's name stops the folder from being made, and captures fall back
    // to the data folder itself. The second file stands for others kept there, which clearing must
    // not touch.
    folder.Write("data/Kerbside", "a file");
    folder.Write("data/analytics.jsonl", "{}");
    MobileScreenshotManager& manager = Manager();

    const auto taken = Capture(manager);
    EXPECT_TRUE(TakeError("Access Denied! --> Use Self persistentDataPath Folder:" + data.string()));
    ASSERT_FALSE(ScreenshotData::IsNullOrEmpty(taken));
    EXPECT_EQ(fs::path(taken->path).parent_path(), data);

    // There the listing takes only screenshots, and clearing leaves the rest.
    EXPECT_THAT(MobileScreenshotManager::LoadScreenshotPaths(), ElementsAre(taken->path));
    manager.ClearAllScreenshots();
    EXPECT_THAT(NamesIn(data), ElementsAre("Kerbside", "analytics.jsonl"));
}

TEST_F(ScreenshotsTest, AReadOnlyDataFolderIsReportedAndTheCaptureEndsWithoutAFile) {
    MobileScreenshotManager& manager = Manager();
    Button& button = Make<Button>("{components: {Button: {}}}");
    constexpr mode_t readOnly = 0555;
    chmod(data.c_str(), readOnly);
    std::shared_ptr<ScreenshotData> taken;
    {
        // The scope has to include Frames(), since the file is written at the end of the frame. It
        // closes before the mode is changed back and the results are checked.
        const WithoutOverridingPermissions asAUser;
        manager.GetScreenshot(&button, [&](const auto& record) { taken = record; });
        Frames();
    }
    // Gives the owner the right to write again: 0555 | 0200 is 0755.
    chmod(data.c_str(), readOnly | S_IWUSR);

    // Two errors are expected: first the screenshot folder cannot be made, then the write into the
    // data folder used instead fails as well.
    EXPECT_TRUE(TakeError("Access Denied!"));
    EXPECT_TRUE(TakeError("cannot be written"));
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(taken));
    EXPECT_TRUE(button.interactable);
    // Also shows that making the manager creates no folder by itself, since it was made while the
    // data folder could still be written.
    EXPECT_THAT(NamesIn(data), IsEmpty());
}

TEST_F(ScreenshotsTest, AWriteCutShortByAFullDiskLeavesNoFile) {
    constexpr rlim_t room = 64; // bytes, less than the file needs
    const auto picture = TextureUtility::CreateColorTexture(engine::colors::red, 640, 360);
    const std::string path = (data / "20270310120000.png").string();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. While it
    // is ignored, the write fails with an error instead, much as on a full disk. It must be
    // ignored before the limit is lowered and restored after the limit is lifted.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard limit keeps its value, as a process without privileges
    // could not raise it again.
    const rlimit full{room, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const auto taken = MobileScreenshotManager::TextureToFile(TextureUtility::ScaleTexture(picture, 640, 360), path);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, previous);

    EXPECT_TRUE(TakeError("cannot be written"));
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(taken));
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(ScreenshotsTest, AFailedWriteLeavesNoFileAndTheCaptureEnds) {
    MobileScreenshotManager& manager = Manager();
    Input::SetScreenSize({4, 4}); // fits to nothing
    int calls = 0;
    std::shared_ptr<ScreenshotData> taken;
    // The callback runs even though the write fails, so whoever waits for the capture learns that
    // it has ended, with an empty record.
    manager.GetScreenshot(nullptr, [&](const auto& record) {
        ++calls;
        taken = record;
    });
    Frames();

    EXPECT_TRUE(TakeError("cannot be encoded"));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(taken));
    // The folder itself has been made by now; only the picture is missing from it.
    EXPECT_THAT(NamesIn(Folder()), IsEmpty());

    // With neither a picture nor a path, the path is what gets reported.
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(MobileScreenshotManager::TextureToFile(nullptr, "")));
    EXPECT_TRUE(TakeError("invalid file path"));
    Input::SetScreenSize({1280, 720});
    EXPECT_FALSE(ScreenshotData::IsNullOrEmpty(Capture(manager))) << "the next capture is not locked out";
}

TEST_F(ScreenshotsTest, OpeningTheGalleryBringsItsRecordsInStepWithTheFolder) {
    MobileScreenshotManager& manager = Manager();
    // Empty files will do, since the records are built from the names without reading the
    // contents.
    for (const char* name : {"20270310120001.jpg", "20270310120002.jpg", "20270310120003.jpg"})
        folder.Write(fs::path("data/Kerbside") / name, "");
    manager.Show(0);
    ASSERT_EQ(manager.dataList.size(), 3u);
    // With the newest first this is the record of ...02.jpg. It stays in the middle after ...03
    // goes and ...04 comes, so the same index can be compared later.
    const auto kept = manager.dataList[1];

    // One file goes and another comes: the counts agree, but the records follow the folder.
    fs::remove(Folder() / "20270310120003.jpg");
    folder.Write("data/Kerbside/20270310120004.jpg", "");
    // The gallery is closed and opened again because the records are brought up to date on
    // opening.
    manager.Hide();
    manager.Show(0);
    std::vector<std::string> paths;
    for (const auto& record : manager.dataList)
        paths.push_back(fs::path(record->path).filename().string());
    EXPECT_THAT(paths, ElementsAre("20270310120004.jpg", "20270310120002.jpg", "20270310120001.jpg"));
    // Compares the pointers rather than the paths: the record must be the same object, or a
    // picture it had loaded would be lost.
    EXPECT_EQ(manager.dataList[1], kept) << "a record that stays is the same, with its picture";
    EXPECT_EQ(FindFirst<MobileScreenshotScrollView>()->dataList.size(), 3u);
}

TEST_F(ScreenshotsTest, WithoutAGalleryTheRecordsStillFollowTheFolderAndOneErrorSaysSo) {
    MobileScreenshotManager& manager =
        Make<MobileScreenshotManager>("{name: MobileScreenshotManager, components: {MobileScreenshotManager: {}}}");
    folder.Write("data/Kerbside/20270310120001.jpg", "");
    // A stale count of 4 is stored first, so that the 0 read at the end must have been written by
    // the calls under test.
    StoredSettings::SetInt("MobileScreenshotBrowerButton_ElementCount", 4);
    manager.Show(0);
    manager.Hide();
    manager.ClearAllScreenshots();

    EXPECT_TRUE(TakeError("has no gallery"));
    // Three calls run without a gallery, yet the error is logged once.
    EXPECT_EQ(Logged("has no gallery"), 1);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(StoredSettings::Int("MobileScreenshotBrowerButton_ElementCount", -1), 0);
    EXPECT_THAT(NamesIn(Folder()), IsEmpty());
}

TEST_F(ScreenshotsTest, InstanceFindsTheScenesManagerOrMakesOneFromItsTemplate) {
    MobileScreenshotManager& placed = Manager();
    EXPECT_EQ(MobileScreenshotManager::Instance().Get(), &placed);

    placed.Object().DestroyNow();
    // The namespace is spelled out because gmock, whose names are also imported here, has a Ref of
    // its own.
    const engine::Ref<MobileScreenshotManager> made = MobileScreenshotManager::Instance();
    ASSERT_TRUE(made);
    EXPECT_NE(made.Get(), &placed);
    EXPECT_TRUE(made->screenshotLogo);
    EXPECT_TRUE(made->scrollViewCanvas);
    EXPECT_FALSE(made->scrollViewCanvas->Object().IsActive()) << "the gallery starts hidden";
    EXPECT_EQ(made->screenshotTargetSize, Vec2(1920, 1080));
}

TEST_F(ScreenshotsTest, WithoutItsTemplateABareManagerStillFitsItsCaptures) {
    // Replaces the template with one that cannot be used. Instance() then reports an error but
    // still returns a manager, without what the template would have set up.
    WriteContent("templates/MobileScreenshotManager.yaml", "{unusable: true}");
    const engine::Ref<MobileScreenshotManager> made = MobileScreenshotManager::Instance();
    EXPECT_TRUE(TakeError("MobileScreenshotManager"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->screenshotTargetSize, Vec2(1920, 1080));
    EXPECT_EQ(HeaderOf(Capture(*made)->path)->size, Pixels(1920, 1080));
}

TEST_F(ScreenshotsTest, RecordsAreEqualByPath) {
    const auto a = std::make_shared<ScreenshotData>("/x/20270310120001.jpg");
    const auto b = std::make_shared<ScreenshotData>("/x/20270310120001.jpg");
    EXPECT_TRUE(ScreenshotData::op_Equality(a, b));
    EXPECT_FALSE(ScreenshotData::op_Equality(a, ScreenshotData::Empty()));
    EXPECT_TRUE(ScreenshotData::op_Equality(nullptr, nullptr));
    EXPECT_FALSE(ScreenshotData::op_Equality(a, nullptr));
    // The hash differs between two records that are equal by path, so it cannot stand in for
    // op_Equality.
    EXPECT_NE(a->GetHashCode(), b->GetHashCode());
    EXPECT_EQ(a->shotFileName(), "20270310120001.jpg");
    // A path without a slash is its own file name.
    EXPECT_EQ(ScreenshotData("plain").shotFileName(), "plain");
    EXPECT_TRUE(ScreenshotData::IsNullOrEmpty(ScreenshotData::Empty()));
}

TEST_F(ScreenshotsTest, ARecordReadsItsFileOnlyWhenItsPictureIsNotInMemory) {
    MobileScreenshotManager& manager = Manager();
    Input::SetScreenSize({640, 360});
    const auto taken = Capture(manager);
    const Asset<Texture> shown = taken->Load(manager);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Size(), Pixels(640, 360));
    // A second Load returns the same texture instead of building another one.
    EXPECT_EQ(taken->Load(manager), shown) << "made once";

    // A new record knows just the path, so Load has to read the file and fill in tex.
    ScreenshotData fromFile(taken->path);
    ASSERT_TRUE(fromFile.Load(manager));
    EXPECT_EQ(fromFile.tex->size, Pixels(640, 360));

    fs::remove(taken->path);
    EXPECT_EQ(taken->Load(manager), shown) << "a picture in memory still shows after its file has gone";
    // Dispose drops the picture from memory. The file has gone too, so Load finds neither source
    // and returns nothing.
    taken->Dispose();
    EXPECT_FALSE(taken->Load(manager));

    folder.Write("data/Kerbside/notes.txt", "no picture");
    ScreenshotData junk((Folder() / "notes.txt").string());
    EXPECT_FALSE(junk.Load(manager));
    EXPECT_FALSE(junk.Load(manager));
    EXPECT_EQ(Logged("notes.txt shows nothing"), 1) << "read twice, said once";
}
