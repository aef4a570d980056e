/*
 * Draws small scenes into an offscreen window and compares single pixels of the picture that is
 * read back. The fixture provides daylight, a camera and a floor; a test adds objects or interface
 * rectangles, paints, and checks points with a small tolerance. Rows of the picture count from the
 * top, while interface coordinates count from the bottom, so a rectangle from y = 100 to 120
 * appears in rows 0 to 19.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/built_in_meshes.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "platform/window/window.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr Pixels size{160, 120};

/// A grey floor under a clear sky, seen from a little above it. The horizon runs through the middle of the picture.
struct Painting : EngineTest {
    // The members are built before this body runs, so the floor already exists and can be scaled
    // up to reach the horizon.
    Painting() {
        Instantiate("World/Daylight");
        floor.Pose().SetLocalScale(Vec3(100));
    }

    static MeshRenderer& Sheet(std::string_view material) {
        auto& sheet = SceneObject::Create("Sheet").Add<MeshRenderer>();
        sheet.mesh = built_in_meshes::Square();
        sheet.material = Material::From(Node::Parse(material, "sheet"));
        return sheet;
    }

    /// Fills the picture, with the top of its texture upwards.
    static MeshRenderer& Screen(std::string_view material) {
        MeshRenderer& sheet = Sheet(material);
        // The square lies flat by default, as the floor does. Turned by -90 degrees it stands
        // upright, one unit in front of the camera and at its height.
        sheet.Pose().Place({0, 2, 1}, FromAngles({-90, 0, 0}));
        return sheet;
    }

    // Reading gives back the frame that was drawn last, so the drawing has to come first.
    Image Paint(const UiDrawing& ui = {}) {
        painter.DrawFrame(size, ui);
        return painter.ReadFrame();
    }

    // The window stands before the painter, so it is built first and destroyed last, and this
    // painter does not exist without it.
    platform::Window window{{.size = size, .offscreen = true}};
    Painter painter;
    Camera& camera = Make<Camera>("{position: [0, 2, 0], components: {Camera: {}}}");
    MeshRenderer& floor = Sheet("{shader: ground, _Color: [0.5, 0.5, 0.5]}");
};

MATCHER_P(Shows, wanted, "") {
    *result_listener << ToText(arg) << " against " << ToText(wanted);
    // The distance runs over all four channels together. A grey that is off by 0.03 in three
    // channels is 0.052 away and passes; one that is off by 0.04 is 0.069 away and fails.
    return glm::distance(Vec3(arg.ToVec4()), Vec3(wanted.ToVec4())) < 0.06f;
}

} // namespace

TEST_F(Painting, ShowsALitSceneWithTheInterfaceOverIt) {
    Make("{position: [-2, 0, 6], components: {GroundShadow: {}}}");
    UiDrawing ui;
    ui.screen.AddRectangle(nullptr, {0, 100}, {20, 120}, colors::red);
    ui.screen.AddRectangle(nullptr, {140, 0}, {160, 20}, colors::white.WithAlpha(0.5f));

    const Image picture = Paint(ui);

    EXPECT_GT(picture.At(80, 58).b, picture.At(80, 58).r + 0.1f) << "the sky";
    EXPECT_THAT(picture.At(100, 110), Shows(Color{0.51f, 0.52f, 0.53f})) << "the sunlit floor";
    EXPECT_LT(picture.At(42, 98).g, 0.25f) << "the shadow";
    EXPECT_THAT(picture.At(10, 10), Shows(colors::red));
    // White at half opacity over a floor of about 0.52 gives 0.5 + 0.26 = 0.76.
    EXPECT_THAT(picture.At(150, 110), Shows(Color{0.76f, 0.76f, 0.76f}));
}

TEST_F(Painting, ShowsOnlyTheFrontOfASurfaceEvenWhenItIsMirrored) {
    MeshRenderer& screen = Screen("{shader: unlit, _Color: red}");
    EXPECT_THAT(Paint().At(80, 30), Shows(colors::red));
    // A negative scale reverses the winding of the triangles, so a painter that went by winding
    // alone would now hide the front.
    screen.Pose().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Paint().At(80, 30), Shows(colors::red));
    // Half a turn brings the back to the camera, which must not be drawn.
    screen.Pose().TurnBy({180, 0, 0});
    EXPECT_THAT(Paint().At(80, 30), testing::Not(Shows(colors::red)));
}

TEST_F(Painting, ShowsWhatIsWrittenIntoAGlyphTextureLater) {
    // A blank glyph texture covers nothing, so the green rectangle over the black one is invisible
    // at first.
    const Asset<Texture> glyphs = Texture::Blank({1, 2}, PixelFormat::Coverage);
    UiDrawing ui;
    ui.screen.AddRectangle(nullptr, Vec2(0), size, colors::black);
    ui.screen.AddRectangle(glyphs, Vec2(0), size, colors::green);
    EXPECT_THAT(Paint(ui).At(80, 5), Shows(colors::black));

    // The texture has been drawn once by now, so this write shows only if the painter takes up the
    // change. The first row is drawn at the top, hence green above and black still below.
    glyphs->Write({0, 0}, {1, 1}, std::array<uint8_t, 1>{255});
    const Image picture = Paint(ui);
    EXPECT_THAT(picture.At(80, 5), Shows(colors::green));
    EXPECT_THAT(picture.At(80, 115), Shows(colors::black));
}

TEST_F(Painting, ShowsAPictureFileAndReportsADamagedOne) {
    Image drawing{{8, 70}, std::vector(8 * 70, Pack(colors::blue))};
    // The first 35 of the 70 rows are half-transparent red and the rest stay blue, so the test
    // sees opacity and the right way up at once.
    std::fill_n(drawing.pixels.begin(), 8 * 35, Pack(colors::red.WithAlpha(0.5f)));
    // The empty file makes the name known, so that its path can be looked up and overwritten
    // below. The failed load must not stick, because the same name is loaded again once the file
    // holds a picture.
    WriteContent("textures/flag.png", "");
    EXPECT_FALSE(Resources::Load<Texture>("flag"));
    EXPECT_TRUE(TakeError("flag.png"));

    const auto file = Resources::FindFile(Texture::kind, "flag");
    ASSERT_TRUE(drawing.WritePng(file));
    UiDrawing ui;
    ui.screen.AddRectangle(nullptr, Vec2(0), size, colors::black);
    ui.screen.AddRectangle(Resources::Load<Texture>("flag"), Vec2(0), size, colors::white);
    const Image picture = Paint(ui);
    EXPECT_THAT(picture.At(80, 2), Shows(Color{0.5f, 0, 0}));
    EXPECT_THAT(picture.At(80, 118), Shows(colors::blue));

    // A new scene that does without the picture in its first frame lets go of it, and reads it again later.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 30);
    EnterScene("next");
    Paint();
    Paint(ui);
    EXPECT_TRUE(TakeError("flag.png"));
}

TEST_F(Painting, ShowsTheMeanOfAPictureFileWhereItIsDrawnSmall) {
    // Each four by four block has all four colours, as squares of two. The sizes are odd and taller than a strip of
    // the upload.
    constexpr Pixels fileSize{67, 73};
    Image checks{fileSize, {}};
    for (int y = 0; y < fileSize.y; ++y)
        for (int x = 0; x < fileSize.x; ++x)
            checks.pixels.push_back(Pack(Color{x / 2 % 2 == 0 ? 1.0f : 0, y / 2 % 2 == 0 ? 1.0f : 0, 0.5f, 1}));
    WriteContent("textures/checks.png", "");
    ASSERT_TRUE(checks.WritePng(Resources::FindFile(Texture::kind, "checks")));

    UiDrawing ui;
    // Each of the 8 by 8 pixels covers more than eight texels each way, so red and green average
    // to about 0.5. Picking a single texel would give 0 or 1.
    ui.screen.AddRectangle(Resources::Load<Texture>("checks"), Vec2(0), Vec2(8), colors::white);
    EXPECT_THAT(Paint(ui).At(4, 116), Shows(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(Painting, ShowsACamerasTextureTheRightWayUp) {
    const Image direct = Paint();
    auto& other = Make<Camera>("{position: [0, 2, 0], components: {Camera: {}}}");
    other.target = Texture::Blank(size);
    // With the first camera off, sky and floor can reach the frame only through the texture.
    camera.SetEnabled(false);
    UiDrawing ui;
    ui.screen.AddRectangle(other.target, Vec2(0), size, colors::white);

    const Image indirect = Paint(ui);

    // One point lies in the sky and one on the floor, so an upside-down texture would fail at
    // both.
    EXPECT_THAT(indirect.At(80, 10), Shows(direct.At(80, 10)));
    EXPECT_THAT(indirect.At(80, 110), Shows(direct.At(80, 110)));
}

TEST_F(Painting, SmoothsASlantingEdgeWithOrWithoutAGraphicsCard) {
    // Without a sky, a white floor against black leaves the tilted horizon as the only place where
    // grey pixels can arise.
    Atmosphere::Current()->sky = nullptr;
    camera.background = colors::black;
    camera.Pose().SetAngles({0, 0, 15});
    floor.material = Material::From(Node::Parse("shader: unlit", "white"));

    for (const auto hardware : {Painter::Hardware::AsFound, Painter::Hardware::GraphicsCard}) {
        Painter other(hardware);
        other.DrawFrame(size, {});
        const auto isGrey = [](PackedColor pixel) { return pixel.r > 30 && pixel.r < 225; };
        // The picture is 160 pixels wide, so the bounds mean between half a grey pixel and three
        // for each column. A hard edge would give next to none.
        EXPECT_THAT(std::ranges::count_if(other.ReadFrame().pixels, isGrey),
                    testing::AllOf(testing::Gt(80), testing::Lt(480)));
    }
}

TEST_F(Painting, LampsAndHeadLightsShowOnlyAfterDark) {
    // The map lies over the floor from x = -2 to 2. Its two texels differ only in the third
    // channel, and the left one turns out brighter after dark.
    auto& map = Make<LightMap>("components: {LightMap: {corner: [-2, 0], size: [4, 100]}}");
    map.texture = Texture::Blank({2, 1});
    map.texture->Write({0, 0}, {2, 1}, std::array<uint8_t, 8>{255, 255, 255, 255, 255, 255, 0, 255});
    auto& beam = Make<Light>("{position: [2, 1, 0], components: {Light: {kind: Spot, range: 30}}}");
    EXPECT_THAT(Paint().At(40, 100), Shows(Paint().At(120, 100)));

    // Darkening the sky colour is what makes it night here; by day both sides looked the same.
    Atmosphere::Current()->skyColor = {0.1f, 0.1f, 0.2f};
    const Image lit = Paint();
    // Drawing once with the beam and once without tells the two sources apart: the map brightens
    // the left side, the beam the right.
    beam.SetEnabled(false);
    const Image unlit = Paint();
    EXPECT_GT(unlit.At(40, 100).r, unlit.At(120, 100).r + 0.2f);
    EXPECT_GT(lit.At(120, 100).r, unlit.At(120, 100).r + 0.2f);
}

TEST_F(Painting, EveryMaterialOfTheGameCompilesByDayAndOnAWetNight) {
    const Asset<Material> sky = Atmosphere::Current()->sky;
    // Each material gets a sheet in view of the camera, since its shader has to be drawn with to
    // be tried.
    for (const std::string& path : Resources::List(Material::kind))
        Screen("{shader: lit}").material = Resources::Load<Material>(path);
    Paint();

    // The second frame has a light, a dark sky colour and a dim tint, so the materials are also
    // tried under conditions that the first frame lacked.
    Make("components: {Light: {}}");
    Atmosphere::Current()->skyColor = colors::black;
    sky->SetColor("_Tint", {0.2f, 0.2f, 0.2f});
    Paint();

    // Without this count the check below would also pass if nothing had been drawn.
    EXPECT_GT(painter.LastCounts().meshes, 10);
    EXPECT_EQ(Logged("The shader"), 0);
}

TEST_F(Painting, DrawsChosenCamerasIntoAPictureOfItsOwnSizeAndLeavesTheFrameAndTheirTargetsAlone) {
    const Image direct = Paint();
    auto& other = Make<Camera>("{position: [0, 2, 0], components: {Camera: {}}}");
    const Asset<Texture> target = Texture::Blank(size);
    other.target = target;
    Camera* const cameras[] = {&camera, &other};

    // The picture has half the frame's size each way, so its point (40, 55) matches (80, 110) in
    // the frame.
    const Image seen = painter.DrawCameras(cameras, {80, 60}, {});

    ASSERT_EQ(seen.size, Pixels(80, 60));
    EXPECT_GT(seen.At(40, 5).b, seen.At(40, 5).r + 0.1f) << "the sky on top";
    EXPECT_THAT(seen.At(40, 55), Shows(direct.At(80, 110))) << "the floor below";
    EXPECT_EQ(seen.At(40, 5).a, 1);
    // The second camera normally draws into a texture. It was drawn into the picture this time,
    // and its target must still be the same afterwards.
    EXPECT_EQ(other.target, target);
    // Read without drawing again, so this is still the frame from the start of the test.
    EXPECT_THAT(painter.ReadFrame().At(80, 10), Shows(direct.At(80, 10))) << "the frame drawn before stays";
    EXPECT_THAT(Paint().At(80, 110), Shows(direct.At(80, 110)));
}
