/*
 * Tests the screenshot gallery, the count badge on the button that opens it, and the preview that
 * comes up after a capture. The fixtures build on each other: the first makes a gallery from a
 * YAML scene, the next adds the badge button, and the last adds the manager with real picture
 * files. In the gallery a few page views are reused along an endless row: Load sets the records,
 * PageStep moves the row, and the views take up the records of the nearby pages in the next frame.
 * Gallery and preview hold the game's time scale at zero while they show, so their motions run on
 * unscaled time.
 */
#include "engine/core/palette.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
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
    /// The player's files stay in the test's folder.
    ScreenshotGalleryTest() { Os().dataFolder = folder.path / "data"; }

    /// With further fields, such as "loop: false".
    MobileScreenshotScrollView& MakeGallery(std::string_view fields = "") {
        std::string yaml(galleryYaml);
        // MORE stands where a field of the scroll view belongs. A second field needs a new line
        // with the same eight spaces before it, or the YAML no longer nests.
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
    // The row moves against the page number. At -151 it is 51 units past page 1 and so belongs to
    // page 2, while -150 is a tie and stays with page 1, the one nearer to page 0.
    for (auto [position, page] : std::vector<std::pair<float, int>>{
             {0, 0}, {49, 0}, {50, 0}, {51, -1}, {-50, 0}, {-51, 1}, {-149, 1}, {-150, 1}, {-151, 2}, {250.5f, -3}})
        EXPECT_EQ(gallery.CaculatePageIndex(position), page) << position;
}

TEST_F(ScreenshotGalleryTest, TheSideCountAndTheLimitAreMadeToFitEachOther) {
    // An even limit goes up to the next odd number, leaving one middle page and equal sides, so 4
    // becomes 5. The side count may then be at most one less than half the limit, rounded down: 5
    // allows 1 and 7 allows 2, and it never falls below zero. A limit of -1 leaves both values
    // alone. Lower limits are reported and end with no side pages.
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
        // One view for the middle page plus the side count to its left and right, so a side count
        // of 3 makes 7 views.
        EXPECT_EQ(gallery.screenshotElementList.size(), 2 * row.sideAfter + 1) << row.limit;
        EXPECT_EQ(TakeError("pages on each side"), row.error) << row.limit;
    }
}

TEST_F(ScreenshotGalleryTest, ThePageViewsAreCopiesOfTheTemplateSideBySide) {
    auto& gallery = MakeGallery("preLoadCountInSidee: 5\n        elementEmptyColor: coral");
    // The views are made even for an empty list, because the gallery still has grey pages to show.
    gallery.Load({}, 0);
    ASSERT_EQ(gallery.screenshotElementList.size(), 11);
    EXPECT_FALSE(gallery.elementPrefab->Object().IsSwitchedOn());
    for (int k : {0, 7, 10}) {
        const MobileScreenshotElement& view = *gallery.screenshotElementList[k];
        EXPECT_EQ(view.Object().name, fmt::format("Element_{:02}", k));
        EXPECT_EQ(view.Object().Parent(), &gallery.pageRoot->Object());
        // Positions are relative to the row, with view 0 at zero. View 7 stands at 700, which is
        // seven times the width of 90 plus the gap of 10.
        EXPECT_FLOAT_EQ(view.Position(), 100.0f * k);
        EXPECT_EQ(view.emptyColor, *PaletteColor("coral"));
    }

    gallery.Load(Records(2), 0);
    EXPECT_EQ(gallery.screenshotElementList.size(), 11) << "made once";
}

TEST_F(ScreenshotGalleryTest, TheCounterShowsThePageAndTheCountInEqualDigits) {
    // The page is an index from zero that wraps round the list: with 3 records page 4 is index 1
    // and shows as 2, and page -1 is the last one. The number is padded to as many digits as the
    // count has. An empty list has nothing to wrap round and shows zeros.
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
    // A limit of 5 keeps two records on each side of the shown one, counted round the end of the
    // list. Of ten records, index 8 is two steps from 0 and stays, while 7 is three steps away and
    // goes.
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
    // The loading flag is hidden by a scale of zero, so its scale is what has to be checked.
    EXPECT_EQ(gallery.loadingFlag->LocalScale(), Vec3(0));
    for (const auto& view : gallery.screenshotElementList) {
        EXPECT_EQ(view->image->color, view->emptyColor);
        EXPECT_FALSE(view->image->sprite);
    }

    gallery.Load(Records(1), 0);
    EXPECT_FALSE(IsActive(gallery.leftButton));
    EXPECT_FALSE(gallery.emptyListTip->IsSwitchedOn());
    // The second argument makes the row jump instead of glide. With a single record each page
    // wraps round to index 0, so a step changes the page but not the picture.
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
    // The counter names the target as soon as the step starts, while the row is still gliding.
    EXPECT_EQ(Counter(gallery), "2 / 3");
    Pass(0.5);
    EXPECT_NEAR(gallery.PagePosition(), -50, 2);
    Pass(0.55);
    EXPECT_FLOAT_EQ(gallery.PagePosition(), -100);
    EXPECT_EQ(gallery.currentData(), gallery.dataList[1]);

    gallery.pageMoveDuration = 0;
    // From page 1 two steps back lead to page -1, which stands at +100 and wraps round to the
    // third record.
    gallery.PageStep(-2);
    Frames();
    EXPECT_FLOAT_EQ(gallery.PagePosition(), 100) << "no duration jumps";
    EXPECT_EQ(Counter(gallery), "3 / 3");
}

TEST_F(ScreenshotGalleryTest, ThePageViewsGoRoundSoThatEachPageShowsItsRecord) {
    auto& gallery = MakeGallery();
    gallery.Load(Records(4), 0);
    // Seven steps over four records take the views past the end of the list, so both the views and
    // the records have to wrap.
    for (int page : {1, 2, 3, 4, 5, 6, 7}) {
        gallery.PageStep(1, true);
        Frames();
        std::vector<float> places;
        for (int near : {page - 1, page, page + 1}) {
            const MobileScreenshotElement& view = *gallery.Element(near);
            // A view's place on screen is its place in the row plus that of the row. On page 5 the
            // view for page 4 is at 400 and the row at -500, which gives -100.
            places.push_back(view.Position() + gallery.PagePosition());
            EXPECT_EQ(view.data, gallery.Data(near)) << page;
        }
        EXPECT_THAT(places, ElementsAre(FloatEq(-100), FloatEq(0), FloatEq(100))) << page;
    }
    EXPECT_EQ(Counter(gallery), "4 / 4");
}

TEST_F(ScreenshotGalleryTest, FarPagesAreBroughtBackByWholeRoundsWithoutAVisibleJump) {
    // Two rounds of three records allow six pages either way. Page 6 at -600 is still within that;
    // page 7 goes beyond it and is brought back by six pages to -100, where the same record shows.
    auto& gallery = MakeGallery("loopClampCount: 2");
    gallery.Load(Records(3), 0);
    for (int step = 0; step < 6; ++step)
        gallery.PageStep(1, true);
    EXPECT_FLOAT_EQ(gallery.PagePosition(), -600);
    gallery.PageStep(1, true);
    EXPECT_FLOAT_EQ(gallery.PagePosition(), -100) << "page 7 is page 1, six pages back";
    EXPECT_EQ(Counter(gallery), "2 / 3");

    // The glide has to start from the position after the jump back. Starting from the old one
    // would send the row across six pages.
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
    // With loop on there are no ends, so both arrows work even on the first page.
    gallery.Load(Records(3), 0);
    EXPECT_EQ(arrows(), std::pair(true, true));
}

TEST_F(ScreenshotGalleryTest, ADragEndGlidesToTheNearestPage) {
    auto& gallery = MakeGallery();
    gallery.Load(Records(3), 0);
    gallery.OnBeginDrag();
    // Page 1 at -100 is the nearest to -140, so the counter already follows the drag. The row
    // itself may not snap there until the drag ends.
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
    // Other code may set the time scale while the gallery is open. The gallery has to put it back
    // to zero by the next frame, and not just once on opening.
    TimeManager::SetScale(1);
    Frames();
    EXPECT_EQ(Clock::TimeScale(), 0);

    gallery.OnBeginDrag();
    // Closing has to release the time scale at once, without waiting for a frame. The drag flag
    // must be cleared too, or the gallery would open again with its row held as if a finger were
    // still on it.
    gallery.Object().SetActive(false);
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(gallery.onDraging) << "a drag cut off by the closing gets no end";
}

TEST_F(ScreenshotGalleryTest, PagesWithoutWidthAreRefusedRatherThanLoopingForEver) {
    // A width of 90 with an offset of -90 puts all pages in the same place, and a page index can't
    // be worked out by dividing by that distance.
    auto& gallery = MakeGallery("pagesOffset: -90");
    gallery.Load(Records(3), 0);
    EXPECT_TRUE(TakeError("units apart"));
    EXPECT_THAT(gallery.screenshotElementList, IsEmpty());
    // The calls must stay usable after the refusal: the index falls back to 0, a step does nothing
    // harmful, and asking for a view gives null.
    EXPECT_EQ(gallery.CaculatePageIndex(-500), 0);
    gallery.PageStep(1);
    Frames(3);
    EXPECT_EQ(gallery.Element(0), nullptr);
}

class ScreenshotBadgeTest : public ScreenshotGalleryTest {
public:
    // Dot is both the flag that gets scaled and the label with the count, so one child serves both
    // fields.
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
        // The button reads the stored count when it is made, so the value has to be there first. A
        // negative count shows as zero and hides the dot.
        StoredSettings::SetInt(MobileScreenshotBrowerButton::countKey, row.stored);
        auto& button = MakeButton();
        EXPECT_EQ(Shown(button), row.shown);
        EXPECT_EQ(button.dotFlag->LocalScale(), Vec3(row.dot));
        EXPECT_EQ(MobileScreenshotBrowerButton::Instance().Get(), &button);
        // The button goes at once, so that the next pass starts without it and its own button
        // becomes the instance.
        button.Object().Root().DestroyNow();
    }
}

TEST_F(ScreenshotBadgeTest, KeptScreenshotsAddUpAcrossARestartAndStopAtTheLargestCount) {
    StoredSettings::SetInt(MobileScreenshotBrowerButton::countKey, 2);
    // The count lives in the stored settings, so a screenshot can be added while no button exists.
    // The button made after the restart reads 2 plus 1.
    MobileScreenshotBrowerButton::AddElementCount(1); // no button in this scene
    Restart();
    auto& button = MakeButton();
    EXPECT_EQ(Shown(button), "3");
    MobileScreenshotBrowerButton::AddElementCount(1);
    Pass(1);
    EXPECT_EQ(Shown(button), "4");
    EXPECT_EQ(button.dotFlag->LocalScale(), Vec3(1)) << "after its pulse";

    MobileScreenshotBrowerButton::FreshElementCount(std::numeric_limits<int>::max());
    // One more than the largest int would overflow, so the stored count has to stay where it is.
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
    // The listener is added when the button comes on. A second one would make a single click open
    // the gallery twice.
    EXPECT_THAT(button.Get<Button>()->onClick.Listeners(), SizeIs(1));
}

class ScreenshotPreviewTest : public ScreenshotBadgeTest {
public:
    ScreenshotPreviewTest() {
        manager = &Make<MobileScreenshotManager>("from: MobileScreenshotManager");
        preview = manager->screenshotAutoShow.Get();
    }

    /// A picture file, as a capture leaves it.
    std::shared_ptr<ScreenshotData> Shot(std::string_view name = "20270310120000.png") const {
        return Shot(folder.path.string() + "/", name);
    }
    // Writes a small picture of one colour and returns its record. The folder and the name are
    // simply joined, so the folder must end with a separator.
    static std::shared_ptr<ScreenshotData> Shot(const std::string& inFolder, std::string_view name) {
        const std::string path = inFolder + std::string(name);
        const Image picture{{32, 18}, std::vector<PackedColor>(32 * 18, PackedColor{40, 90, 160, 255})};
        EXPECT_TRUE(picture.WritePng(path));
        return std::make_shared<ScreenshotData>(path);
    }

    // The part that the flight moves, turns and shrinks, and that must be back in its first pose
    // before the next preview.
    Transform& Frame() const { return preview->animationRoot->Pose(); }
    bool IsUp() const { return preview->Object().IsActive(); }

    // Both pointers refer to objects of the scene and own nothing. After a test destroys the
    // manager's object, neither may be used.
    MobileScreenshotManager* manager = nullptr;
    MobileScreenshotAutoShow* preview = nullptr;
};

TEST_F(ScreenshotPreviewTest, ItDeclinesWhatItCannotShow) {
    EXPECT_FALSE(preview->ShowWithCheck(std::make_shared<ScreenshotData>()));
    EXPECT_FALSE(preview->ShowWithCheck(nullptr));
    preview->enableAutoShow = false;
    // The picture is a good one here, so the switch alone can be the reason to decline.
    EXPECT_FALSE(preview->ShowWithCheck(Shot()));
    EXPECT_FALSE(IsUp());
}

TEST_F(ScreenshotPreviewTest, ADelayedPreviewComesUpAfterItsDelayOfUnscaledTime) {
    preview->delayShow = 0.5f;
    // With the game's time stopped, the delay can only run out on unscaled time. It ends between
    // the checks at 0.4 and 0.6 seconds.
    TimeManager::SetScale(0);
    ASSERT_TRUE(preview->ShowWithCheck(Shot()));
    EXPECT_FALSE(IsUp());
    Pass(0.4);
    EXPECT_FALSE(IsUp());
    Pass(0.2);
    EXPECT_TRUE(IsUp());
    EXPECT_TRUE(preview->showElement->image->sprite);

    // One that goes with its scene before it comes up lets the game run again too.
    preview->Hide(true);
    TimeManager::SetScale(0);
    ASSERT_TRUE(preview->ShowWithCheck(Shot()));
    // The delay of half a second is still running, so the preview has never been up. It must give
    // back the time scale all the same, or the next scene would stand still.
    manager->Object().DestroyNow();
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(ScreenshotPreviewTest, AKeptScreenshotFliesIntoTheBadgeWhileTheGameStaysPaused) {
    auto& button = MakeButton();
    const Vec3 badge = button.rootTransform->Pose().Position();
    const Vec3 start = Frame().LocalPosition();
    ASSERT_TRUE(preview->ShowWithCheck(Shot()));
    EXPECT_TRUE(IsUp());
    EXPECT_TRUE(preview->showElement->image->sprite) << "the picture is shown";
    // As in the gallery, a time scale set from elsewhere has to be back at zero by the next frame.
    TimeManager::SetScale(1);
    Frames();
    EXPECT_EQ(Clock::TimeScale(), 0);

    preview->SaveCurrentScreenshot();
    EXPECT_FALSE(preview->buttons[0]->IsSwitchedOn()) << "no second click";
    Pass(0.5);
    EXPECT_NEAR(Frame().LocalAngles().z, 20, 0.5) << "the first turn is over";
    // Measured after the first turn, so that the later distance shows the flight itself: 0.8
    // seconds on, less than an eighth of the way may be left.
    const float before = glm::distance(Frame().Position(), badge);
    Pass(0.8);
    EXPECT_LT(glm::distance(Frame().Position(), badge), before / 8) << "almost there";
    EXPECT_LT(Frame().LocalScale().x, 0.06f);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(Clock::TimeScale(), 0);

    // The flight ends between 1.3 and 1.4 seconds. Hiding the preview, letting the game run and
    // adding to the badge belong to its end and not to the click.
    Pass(0.1);
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_EQ(Shown(button), "1");
    EXPECT_EQ(Frame().LocalPosition(), start) << "ready for the next one";
    EXPECT_EQ(Frame().LocalScale(), Vec3(1));
    EXPECT_TRUE(preview->buttons[0]->IsSwitchedOn());
    EXPECT_EQ(Logged("EndShowAnimation"), 1);
}

TEST_F(ScreenshotPreviewTest, WithoutAGalleryButtonTheScreenshotFliesToItsPlaceOrToTheOrigin) {
    for (const bool withPlace : {true, false}) {
        if (!withPlace)
            preview->animationSavePosition = nullptr;
        ASSERT_TRUE(preview->ShowWithCheck(Shot()));
        const Vec3 target = withPlace ? preview->animationSavePosition->Pose().Position() : Vec3(0);
        preview->SaveCurrentScreenshot();
        // The frame must be measured just before the flight ends, because hiding the preview puts
        // it back to its starting pose.
        Pass(1.33);
        EXPECT_LT(glm::distance(Frame().Position(), target), 20) << withPlace;
        Pass(0.2);
        EXPECT_FALSE(IsUp());
    }
    // Both passes kept their screenshot, and the stored count grew without a button to show it.
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 2);
}

TEST_F(ScreenshotPreviewTest, ADiscardedScreenshotLosesItsFileSlidesAwayAndUnlocksTheCapture) {
    auto& button = MakeButton();
    auto& shot = Make<Button>("{rect: {size: 10}, components: {UiImage: {}, Button: {}}}");
    // Lends the manager a capture button that is already locked, so the test can see that hiding
    // the preview unlocks it.
    manager->screenshotButton = &shot;
    shot.SetInteractable(false);
    const auto record = Shot();

    ASSERT_TRUE(preview->ShowWithCheck(record));
    preview->DiscardCurrentScreenshot();
    // The file goes with the call itself, before the preview has slid away.
    EXPECT_FALSE(std::filesystem::exists(record->path));
    const float start = Frame().Position().y;
    Pass(0.5);
    EXPECT_LT(Frame().Position().y, start - 100) << "on its way down";
    EXPECT_TRUE(shot.interactable == false) << "locked until the preview hides";
    Pass(0.6);
    EXPECT_FALSE(IsUp());
    EXPECT_TRUE(shot.interactable);
    EXPECT_EQ(Shown(button), "0");
    EXPECT_EQ(Clock::TimeScale(), 1);

    // The record is still accepted though its file was deleted above. Discarding it again finds
    // nothing to delete, and the preview has to slide away and hide as usual.
    ASSERT_TRUE(preview->ShowWithCheck(record));
    preview->DiscardCurrentScreenshot(); // its file is gone already
    Pass(1.1);
    EXPECT_FALSE(IsUp());
}

TEST_F(ScreenshotPreviewTest, APreviewThatGoesWithoutHidingLetsTheGameRunAgain) {
    ASSERT_TRUE(preview->ShowWithCheck(Shot()));
    Frames();
    EXPECT_EQ(Clock::TimeScale(), 0);
    manager->Object().DestroyNow();
    EXPECT_EQ(Clock::TimeScale(), 1);

    // A preview that never showed anything leaves the time scale alone.
    auto& other = Make<MobileScreenshotManager>("from: MobileScreenshotManager");
    // Half speed is neither the paused nor the normal scale, so any write by the unused preview
    // would show up.
    TimeManager::SetScale(0.5f);
    other.Object().DestroyNow();
    EXPECT_EQ(Clock::TimeScale(), 0.5f);
}

TEST_F(ScreenshotPreviewTest, WithAutomaticHidingItKeepsTheScreenshotByItselfAfterTwiceTheDuration) {
    preview->autoHide = true;
    ASSERT_TRUE(preview->ShowWithCheck(Shot()));
    EXPECT_FALSE(preview->buttons[0]->IsSwitchedOn());
    Pass(3.9);
    // At 3.9 seconds the preview is still fully visible. By 4.6 seconds the fade has hidden it and
    // the game runs again.
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(preview->canvasGroup->alpha, 1);

    Pass(0.7); // the fade of half a second hides it before the flight is over
    EXPECT_FALSE(IsUp());
    EXPECT_EQ(Clock::TimeScale(), 1);
    // The count is added at the end of the flight, which outlasts the fade. The flight must
    // therefore carry on after the preview has been hidden.
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 0);
    Pass(1);
    EXPECT_EQ(MobileScreenshotBrowerButton::GetElementCount(), 1);
}

TEST_F(ScreenshotPreviewTest, TheBadgeCanOpenTheGalleryAtTheFirstScreenshotBeforeTheNewOnes) {
    const std::string folder = MobileScreenshotManager::GetScreenshotFolder();
    for (const char* name : {"20270310120000.png", "20270310120100.png", "20270310120200.png"})
        Shot(folder, name);
    auto& button = MakeButton();
    // Two of the three screenshots count as new. The newest come first in the list, so these take
    // indices 0 and 1, and the gallery opens at index 2, which is the third page and the oldest
    // file. Opening it also clears the badge.
    MobileScreenshotBrowerButton::FreshElementCount(2);

    button.ShowScreenshotBrowserWithIndex();
    const MobileScreenshotScrollView& gallery = *manager->scrollViewCanvas;
    EXPECT_TRUE(gallery.Object().IsActive());
    EXPECT_EQ(gallery.pageIndexText->Text(), "3 / 3");
    EXPECT_THAT(gallery.currentData()->path, EndsWith("20270310120000.png"));
    EXPECT_EQ(Shown(button), "0");
}

TEST_F(ScreenshotPreviewTest, AGalleryWithALimitLetsGoOfThePicturesFarFromThePage) {
    const std::string folder = MobileScreenshotManager::GetScreenshotFolder();
    for (int minute = 0; minute < 7; ++minute)
        Shot(folder, fmt::format("2027031012{:02}00.png", minute));
    MobileScreenshotScrollView& gallery = *manager->scrollViewCanvas;
    gallery.preLoadDataLimit = 5;
    // Gives one character for each record in list order, with a star where its picture is loaded.
    const auto inMemory = [&] {
        std::string held;
        for (const auto& record : gallery.dataList)
            held += record->tex ? '*' : '.';
        return held;
    };

    manager->Show(0);
    EXPECT_EQ(inMemory(), "*******") << "opening reads them all";
    // The release happens in a frame after opening. With a limit of 5, indices 1 and 2 stay on one
    // side of index 0, and 6 and 5 on the other.
    Frames();
    EXPECT_EQ(inMemory(), "***..**") << "two on each side of the first, round the list";
    // The jump from index 0 to 3 moves the kept range to indices 1 to 5. Pictures 0 and 6 are let
    // go, and 3 and 4, released before, must be read from their files again.
    gallery.PageStep(3, true);
    Frames();
    EXPECT_EQ(inMemory(), ".*****.");
    EXPECT_TRUE(gallery.currentElement()->image->sprite);
}

} // namespace
