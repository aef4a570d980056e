#include "devtools/testpanels/log_application_path.h"
#include "devtools/testpanels/sdk_demo_scene.h"
#include "engine/ui/controls/input_field.h"
#include "platform/net/http_client.h"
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
    for (const Case& row : std::initializer_list<Case>{
             {"41", 41}, {"-7", -7}, {"2147483647", 2147483647}, {"2147483648", 0}, {"4x", 0}, {"", 0}, {" 3", 0}}) {
        panel.levelIndexInputField->SetText(row.text);
        panel.LevelIndexChange();
        EXPECT_EQ(*SDKDemoScene::count, row.count) << row.text;
    }
}

TEST_F(TestPanels, ACopyThatCannotBeSavedIsReportedAsAnError) {
    const std::filesystem::path blocked = folder.Write("blocked", "a file where the cache folder should be");
    PromotSystem::PromotCache::CachesDir(blocked.string() + "/");
    EXPECT_TRUE(TakeError("PromotCache.CachesDir, change from"));

    LogApplicationPath& panel = Make<LogApplicationPath>("components: {LogApplicationPath: {ItemPaths: [sample.mp4]}}");
    panel.TryToCacheItem();
    for (int frame = 0; frame < 10; ++frame) {
        platform::HttpClient::Get().Pump();
        Frames();
    }

    EXPECT_TRUE(TakeError("SaveFileToCachesDir"));
    EXPECT_TRUE(TakeError("Write ToCache File Error:sample.mp4 ->Time"));
    EXPECT_FALSE(TakeError("Write ToCache File :"));
    EXPECT_TRUE(TakeError("End ToCache Item Count:1"));
    TakeError("");
}
