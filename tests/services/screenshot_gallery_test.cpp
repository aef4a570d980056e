#include "engine/core/palette.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/audio_time/time_manager.h"
#include "services/screenshots/mobile_screenshot_auto_show.h"
#include "services/screenshots/mobile_screenshot_brower_button.h"
#include "services/screenshots/mobile_screenshot_element.h"
#include "services/screenshots/mobile_screenshot_manager.h"
#include "services/screenshots/mobile_screenshot_scroll_view.h"
#include "services/services_test.h"

#include <filesystem>
#include <fstream>
#include <limits>

using namespace engine;
using namespace testing;
using namespace MobileScreenshot;

namespace {

// Pages 90 units wide and, by default, 10 apart, so that page p stands at -100 p.
constexpr std::string_view galleryYaml = R"(
    components:
      Canvas: {}
      MobileScreenshotScrollView:
        elementPrefab: Row/Page
        pageRoot: Row
        loadingFlag: Loading
        rotationSpeed: -180
        leftButton: Left
        rightButton: Right
        emptyListTip: Tip
        pageIndexText: Counter
        MORE
    children:
      - name: Row
        rect: {size: 0}
        children: [{name: Page, rect: {size: [90, 50]}, components: {UiImage: {}, MobileScreenshotElement: {}}}]
      - {name: Loading, rect: {}}
      - {name: Left, rect: {size: 10}, components: {UiImage: {}, Button: {}}}
      - {name: Right, rect: {size: 10}, components: {UiImage: {}, Button: {}}}
      - {name: Tip, rect: {}}
      - {name: Counter, rect: {}, components: {Label: {}}})";

class ScreenshotGalleryTest : public ServicesTest {
public:
    /// With further fields, such as "loop: false".
    MobileScreenshotScrollView& MakeGallery(std::string_view fields = "") {
        std::string yaml(galleryYaml);
        yaml.replace(yaml.find("MORE"), 4, fields);
        return Make<MobileScreenshotScrollView>(yaml);
    }

    /// Records of files that need not exist; the newest, "9.jpg", first.
    static ScreenshotDataList Records(int count) {
        ScreenshotDataList records;
        for (int index = count - 1; index >= 0; --index)
            records.push_back(std::make_shared<ScreenshotData>("/nowhere/" + std::to_string(index) + ".jpg"));
        return records;
    }

    static std::string Counter(const MobileScreenshotScrollView& gallery) { return gallery.pageIndexText->Text(); }
    static bool IsActive(const engine::Ref<Button>& button) { return button->Object().IsSwitchedOn(); }
};

TEST_F(ScreenshotGalleryTest, APositionBelongsToTheNearestPageAndAHalfGoesToTheNearerOne) {
    const auto& gallery = MakeGallery();
    for (auto [position, page] : std::vector<std::pair<float, int>>{
             {0, 0}, {49, 0}, {50, 0}, {51, -1}, {-50, 0}, {-51, 1}, {-149, 1}, {-150, 1}, {-151, 2}, {250.5f, -3}})
        EXPECT_EQ(gallery.CaculatePageIndex(position), page) << position;
}

TEST_F(ScreenshotGalleryTest, TheSideCountAndTheLimitAreMadeToFitEachOther) {
    const struct {
        int limit, side;
        int sideAfter, limitAfter;
        bool error;
    } cases[] = {
        {4, 2, 1, 5, false}, {0, 1, 0, 1, false},  {-1, 3, 3, -1, false}, {7, 1, 1, 7, false},
        {6, 5, 2, 7, false}, {-2, 1, 0, -1, true}, {-5, 2, 0, -3, true},
    };
    for (const auto& row : cases) {
        auto& gallery =
            MakeGallery(fmt::format("preLoadDataLimit: {}\n        preLoadCountInSidee: {}", row.limit, row.side));
        gallery.Init();
        EXPECT_EQ(gallery.preLoadCountInSidee, row.sideAfter) << row.limit;
        EXPECT_EQ(gallery.preLoadDataLimit, row.limitAfter) << row.limit;
        EXPECT_EQ(gallery.screenshotElementList.size(), 2 * row.sideAfter + 1) << row.limit;
        EXPECT_EQ(TakeError("pages on each side"), row.error) << row.limit;
    }
}

TEST_F(ScreenshotGalleryTest, ThePageViewsAreCopiesOfTheTemplateSideBySide) {
    auto& gallery = MakeGallery("preLoadCountInSidee: 5\n        elementEmptyColor: coral");
    gallery.Load({}, 0);
    ASSERT_EQ(gallery.screenshotElementList.size(), 11);
    EXPECT_FALSE(gallery.elementPrefab->Object().IsSwitchedOn());
    for (int k : {0, 7, 10}) {
        const MobileScreenshotElement& view = *gallery.screenshotElementList[k];
        EXPECT_EQ(view.Object().name, fmt::format("Element_{:02}", k));
        EXPECT_EQ(view.Object().Parent(), &gallery.pageRoot->Object());
        EXPECT_FLOAT_EQ(view.Position(), 100.0f * k);
        EXPECT_EQ(view.emptyColor, *PaletteColor("coral"));
    }

    gallery.Load(Records(2), 0);
    EXPECT_EQ(gallery.screenshotElementList.size(), 11) << "made once";
}

TEST_F(ScreenshotGalleryTest, TheCounterShowsThePageAndTheCountInEqualDigits) {
    const struct {
        int count, page;
        std::string text;
    } cases[] = {{12, 6, "07 / 12"}, {100, 0, "001 / 100"}, {0, 0, "0 / 0"}, {3, 4, "2 / 3"}, {3, -1, "3 / 3"}};
    for (const auto& row : cases) {
        auto& gallery = MakeGallery();
        gallery.dataList = Records(row.count);
        gallery.FreshIndexTextInfo(row.page);
        EXPECT_EQ(Counter(gallery), row.text);
    }
}

TEST_F(ScreenshotGalleryTest, APictureIsKeptWhileItsRecordIsWithinHalfTheLimitRoundTheList) {
    auto& gallery = MakeGallery("preLoadDataLimit: 5");
    gallery.dataList = Records(10);
    const struct {
        int index, shown;
        bool kept;
    } cases[] = {{0, 0, true}, {2, 0, true}, {3, 0, false}, {8, 0, true},  {7, 0, false},
                 {9, 1, true}, {0, 9, true}, {1, 9, true},  {2, 9, false}, {5, 9, false}};
    for (const auto& row : cases)
        EXPECT_EQ(gallery.InPreLoadRange(row.index, row.shown), row.kept) << row.index << " from " << row.shown;
}

TEST_F(ScreenshotGalleryTest, WithoutScreenshotsItShowsTheTipAndGreyPages) {
    auto& gallery = MakeGallery();
    gallery.Load({}, 0);
    Frames();
    EXPECT_FALSE(IsActive(gallery.leftButton));
    EXPECT_FALSE(IsActive(gallery.rightButton));
    EXPECT_TRUE(gallery.emptyListTip->IsSwitchedOn());
    EXPECT_EQ(Counter(gallery), "0 / 0");
    EXPECT_EQ(gallery.loadingFlag->LocalScale(), Vec3(0));
    for (const auto& view : gallery.screenshotElementList) {
        EXPECT_EQ(view->image->color, view->emptyColor);
        EXPECT_FALSE(view->image->sprite);
    }

    gallery.Load(Records(1), 0);
    EXPECT_FALSE(IsActive(gallery.leftButton));
    EXPECT_FALSE(gallery.emptyListTip->IsSwitchedOn());
    gallery.PageStep(1, true);
    Frames();
    EXPECT_EQ(gallery.currentElement()->data, gallery.dataList[0]) << "one screenshot on every page";
    EXPECT_EQ(Counter(gallery), "1 / 1");
}

TEST_F(ScreenshotGalleryTest, AStepGlidesToTheNextPageInTheMoveDurationOnUnscaledTime) {
    auto& gallery = MakeGallery();
    gallery.Load(Records(3), 0);
    TimeManager::SetScale(0);
    gallery.PageStep(1);
    EXPECT_EQ(Counter(gallery), "2 / 3");
    Pass(0.5);
    EXPECT_NEAR(gallery.PagePosition(), -50, 2);
    Pass(0.55);
    EXPECT_FLOAT_EQ(gallery.PagePosition(), -100);
    EXPECT_EQ(gallery.currentData(), gallery.dataList[1]);

    gallery.pageMoveDuration = 0;
    gallery.PageStep(-2);
    Frames();
    EXPECT_FLOAT_EQ(gallery.PagePosition(), 100) << "no duration jumps";
    EXPECT_EQ(Counter(gallery), "3 / 3");
}

TEST_F(ScreenshotGalleryTest, ThePageViewsGoRoundSoThatEachPageShowsItsRecord) {
    auto& gallery = MakeGallery();
    gallery.Load(Records(4), 0);
    for (int page : {1, 2, 3, 4, 5, 6, 7}) {
        gallery.PageStep(1, true);
        Frames();
        std::vector<float> places;
        for (int near : {page - 1, page, page + 1}) {
            const MobileScreenshotElement& view = *gallery.Element(near);
            places.push_back(view.Position() + gallery.PagePosition());
            EXPECT_EQ(view.data, gallery.Data(near)) << page;
        }
        EXPECT_THAT(places, ElementsAre(FloatEq(-100), FloatEq(0), FloatEq(100))) << page;
    }
    EXPECT_EQ(Counter(gallery), "4 / 4");
}

TEST_F(ScreenshotGalleryTest, FarPagesAreBroughtBackByWholeRoundsWithoutAVisibleJump) {
    auto& gallery = MakeGallery("loopClampCount: 2");
    gallery.Load(Records(3), 0);
    for (int step = 0; step < 6; ++step)
        gallery.PageStep(1, true);
    EXPECT_FLOAT_EQ(gallery.PagePosition(), -600);
    gallery.PageStep(1, true);
    EXPECT_FLOAT_EQ(gallery.PagePosition(), -100) << "page 7 is page 1, six pages back";
    EXPECT_EQ(Counter(gallery), "2 / 3");

    gallery.PageStep(1);
    Frames();
    EXPECT_LT(gallery.PagePosition(), -100) << "it goes on from where it is";
}

TEST_F(ScreenshotGalleryTest, WithoutLoopTheArrowsStopAtTheEnds) {
    auto& gallery = MakeGallery("loop: false");
    gallery.Load(Records(3), 0);
    const auto arrows = [&] { return std::pair(gallery.leftButton->interactable, gallery.rightButton->interactable); };
    EXPECT_EQ(arrows(), std::pair(false, true));
    gallery.PageStep(1);
    EXPECT_EQ(arrows(), std::pair(true, true));
    gallery.PageStep(1);
    EXPECT_EQ(arrows(), std::pair(true, false));

    gallery.loop = true;
    gallery.Load(Records(3), 0);
    EXPECT_EQ(arrows(), std::pair(true, true));
}

TEST_F(ScreenshotGalleryTest, ADragEndGlidesToTheNearestPage) {
    auto& gallery = MakeGallery();
    gallery.Load(Records(3), 0);
    gallery.OnBeginDrag();
    gallery.SetPagePosition(-140);
    Pass(1);
    EXPECT_FLOAT_EQ(gallery.PagePosition(), -140) << "a drag holds the page";
    EXPECT_EQ(Counter(gallery), "2 / 3");

    gallery.OnEndDrag();
    Pass(1.1);
    EXPECT_FLOAT_EQ(gallery.PagePosition(), -100);
}

TEST_F(ScreenshotGalleryTest, AnOpenGalleryHoldsTheGamePausedAndLetsGoWhenItGoes) {
    auto& gallery = MakeGallery();
    gallery.Load(Records(2), 0);
    Frames();
    TimeManager::SetScale(1);
    Frames();
    EXPECT_EQ(Clock::TimeScale(), 0);

    gallery.OnBeginDrag();
    gallery.Object().SetActive(false);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(gallery.onDraging) << "a drag cut off by the closing gets no end";
}

TEST_F(ScreenshotGalleryTest, PagesWithoutWidthAreRefusedRatherThanLoopingForEver) {
    auto& gallery = MakeGallery("pagesOffset: -90");
    gallery.Load(Records(3), 0);
    EXPECT_TRUE(TakeError("units apart"));
    EXPECT_THAT(gallery.screenshotElementList, IsEmpty());
    EXPECT_EQ(gallery.CaculatePageIndex(-500), 0);
    gallery.PageStep(1);
    Frames(3);
    EXPECT_EQ(gallery.Element(0), nullptr);
}

class ScreenshotBadgeTest : public ScreenshotGalleryTest {
public:
    static constexpr std::string_view buttonYaml = R"(
        components: {Canvas: {}}
        children:
          - name: Gallery
            rect: {size: 40}
            components: {UiImage: {}, Button: {}, MobileScreenshotBrowerButton: {dotFlag: Dot, targetElementCountText: Dot}}
            children: [{name: Dot, rect: {}, components: {Label: {}}}])";

    MobileScreenshotBrowerButton& MakeButton() { return Make<MobileScreenshotBrowerButton>(buttonYaml); }
    static std::string Shown(const MobileScreenshotBrowerButton& button) {
        return button.targetElementCountText->Text();
    }
};

TEST_F(ScreenshotBadgeTest, TheBadgeShowsTheStoredCountAndHidesAtNone) {
    const struct {
        int stored;
        std::string shown;
        float dot;
    } cases[] = {{0, "0", 0}, {4, "4", 1}, {-3, "0", 0}};
    for (const auto& row : cases) {
        StoredSettings::SetInt(MobileScreenshotBrowerButton::countKey, row.stored);
        auto& button = MakeButton();
        EXPECT_EQ(Shown(button), row.shown);
        EXPECT_EQ(button.dotFlag->LocalScale(), Vec3(row.dot));
        EXPECT_EQ(MobileScreenshotBrowerButton::Instance().Get(), &button);
        button.Object().Root().DestroyNow();
    }
}

TEST_F(ScreenshotBadgeTest, KeptScreenshotsAddUpAcrossARestartAndStopAtTheLargestCount) {
    StoredSettings::SetInt(MobileScreenshotBrowerButton::countKey, 2);
    MobileScreenshotBrowerButton::AddElementCount(1); // no button in this scene
    Restart();
    auto& button = MakeButton();
    EXPECT_EQ(Shown(button), "3");
    MobileScreenshotBrowerButton::AddElementCount(1);
    Pass(1);
    EXPECT_EQ(Shown(button), "4");
    EXPECT_EQ(button.dotFlag->LocalScale(), Vec3(1)) << "after its pulse";

    MobileScreenshotBrowerButton::FreshElementCount(std::numeric_limits<int>::max());
    MobileScreenshotBrowerButton::AddElementCount(1);
    EXPECT_EQ(StoredSettings::Int(MobileScreenshotBrowerButton::countKey), std::numeric_limits<int>::max());

    MobileScreenshotBrowerButton::ClearElementCount();
    Pass(0.3);
    EXPECT_EQ(Shown(button), "0");
    EXPECT_EQ(button.dotFlag->LocalScale(), Vec3(0));
}

TEST_F(ScreenshotBadgeTest, TheButtonListensToItsClickOnceThoughItComesOnAgain) {
    auto& button = MakeButton();
    button.Object().SetActive(false);
    button.Object().SetActive(true);
    EXPECT_THAT(button.Get<Button>()->onClick.Listeners(), SizeIs(1));
}

} // namespace
