/*
 * Checks the ways of changing scene: a curtain, a loading scene, a fade and a test loader. Every
 * test starts in "Here" with "There" as the scene before it, requests a change, lets time pass and
 * looks at the active scene. Requests that overlap, unknown scenes and destroyed listeners must
 * not leave a screen covered.
 */
#include "engine/ui/graphics/label.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/sceneflow/fade_effect.h"
#include "foundation/sceneflow/loading.h"
#include "foundation/sceneflow/scene_loading.h"
#include "support/engine_test.h"

using namespace engine;

class SceneChangeTest : public EngineTest {
public:
    SceneChangeTest() {
        EnterScene("There");
        EnterScene("Here");
    }

    // Time adds up over successive calls: 0.45 and then 0.15 looks at the scene 0.6 s after the
    // request.
    std::string SceneAfter(double seconds) {
        Pass(seconds);
        return Scenes::ActiveName();
    }
};

TEST_F(SceneChangeTest, TheFirstRequestWinsAndTheCurtainClears) {
    ChangeScene::StartChange("There");
    ChangeScene::StartChange("Here");
    EXPECT_EQ(SceneAfter(0.45), "Here");
    EXPECT_EQ(SceneAfter(0.15), "There");
    EXPECT_EQ(*ChangeScene::lastSceneName, "Here");
    Pass(0.5);
    EXPECT_FALSE(FindObject("changer"));
}

TEST_F(SceneChangeTest, TheLoadingSceneEndsAPauseAndBringsInTheTarget) {
    // Loading has to go on at scale 0, and the scale must be back at 1 when the target is in.
    TimeManager::SetScale(0);
    Loading::LoadScene("There");
    EXPECT_EQ(SceneAfter(1.4), "Loading");
    EXPECT_EQ(SceneAfter(2), "There");
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(SceneChangeTest, AnUnknownSceneLeavesThePlayerInAClearScreen) {
    ChangeScene::StartChange("Nowhere");
    FadeEffect::BackLastScene(0.2f, 0);
    EXPECT_EQ(SceneAfter(1.2), "Here");
    EXPECT_FALSE(FindObject("changer") || FadeEffect::single);
    EXPECT_TRUE(TakeError("scene"));
}

TEST_F(SceneChangeTest, AFadeClearsAndThenTellsItsObjectIfThatStillLives) {
    SceneObject& gone = SceneObject::Create("Listener");
    FadeEffect::DoFade(0.5f, &gone, "Anything", 0);
    // The fade already running wins, so this request is dropped and the scene stays "Here".
    FadeEffect::DoChangeScene("There", 0.1f, 0);
    gone.DestroyNow();
    EXPECT_EQ(SceneAfter(1.1), "Here");
    EXPECT_FALSE(FadeEffect::single);

    auto& loader = Make<SceneLoading>("components: {SceneLoading: {}}");
    FadeEffect::DoFade(0.5f, &loader.Object(), "Reload", 0.5f);
    // The message is due about 1.5 s after the start: not yet sent at 1.4 s, and there by 1.6 s.
    Pass(1.4);
    EXPECT_EQ(Logged("ApplicationLoadLevel"), 0);
    Pass(0.2);
    EXPECT_TRUE(TakeError("ApplicationLoadLevel -> name:Here"));
}

TEST_F(SceneChangeTest, ACurtainDoesNotStrandASceneFade) {
    FadeEffect::DoChangeScene("Here", 2, 0);
    ChangeScene::StartChange("There");
    EXPECT_EQ(SceneAfter(1.2), "There");
    // The long fade was overtaken by the curtain. If its remains still counted as running, this
    // new request would be dropped.
    FadeEffect::BackLastScene(0.1f, 0);
    EXPECT_EQ(SceneAfter(0.3), "Here");
}

TEST_F(SceneChangeTest, TheTestLoaderShowsItsProgressForASecond) {
    auto& loader = Make<SceneLoading>(R"(
        components: {SceneLoading: {loadingProcessInfoRoot: Info, loadingPercentText: Info}}
        children: [{name: Info, active: false, components: {Label: {}}}])");
    loader.LoadScene("There");
    EXPECT_TRUE(TakeError("isAsync:True"));
    EXPECT_EQ(SceneAfter(0.9), "Here");
    EXPECT_EQ(FindFirst<Label>()->text, "90.00%");
    EXPECT_EQ(SceneAfter(0.3), "There");
}
