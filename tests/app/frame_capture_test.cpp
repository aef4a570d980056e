/*
 * Runs a whole game without a window and checks that its frames can be read back as pixels. The
 * fixture starts the game, loads a scene and runs some frames first, so both tests begin with a
 * scene that has been drawn. One test compares the screen with the game's own picture; the other
 * draws the main camera at another size.
 */
#include "app/game.h"
#include "engine/render/camera.h"
#include "engine/render/frame_capture.h"
#include "engine/scene/scenes.h"
#include "support/folders.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// A game without a window, in its garage, on a small screen.
class FrameCaptureTest : public testing::Test {
public:
    FrameCaptureTest() {
        game.Start();
        Scenes::Load("Garage");
        // Half a second of game time passes before a test reads a pixel.
        for (int frame = 0; frame < 30; ++frame)
            game.Frame(1.0 / 60);
    }

    static int Colours(const Image& image) {
        std::set<uint32_t> seen;
        for (const PackedColor pixel : image.pixels)
            seen.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
        return static_cast<int>(seen.size());
    }

    // Declared before `game`, whose setup reads `folder.path`; members are built in this order and
    // destroyed in reverse.
    TemporaryFolder folder;
    Game game{GameSetup{.contentFolders = {SourceFolder() / "content", BakedFolder()},
                        .playerFolders = {folder.path, folder.path, folder.path / "cache"},
                        .screenSize = {320, 180}}};
};

} // namespace

TEST_F(FrameCaptureTest, ReadsTheFinishedFrameWithoutAWindowAsThePictureShowsIt) {
    const std::optional<Image> screen = FrameCapture::Screen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->size, Pixels(320, 180));
    EXPECT_GT(Colours(*screen), 100) << "a drawn garage, not a cleared buffer";
    EXPECT_TRUE(std::ranges::all_of(screen->pixels, [](PackedColor pixel) { return pixel.a == 255; }));
    // Column 160 is the middle and row 2 is close to the top. Rows stored bottom first would give
    // ground here, not sky.
    const Color sky = screen->At(160, 2);
    EXPECT_GT(sky.b, sky.r + 0.2f) << "the top row first";

    const Image picture = game.Picture();
    EXPECT_EQ(picture.pixels, screen->pixels) << "the same frame, the same way up";
}

TEST_F(FrameCaptureTest, DrawsChosenCamerasAtTheirOwnSize) {
    Camera* const cameras[] = {Camera::Main()};
    ASSERT_TRUE(cameras[0]);
    const std::optional<Image> seen = FrameCapture::Cameras(cameras, {96, 54});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->size, Pixels(96, 54));
    EXPECT_GT(Colours(*seen), 50);
    // A target left on the camera would keep it drawing into the captured image and not to the
    // screen.
    EXPECT_EQ(cameras[0]->target, nullptr);
    EXPECT_EQ(game.Picture().size, Pixels(320, 180)) << "the screen's own frame is drawn as before";
}
