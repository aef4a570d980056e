/*
 * Runs tweens, a marquee, flip books and button effects with the time scale at 0, so whatever
 * moves here does not depend on scaled time. Each test builds its components from a description,
 * passes some seconds and compares the visible state with the value worked out for that moment.
 */
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/ui/animations/looping_tweens.h"
#include "foundation/ui/animations/ui_animation.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

/// Everything here goes on while the game is paused.
class PausedAnimations : public ScreenTest {
public:
    PausedAnimations() { TimeManager::SetScale(0); }

    UiAnimation& FlipBook(int loop) {
        // The doubled braces are literal braces to fmt; the loop count is the one value filled in.
        return Show<UiAnimation>(fmt::format(
            "components: {{UiImage: {{}}, UiAnimation: {{lSprites: [UI/Star, UI/Coin, UI/Glow], loop: {}}}}}", loop));
    }
};

} // namespace

TEST_F(PausedAnimations, LoopingTweensDriveTheirPropertyAndEndWithTheirComponent) {
    SceneObject& object = Show(R"(
        components:
          UiRect: {}
          Label: {}
          AnchorPositionAnimation: {item: ., startValue: [10, 0, 0], endValue: [110, 0, 0], loopType: BackAndForth}
          ColorAnimation: {item: ., endValue: 1, duration: 2.5, colorGradient: [[0, black], [1, red]]}
          TextAnimation: {item: ., tipInfo: 下一站港口, endValue: 5, duration: 2.5})");
    // The position is then a quarter into its way back, 110 - 25 = 85. Colour and text are at half
    // of their 2.5 s: red 0.5, and 2.5 of five characters, which shows two whole ones.
    Pass(1.25);
    const Label& label = *object.Get<Label>();
    EXPECT_NEAR(label.Rectangle().Position().x, 85, 2);
    EXPECT_NEAR(label.color.r, 0.5, 0.02);
    EXPECT_EQ(label.Text(), "下一");

    // Once removed, the tweens must leave the values where they are; running on, the position
    // would be far from 85 after another half second.
    object.Get<AnchorPositionAnimation>()->Remove();
    object.Get<ColorAnimation>()->Remove();
    Pass(0.5);
    EXPECT_NEAR(label.Rectangle().Position().x, 85, 4);
    EXPECT_NEAR(label.color.r, 0.5, 0.02);
}

TEST_F(PausedAnimations, ColoursTakeTurns) {
    const UiImage& image =
        Show<UiImage>("components: {UiImage: {}, ColorImageAnimation: {item: ., colors: [red, blue]}}");
    // Starting half a second in puts each look in the middle of a colour's one-second turn, away
    // from the switch.
    Pass(0.5);
    for (Color expected : {colors::red, colors::blue, colors::red}) {
        EXPECT_EQ(image.color, expected);
        Pass(1);
    }
}

TEST_F(PausedAnimations, AMarqueeComesBackOnTheOtherSideAndFitsItsText) {
    const Label& text = Show<Label>(R"(
        components: {UiRect: {size: [600, 20]}, ContentScrollAnimation: {showArea: ., content: Text}}
        children: [{name: Text, rect: {size: [200, 20]}, components: {Label: {fontSize: 30}}}])");
    Frames(90);
    // The text is out of sight at 400, half of 600 plus half of 200. Having gone 450 to the right,
    // it is 50 in from the other side: -400 + 50.
    EXPECT_THAT(text.Rectangle().Position(), IsAt(-350, 0));
    EXPECT_EQ(text.fontSize, 17);
}

TEST_F(PausedAnimations, AFlipBookPlaysItsPassesStopsAndCanPlayAgain) {
    UiAnimation& book = FlipBook(1);
    std::string events;
    // A loop value of 1 means one repeat, so the event of frame 0 fires twice before the stop.
    // Both callbacks stay registered for the second StartPlay.
    book.RegistMovieEvent(0, std::make_shared<std::function<void()>>([&] { events += "first "; }));
    book.finishAction = [&] { events += "stop "; };
    Pass(1);
    EXPECT_FALSE(book.shower->IsEnabled());

    book.StartPlay();
    Pass(1);
    EXPECT_EQ(events, "first first stop first first stop ");
}

TEST_F(PausedAnimations, AFlipBookMayBeRestartedByItsFinishCallback) {
    UiAnimation& book = FlipBook(0);
    int stops = 0;
    // The first stop starts the book again from inside its own callback. The callback has to
    // survive that, as it is called once more at the second stop.
    book.PlayOnce([&] { ++stops == 1 ? book.StartPlay() : void(); }, true);
    Pass(1);
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(book.shower->IsEnabled());
    EXPECT_EQ(book.shower->sprite->path, "UI/Glow");

    // A Ref tests as false once its target is destroyed, which shows that a plain PlayOnce removes
    // the book when it ends.
    const Ref<UiAnimation> watched = &book;
    book.PlayOnce();
    Pass(0.3);
    EXPECT_FALSE(watched);

    // The object disappears in the middle of playing, and the frames that follow must not touch
    // it.
    UiAnimation& gone = FlipBook(0);
    gone.PlayOnce(true);
    gone.Object().DestroyNow();
    Pass(0.3);
}

TEST_F(PausedAnimations, NothingDividesByZero) {
    const UiAnimation& empty = Show<UiAnimation>("components: {UiImage: {}, UiAnimation: {aotoPlay: false}}");
    EXPECT_EQ(empty.process(), 0);

    // With both sizes 0 there is no width to wrap around, so the text simply moves on at 60 units
    // a second.
    const UiRect& content = Show<UiRect>(R"(
        components: {UiRect: {size: 0}, ContentScrollAnimation: {showArea: ., content: Text, moveSpeed: 60}}
        children: [{name: Text, rect: {size: 0}}])");
    Pass(1);
    EXPECT_NEAR(content.Object().Child(0)->Get<UiRect>()->Position().x, 60, 2);
}

TEST_F(PausedAnimations, AButtonGrowsWhilePressedAndItsLampsFollowTheToggle) {
    SceneObject& button = Show(R"(
        components: {UiRect: {size: 50}, Toggle: {}, ButtonScaleTween: {}, ONOFF: {on: Lamp, off: .}, UiImage: {}}
        children: [{name: Lamp, components: {UiImage: {}}}])");
    Input::PressPointer(1, {400, 240});
    Pass(0.4);
    EXPECT_EQ(button.Pose().LocalScale(), Vec3(1.1f));
    EXPECT_FALSE(Named<UiImage>("Lamp").IsEnabled());

    // Letting go over the button completes the click, which switches the toggle on and brings up
    // the lamp that was hidden while it was off.
    Input::ReleasePointer(1, {400, 240});
    Pass(0.4);
    EXPECT_EQ(button.Pose().LocalScale(), Vec3(1));
    EXPECT_TRUE(Named<UiImage>("Lamp").IsEnabled());
}
