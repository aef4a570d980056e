/*
 * Plays levels through the rate prompt's handler and checks when a prompt appears, how each answer
 * ends it and what stays in the stored settings. Win completes a level and lets time pass for a
 * prompt to come up, Answer clicks a button found by its object name, and PromptsAfter joins the
 * two, declining each prompt so that the next level can follow. The completion callback adds to
 * closings, which shows whether the game was allowed to go on.
 */
#include "engine/input/input.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui.h"
#include "foundation/ui/message_box.h"
#include "services/rateme/rateme_level_handler.h"
#include "services/rateme/star_handler.h"
#include "services/services_test.h"

using namespace engine;
using namespace testing;

namespace {

class RatemeTest : public ServicesTest {
public:
    // Counts completion callbacks. A win without a prompt adds one by itself, while a win with a
    // prompt adds one when the prompt has ended.
    int closings = 0;

    static RatemeLevelHandler& Handler() { return *RatemeLevelHandler::Instance(); }
    static bool IsPrompting() { return FindFirst<MessageBox>(); }

    void Win(int level) {
        Handler().CompleteLevel(ToText(level), [this] { ++closings; });
        Pass(0.5);
    }

    /// Wins them in turn, turning every prompt down, and gives the levels that brought one.
    std::vector<int> PromptsAfter(std::initializer_list<int> levels) {
        std::vector<int> prompting;
        for (const int level : levels) {
            Win(level);
            if (IsPrompting()) {
                prompting.push_back(level);
                Answer("No");
            }
        }
        return prompting;
    }

    void Answer(std::string_view button) {
        EXPECT_TRUE(Click(*this, *engine::Ref(FindObject(button)))) << button;
        Pass(0.5);
    }
};

TEST_F(RatemeTest, AsksAfterEveryThreeNewLevelsAndTwiceARun) {
    // Repeated levels don't count, so the third new level is 3 and the next prompt comes at 6.
    // Level 9 would be due as well, but two prompts are the limit for a run.
    EXPECT_THAT(PromptsAfter({1, 2, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10}), ElementsAre(3, 6));
    EXPECT_EQ(closings, 12);
    EXPECT_EQ(RatemeLevelHandler::PlayedLevelCount(), 10);

    Restart();
    // The prompt held back at 9 is still due after the restart, so even the old level 1 brings it.
    // The count then begins again, and 11, 12 and 13 make the next three.
    EXPECT_THAT(PromptsAfter({1, 11, 12, 13}), ElementsAre(1, 13));
}

TEST_F(RatemeTest, EachAnswerOfTheStarPanelEndsThePromptInItsOwnWay) {
    const struct {
        std::string button, counted;
        bool isForGood, opensStore;
    } answers[] = {{"Star1", "ok", true, true}, {"Never", "never", true, false}, {"Later", "maybelater", false, false}};

    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.button);
        // Each pass has to begin like a new player's game. Otherwise levels 1 to 3 would already
        // be played, and the limit for a run could hold the prompt back.
        StoredSettings::RemoveAll();
        Handler().CheckLevelTrigger();
        PromptsAfter({1, 2});
        closings = 0;
        Win(3);
        EXPECT_THAT(Ui::VisibleTexts(), Contains("Are you enjoying Kerbside ?"));
        Answer("Yes");
        // Yes leads on to the star panel, so the prompt isn't over and the game must still wait.
        EXPECT_EQ(closings, 0);

        Answer(answer.button);
        EXPECT_EQ(closings, 1);
        EXPECT_FALSE(IsPrompting());
        EXPECT_EQ(StoredSettings::Int("rating display times {0}"), 1);
        EXPECT_EQ(StoredSettings::Int("rating " + answer.counted + " tap times {0}"), 1);
        EXPECT_EQ(TakeOpened().size(), answer.opensStore);
        // Three more new levels would make another prompt due, so an empty list means that the
        // answer has ended the asking.
        EXPECT_EQ(PromptsAfter({4, 5, 6}).empty(), answer.isForGood);
    }
}

TEST_F(RatemeTest, TheStarsLightUpToThePointer) {
    Handler().ShowRatemeDialog();
    Pass(0.5);
    Answer("Yes");
    const StarHandler& panel = *FindFirst<StarHandler>();
    const auto litAfterMovingTo = [&](Vec2 point) {
        Input::MovePointer(Input::mouse, point);
        Frames(2);
        std::string lit;
        for (const SceneObject* star : panel.StarRoot->Children())
            lit += star->Get<UiImage>()->sprite == panel.SelectedSprite ? '*' : '.';
        return lit;
    };

    // Children count from zero, so child 3 is the fourth star and lights four of the five.
    EXPECT_EQ(litAfterMovingTo(*Ui::ClickPoint(*panel.StarRoot->Child(3))), "****.");
    EXPECT_EQ(litAfterMovingTo(*Ui::ClickPoint(*panel.StarRoot->Child(1))), "**...");
    EXPECT_EQ(litAfterMovingTo({1, 1}), ".....");
}

TEST_F(RatemeTest, ASingleQuestionCanWaitForTheNextScene) {
    // With hasTwoLevel off, Yes opens the store without a star panel. With the other flag off, the
    // prompt due at level 3 holds back until the next scene, and all three callbacks run without
    // it.
    Handler().hasTwoLevel = false;
    Handler().onlyShowDiaglogAfterGameCompleteMenu = false;
    EXPECT_THAT(PromptsAfter({1, 2, 3}), IsEmpty());
    EXPECT_EQ(closings, 3);

    EnterScene("Next");
    Pass(0.5);
    Answer("Yes");
    EXPECT_THAT(TakeOpened(), ElementsAre("market://details?id=org.example.kerbside"));
    EXPECT_TRUE(Hub().IsRatemeDisabled());
    EXPECT_FALSE(IsPrompting());
}

TEST_F(RatemeTest, APromptThatWasDueIsDroppedOnceThePlayerHasRated) {
    for (const char* level : {"1", "2", "3"})
        Handler().CompleteLevelWithoutDialog(level);
    ASSERT_TRUE(Click(*this, MakeControl("RatemeButton: {}")));

    // A due prompt can come with the next completion, even of an old level, or with the next
    // scene. Both ways are tried.
    EXPECT_THAT(PromptsAfter({3}), IsEmpty());
    Handler().onlyShowDiaglogAfterGameCompleteMenu = false;
    EnterScene("Next");
    EXPECT_FALSE(IsPrompting());
}

TEST_F(RatemeTest, AResetForgetsTheLevelsForGood) {
    PromptsAfter({1, 2, 3, 4});
    Handler().ResetStoredSettings();
    // Level 4 was already one towards the next prompt. After the reset 5 is the first level, and
    // the stored text holds nothing else.
    EXPECT_THAT(PromptsAfter({5}), IsEmpty());
    EXPECT_EQ(StoredSettings::Text("Rateme_nowLevel"), "5");
}

TEST_F(RatemeTest, WorksWithoutItsTemplate) {
    WriteContent("templates/RatemeLevelHandler.yaml", "{unusable: true}");
    EXPECT_THAT(PromptsAfter({1, 2, 3}), ElementsAre(3));
    EXPECT_TRUE(TakeError("RatemeLevelHandler"));
}

} // namespace
