/*
 * Follows a mark from its plain look to its look with games, and through two glints. The glint
 * animation and the tween are tied to the mark by the path New/Glint and the tween name Shake, and
 * the test reads the shake from the scale that the tween leaves behind.
 */
#include "promotion/screens/more_game_animation.h"

#include "foundation/ui/animations/ui_animation.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/screens/promot_more_games_list.h"
#include "support/engine_test.h"

using namespace PromotSystem;
using namespace engine;

namespace {

/// A more-games mark that glints every 6 s and shakes its button after each glint.
class MoreGameAnimationTest : public EngineTest {
public:
    MoreGameAnimationTest() {
        WriteContent("templates/PromotMoreGamesList.yaml",
                     "{components: {PromotMoreGamesList: {rootItem: Root}}, children: [{name: Root, active: false}]}");
        *PromotMoreGamesList::minWaitForInit = -1;
        PromotSystemManagers::Instance()->SetEnablePromot(true);
        mark = &Make<MoreGameAnimation>(R"(
            components: {MoreGameAnimation: {hasObject: New, noObject: Plain, timeDuration: 6, buttonAnimation: New/Glint, uitweenname: Shake}}
            children:
              - name: New
                children: [{name: Glint, components: {UiImage: {}, UiAnimation: {lSprites: [Promot/Sparkle1, Promot/Sparkle2], fSep: 0.1, aotoPlay: false, loop: 0, shower: .}}}]
              - name: Plain
              - {name: Shaken, components: {UITween: {tweenName: Shake, tweenType: uiScale, showStartScale: 1, showTargetScale: 2, showTime: 0.01}}})");
    }

    void Promote() {
        auto game = std::make_shared<PromotResponseGameInfoAndResource>();
        game->game_id = "a";
        PromotSystemManagers::Instance()->promotGames = {game};
    }
    float Shaken() const { return FindObject("Shaken")->Pose().LocalScale().x; }
    // The tween ends at scale 2 and stays there, so a second shake can be seen only after the
    // scale is put back to 1.
    void Unshake() { FindObject("Shaken")->Pose().SetLocalScale(Vec3(1)); }

    Ref<MoreGameAnimation> mark;
};

TEST_F(MoreGameAnimationTest, ThePlainLookShowsUntilThereAreGamesAndThenItGlintsAtOnceAndEverySixSeconds) {
    Pass(1);
    EXPECT_FALSE(mark->hasObject->IsSwitchedOn());
    EXPECT_TRUE(mark->noObject->IsSwitchedOn());

    Promote();
    Pass(0.5);
    EXPECT_TRUE(mark->hasObject->IsSwitchedOn());
    EXPECT_FALSE(mark->noObject->IsSwitchedOn());
    EXPECT_FLOAT_EQ(Shaken(), 2) << "the first glint and its shake come as soon as games are there";

    Unshake();
    // Six seconds after the games came the next glint is only due: its two sprites at 0.1 s each
    // have to run before the shake, so the scale is still 1. One second more covers both.
    Pass(5.5);
    EXPECT_FLOAT_EQ(Shaken(), 1);
    Pass(1);
    EXPECT_FLOAT_EQ(Shaken(), 2);
}

} // namespace
