/*
 * Checks labels that count towards a new number, both when told a value directly and when
 * following the player's money. A running count goes on to its own target first, and counting also
 * works while the game is paused.
 */
#include "engine/audio/sounds.h"
#include "engine/ui/graphics/label.h"
#include "foundation/audio_time/time_manager.h"
#include "foundation/data/main.h"
#include "foundation/ui/number_show_with_anim.h"
#include "support/screen_test.h"

using namespace engine;

using Counter = ScreenTest;

TEST_F(Counter, CountsDownWithoutOvershootAndIgnoresValuesMeanwhile) {
    // Coarse, uneven steps make an overshoot likely to show, as any number below 0 fails the range
    // check in the loop.
    framesPerSecond = 13.5;
    auto& counter = Show<NumberShowWithAnim>("components: {Label: {}, NumberShowWithAnim: {text: .}}");
    counter.FreashCoins(1000);
    EXPECT_EQ(counter.text->Text(), "1000");

    Frames();
    counter.FreashCoins(0);
    // This value arrives during the count and is ignored, so the label ends at 0.
    counter.FreashCoins(5000);
    EXPECT_TRUE(Sounds::IsPlaying("GetReward"));
    for (int frame = 0; frame < 20; ++frame, Frames())
        EXPECT_THAT(*ParseInt(counter.text->Text()), testing::AllOf(testing::Ge(0), testing::Lt(1000)));
    EXPECT_EQ(counter.text->Text(), "0");
    EXPECT_TRUE(counter.FreshFlag);
}

TEST_F(Counter, TheCashLabelKeepsUpDuringAPauseThatBeginsWhileItWaits) {
    const int cash = Main::Sington()->GetUserData()->money;
    const Label& label = Show<Label>("components: {Label: {}, moneyShow: {text: .}}");
    EXPECT_EQ(label.Text(), ToText(cash));

    // The pause and the payment both fall while the label is waiting between two looks at the
    // money.
    Pass(0.2);
    TimeManager::SetScale(0);
    Main::EarnMoney(1000);
    Pass(1.5);
    EXPECT_EQ(label.Text(), ToText(cash + 1000));
}

TEST_F(Counter, ACountWithoutTimeShowsItsEndAtOnce) {
    const Ref<Label> label = &Show<Label>("components: {Label: {text: '5'}}");
    bool calledBack = false;
    // With a duration of 0 the end value and the callback come within this call, before any frame
    // runs.
    label->StartTask(NumberShowWithAnim::DoAnim(label, 5, 9, 0, [&] { calledBack = true; }));
    EXPECT_EQ(label->Text(), "9");
    EXPECT_TRUE(calledBack);
}
