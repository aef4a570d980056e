/*
 * Checks the picture steps of a screenshot one at a time: fitting a size, placing and blending a
 * logo, scaling, sampling and encoding. The tests run without a fixture and share nothing but four
 * constant colours; small pictures written out by hand go in, and pixels or sizes are compared
 * exactly. Pixel vectors hold the top row first, whereas the logo placement and the scaling count
 * rows from the bottom, so an expected index has to be turned over before it is read.
 */
#include "engine/render/image/bilinear.h"
#include "platform/media/picture_encoder.h"
#include "platform/media/picture_header.h"
#include "services/screenshots/texture_utility.h"
#include "support/engine_test.h"

using namespace engine;
using namespace testing;
using MobileScreenshot::TextAnchor;
using MobileScreenshot::TextureUtility;

namespace {

/// A picture given row by row from the top, one colour a pixel.
std::shared_ptr<const Image> Picture(std::vector<std::vector<PackedColor>> rows) {
    auto image = std::make_shared<Image>();
    // The width comes from the first row, so at least one row is needed and the rows must be
    // equally long, or the size and the pixel count disagree.
    image->size = {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    for (const auto& row : rows)
        image->pixels.insert(image->pixels.end(), row.begin(), row.end());
    return image;
}

const PackedColor black(0, 0, 0, 255), white(255, 255, 255, 255), red(255, 0, 0, 255), blue(0, 0, 255, 255);

} // namespace

// 2160 x 1080 is still too wide at 0.9 (1944), so 0.85 gives 1836 x 918, cut to 1832 x 912. A
// portrait screen is fitted to the limit turned on its side, and 4 x 4 is cut to nothing.
TEST(ScreenshotFit, ShrinksInStepsOfFivePercentAndCutsSidesToMultiplesOfEight) {
    const struct {
        Pixels screen;
        Vec2 fitted;
    } cases[] = {
        {{2400, 1080}, {1920, 864}},  {{2340, 1080}, {1872, 864}}, {{2160, 1080}, {1832, 912}},
        {{2560, 1440}, {1920, 1080}}, {{1280, 720}, {1280, 720}},  {{1080, 2340}, {864, 1872}},
        {{1366, 768}, {1360, 768}},   {{2560, 1080}, {1920, 808}}, {{4, 4}, {0, 0}},
    };
    for (const auto& [screen, fitted] : cases)
        EXPECT_EQ(TextureUtility::GetFitScreenshotSize({1920, 1080}, screen), fitted) << screen.x << "x" << screen.y;
}

TEST(ScreenshotLogo, EachAnchorPlacesTheLogoOnItsSideCountingRowsFromTheBottom) {
    // The odd gaps show the rounding: (11 - 4) / 2 is cut to 3 and (7 - 2) / 2 to 2. An anchor
    // outside the enum, such as 42, falls back to the lower right.
    const Pixels logo{4, 2}, picture{11, 7};
    const struct {
        TextAnchor anchor;
        Pixels corner;
    } cases[] = {
        {TextAnchor::UpperLeft, {0, 5}},       {TextAnchor::UpperCenter, {3, 5}},  {TextAnchor::UpperRight, {7, 5}},
        {TextAnchor::MiddleLeft, {0, 2}},      {TextAnchor::MiddleCenter, {3, 2}}, {TextAnchor::MiddleRight, {7, 2}},
        {TextAnchor::LowerLeft, {0, 0}},       {TextAnchor::LowerCenter, {3, 0}},  {TextAnchor::LowerRight, {7, 0}},
        {static_cast<TextAnchor>(42), {7, 0}},
    };
    for (const auto& [anchor, corner] : cases) {
        int x = 0, y = 0;
        // The pixel at (1, 1) within the logo is asked for, hence the corner plus one on both axes
        // below.
        TextureUtility::GetIndex(anchor, logo, picture, 1, 1, x, y);
        EXPECT_EQ(Pixels(x, y), corner + 1) << static_cast<int>(anchor);
    }
}

// Red 255 at a weight of 128 / 255 gives 128 over black, and half the strength gives 64. In this 3
// x 2 picture index 5 is the right end of the lower row and index 2 the right end of the upper
// one.
TEST(ScreenshotLogo, BlendsByItsAlphaTimesTheStrengthAndKeepsThePicturesAlpha) {
    const PackedColor halfRed(255, 0, 0, 128);
    const auto source = Picture({{black, black, black}, {black, black, black}});
    const auto logo = Picture({{halfRed}});

    const auto lowerRight = TextureUtility::CombineTexture(source, logo, TextAnchor::LowerRight, 1);
    EXPECT_EQ(lowerRight->pixels[5], PackedColor(128, 0, 0, 255));
    EXPECT_EQ(lowerRight->pixels[2], black) << "the upper row stays";

    const auto faint = TextureUtility::CombineTexture(source, logo, TextAnchor::UpperLeft, 0.5f);
    EXPECT_EQ(faint->pixels[0], PackedColor(64, 0, 0, 255));
    EXPECT_EQ(source->pixels[0], black) << "the source is not changed";
    EXPECT_EQ(TextureUtility::CombineTexture(source, nullptr, TextAnchor::LowerRight, 1), source);
}

// The logo's corner may be negative. Lower right gives x = 2 - 3 = -1 and y = 0, so the last two
// pixels of the lowest row land on the picture. Upper left gives x = 0 and y = 1 - 2 = -1, so the
// lowest row falls below the picture and the red top row lands on it.
TEST(ScreenshotLogo, ALogoLargerThanThePictureBlendsOnlyWhatFallsInside) {
    const auto source = Picture({{black, black}});
    const auto logo = Picture({{red, red, red}, {white, white, blue}});

    // Lower right: the logo's lowest row lies on the picture, shifted one to the left.
    EXPECT_THAT(TextureUtility::CombineTexture(source, logo, TextAnchor::LowerRight, 1)->pixels,
                ElementsAre(white, blue));
    // Upper left: its top row lies above the picture's only row, so its lowest one shows.
    EXPECT_THAT(TextureUtility::CombineTexture(source, logo, TextAnchor::UpperLeft, 1)->pixels, ElementsAre(red, red));
}

// With two source pixels the position is u * 2 - 0.5. Four columns have u = 0, 0.25, 0.5 and 0.75,
// so they sample at -0.5 (held at black), 0, 0.5 (the even mix) and 1.
TEST(ScreenshotScaling, SamplesAtXOverWidthWithoutHalfAPixelAndHoldsTheEdges) {
    const auto row = TextureUtility::ScaleTexture(Picture({{black, white}}), 4, 1);
    EXPECT_THAT(row->pixels, ElementsAre(black, black, PackedColor(128, 128, 128, 255), white));

    // The lowest row samples at 0, under the centre of the lowest pixel; the one above between the two.
    const auto column = TextureUtility::ScaleTexture(Picture({{red}, {blue}}), 1, 2);
    EXPECT_THAT(column->pixels, ElementsAre(PackedColor(128, 0, 128, 255), blue));

    EXPECT_EQ(TextureUtility::ScaleTexture(Picture({{red}}), 0, 0)->pixels.size(), 0u);
}

// At u = 0 the sample lies half a pixel left of the first centre, where wrapping would mix in half
// of the white pixel. An image without pixels samples as zero in all four channels, alpha
// included.
TEST(BilinearSampling, ClampsAtTheEdgesInsteadOfWrapping) {
    const Image image = *Picture({{black, white}});
    EXPECT_EQ(SampleBilinear(image, {0, 0.5f}), Vec4(0, 0, 0, 1)) << "the left edge is not tinted by the right one";
    EXPECT_EQ(SampleBilinear(image, {1, 0.5f}), Vec4(1));
    EXPECT_EQ(SampleBilinear(image, {0.5f, 0.5f}), Vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(SampleBilinear(Image{}, {0.5f, 0.5f}), Vec4(0));
}

TEST(ScreenshotEncoding, WritesPngAndJpegFilesOfThePicturesSize) {
    const auto picture = TextureUtility::CreateColorTexture(engine::colors::red, 24, 16);

    const std::vector<uint8_t> png = platform::EncodePng(*picture);
    const std::vector<uint8_t> jpeg = platform::EncodeJpeg(*picture, 100);
    // These two stop the test on failure, because the lines after them read through the optional
    // unchecked.
    ASSERT_TRUE(platform::ReadPictureHeader(png));
    ASSERT_TRUE(platform::ReadPictureHeader(jpeg));
    EXPECT_EQ(platform::ReadPictureHeader(png)->kind, "png");
    EXPECT_EQ(platform::ReadPictureHeader(jpeg)->kind, "jpeg");
    EXPECT_EQ(platform::ReadPictureHeader(png)->size, Pixels(24, 16));
    EXPECT_EQ(platform::ReadPictureHeader(jpeg)->size, Pixels(24, 16));

    EXPECT_THAT(platform::EncodePng(Image{}), IsEmpty());
    EXPECT_THAT(platform::EncodeJpeg(Image{}, 100), IsEmpty());
    const std::string junk = "not a picture";
    EXPECT_FALSE(platform::ReadPictureHeader({reinterpret_cast<const uint8_t*>(junk.data()), junk.size()}));
}
