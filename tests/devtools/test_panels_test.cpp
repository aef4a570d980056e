/*
 * Exercises the developer panels for level numbers, file caching, video playback and promotions,
 * mostly on the input that fails. The tests set fields or call handlers by hand, then look at the
 * panel's state and at the lines it logged. Caching and the filling of the promotion list finish
 * only after the call, so those tests run frames before they check. File tests use the fixture's
 * own folder.
 */
#include "devtools/testpanels/log_application_path.h"
#include "devtools/testpanels/medai_player_test_demo.h"
#include "devtools/testpanels/promot_system_demo.h"
#include "devtools/testpanels/sdk_demo_scene.h"
#include "engine/ui/controls/input_field.h"
#include "foundation/ui/lists/drop_down_item.h"
#include "platform/net/http_client.h"
#include "platform/os/desktop_os.h"
#include "promotion/cache/promot_cache.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using TestPanels = EngineTest;

} // namespace

TEST_F(TestPanels, TheLevelIndexTakesOnlyAThirtyTwoBitNumber) {
    SDKDemoScene& panel = Make<SDKDemoScene>(R"(
components: {SDKDemoScene: {levelIndexInputField: Index}}
children: [{name: Index, components: {InputField: {}}}])");
    struct Case {
        std::string_view text;
        int count;
    };
    // Text that is not wholly a 32-bit number gives 0: 2147483648 is one past the largest value
    // and neither wraps nor stops at the limit, and a trailing letter or leading space spoils the
    // number. The count is static and outlives each row, so the 0 after 2147483647 also shows that
    // a refused text overwrites the old count.
    for (const Case& row : std::initializer_list<Case>{
             {"41", 41}, {"-7", -7}, {"2147483647", 2147483647}, {"2147483648", 0}, {"4x", 0}, {"", 0}, {" 3", 0}}) {
        panel.levelIndexInputField->SetText(row.text);
        panel.LevelIndexChange();
        EXPECT_EQ(*SDKDemoScene::count, row.count) << row.text;
    }
}

TEST_F(TestPanels, ACopyThatCannotBeSavedIsReportedAsAnError) {
    platform::DesktopOs::Get().streamingAssetsFolder = BakedFolder() / "media";
    // A plain file takes the name that the cache folder needs, so nothing can be written beneath
    // it and the save must fail.
    const std::filesystem::path blocked = folder.Write("blocked", "a file where the cache folder should be");
    PromotSystem::PromotCache::CachesDir(blocked.string() + "/");
    EXPECT_TRUE(TakeError("PromotCache.CachesDir, change from"));

    LogApplicationPath& panel = Make<LogApplicationPath>("components: {LogApplicationPath: {ItemPaths: [sample.mp4]}}");
    panel.TryToCacheItem();
    // The copy goes on after TryToCacheItem returns. Each round lets the HTTP client deliver what
    // it has and then gives the panel a frame to react; ten rounds bound the wait.
    for (int frame = 0; frame < 10; ++frame) {
        platform::HttpClient::Get().Pump();
        Frames();
    }

    EXPECT_TRUE(TakeError("SaveFileToCachesDir"));
    EXPECT_TRUE(TakeError("Write ToCache File Error:sample.mp4 ->Time"));
    // The success line differs from the failure line only by the missing word "Error", so its
    // absence is checked too. The closing line still comes, with its count of one item, although
    // that item failed.
    EXPECT_FALSE(TakeError("Write ToCache File :"));
    EXPECT_TRUE(TakeError("End ToCache Item Count:1"));
    TakeError("");
}

TEST_F(TestPanels, TheVideoScanListsFilesOfTheFormatsInAnyCase) {
    folder.Write("videos/a.MP4", "");
    folder.Write("videos/b.mov", "");
    folder.Write("videos/mp4", "");
    folder.Write("videos/inner/c.mp4", "");
    folder.Write("videos/clips.mp4/d.mp4", "");
    std::vector<std::string> files{"stale"};
    std::string scanned = (folder.path / "videos/").string();

    // Only a.MP4 qualifies. The others have another extension, no extension at all, a place in an
    // inner folder, or are a folder whose own name ends in .mp4. The scan replaces the stale entry
    // and also writes to the folder argument, taking off the trailing slash.
    MedaiPlayerTestDemo::ScanVideoFiles(files, scanned, {"mp4"});
    EXPECT_EQ(scanned, (folder.path / "videos").string());
    EXPECT_THAT(files, testing::ElementsAre("a.MP4"));
    EXPECT_TRUE(TakeError("ScanVideoFile: 1 in Folder"));

    // A folder that does not exist counts as an empty one: the list is cleared and the total
    // logged, but no listing error appears. The next test covers a path that exists and cannot be
    // listed.
    std::string missing = (folder.path / "missing").string();
    MedaiPlayerTestDemo::ScanVideoFiles(files, missing, {"mp4"});
    EXPECT_TRUE(files.empty());
    EXPECT_FALSE(TakeError("cannot list"));
    EXPECT_TRUE(TakeError("ScanVideoFile: 0 in Folder"));
}

TEST_F(TestPanels, AVideoFolderThatCannotBeListedSaysWhyAndGivesNoFiles) {
    // A file stands where the folder should be, which no one can list, root included.
    std::string notAFolder = folder.Write("videos.mp4", "").string();
    std::vector<std::string> files{"stale"};

    MedaiPlayerTestDemo::ScanVideoFiles(files, notAFolder, {"mp4"});
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(TakeError("ScanVideoFile: cannot list " + notAFolder + " -> "));
    EXPECT_TRUE(TakeError("ScanVideoFile: 0 in Folder" + notAFolder + "->"));
}

TEST_F(TestPanels, TheNextSpeedGoesRoundTheList) {
    MedaiPlayerTestDemo& panel = Make<MedaiPlayerTestDemo>("components: {MedaiPlayerTestDemo: {}}");
    struct Case {
        float from, next;
    };
    // The speeds run 0.5, 1, 2, 4 and then start again. A speed outside the list, such as 3, has
    // no successor and also leads to the first entry.
    for (const Case& row : std::initializer_list<Case>{{0.5f, 1}, {1, 2}, {2, 4}, {4, 0.5f}, {3, 0.5f}}) {
        panel.SetSpeed(row.from);
        panel.NextSpeed();
        EXPECT_EQ(panel.currentSpeed, row.next) << row.from;
    }
    // With no entries there is nothing to step to; the speed is still the 0.5 that the last row
    // ended with.
    panel.speedList.clear();
    panel.NextSpeed();
    EXPECT_EQ(panel.currentSpeed, 0.5f);
    TakeError("ScanVideoFile");
}

TEST_F(TestPanels, ThePromotionPanelWithoutAManagerOnlySaysSo) {
    // The panel's manager comes from this template, so one without the component leaves the
    // reference empty.
    WriteContent("templates/PromotSystemManagers.yaml", "name: NoManagerHere");
    PromotSystem::PromotSystemDemo& panel = Make<PromotSystem::PromotSystemDemo>(R"(
components: {PromotSystemDemo: {platform: Platform}}
children: [{name: Platform, from: UI/DropDown}])");
    Frames();
    EXPECT_FALSE(panel.manager);

    // The list is filled after a delay, which this wait outlasts. Without a manager the drop-down
    // stays empty, and ChangeBundle and Init each log their own name and return.
    Pass(1.2);
    EXPECT_TRUE(TakeError("PromotSystemDemo.InitItems: there is no promotion manager"));
    EXPECT_TRUE(panel.platform->Value().empty());
    panel.ChangeBundle("org.example.ferries");
    panel.Init();
    EXPECT_TRUE(TakeError("PromotSystemDemo.ChangeBundle: there is no promotion manager"));
    EXPECT_TRUE(TakeError("PromotSystemDemo.Init: there is no promotion manager"));
}
