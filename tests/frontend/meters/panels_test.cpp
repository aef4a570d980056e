/*
 * Checks the fuel gauge, the refill panel it opens and the row of life cells against the meters
 * behind them. A test sets the fuel, enters a scene with a gauge, then presses controls by name
 * and waits for panels and ads to finish. What is offered depends on the scene, on how full the
 * meter is and on whether an ad is ready.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/ui/info_windows_ctrl.h"
#include "frontend/economy_test.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/meters/panels/life_slider.h"
#include "frontend/meters/panels/oi_showl_panel.h"
#include "frontend/meters/panels/oil_add_canvas.h"
#include "frontend/meters/panels/pp_adder_canvas.h"
#include "frontend/meters/pp_adder.h"

using namespace engine;

namespace {

class MeterPanels : public EconomyTest {
public:
    // The fuel is set before the scene is entered, so the gauge starts from it. StartAds lets
    // another half second pass before the gauge is returned.
    OiShowlPanel& GaugeIn(std::string_view scene, float fuel) {
        User().gameOil = fuel;
        EnterScene(scene, "[{name: Canvas, from: UI/Canvas, children: [{name: Gauge, from: Meters/FuelGauge}]}]");
        StartAds();
        return Named<OiShowlPanel>("Gauge");
    }

    // Waits half a second after the press, so that a panel has finished opening or closing before
    // the next step.
    bool PressWhenOpen(std::string_view opener) {
        const bool pressed = Press(opener);
        Pass(0.5);
        return pressed;
    }
};

TEST_F(MeterPanels, TheGaugeWarnsInALevelAndCountsDownElsewhere) {
    // A negative time means that the gauge has not vibrated. 9.9 is shown as 9%, so the share is
    // cut off and not rounded.
    EXPECT_LT(GaugeIn("Menu", 9.9f).lastVibrationsTime, 0);
    EXPECT_EQ(TextOf("Percent"), "9%");
    EXPECT_TRUE(FindObject("Countdown"));
    EXPECT_EQ(Named<CanvasGroup>("Warning").alpha, 0);

    OiShowlPanel& gauge = GaugeIn("ingame", 9.9f);
    EXPECT_FALSE(FindObject("Countdown"));
    EXPECT_EQ(Named<CanvasGroup>("Warning").alpha, 1);

    const float first = gauge.lastVibrationsTime;
    Pass(1);
    const float second = gauge.lastVibrationsTime;
    // In a level the low tank makes the gauge vibrate about once a second, until the refill panel
    // is open.
    EXPECT_NEAR(second - first, 1, 0.05);

    gauge.OnBuyOil();
    Pass(3);
    EXPECT_EQ(gauge.lastVibrationsTime, second);
}

TEST_F(MeterPanels, AnEmptyTankOpensOnePanelUntilThatIsClosed) {
    GaugeIn("ingame", 0.02f);
    for (int press = 0; press < 2; ++press) {
        // The tank runs dry at once and opens the panel. Burning again while it is open must not
        // add a second one.
        FuelTank::Find()->SetBurning(true);
        Pass(1);
        EXPECT_EQ(FindAll<OilAddCanvas>().size(), 1);
    }
    EXPECT_EQ(Fuel(), 0);
    EXPECT_TRUE(FindObject("Garage"));

    EXPECT_TRUE(PressWhenOpen("Close"));
    // The tank is still empty and still burning, so the panel comes straight back after it is
    // closed.
    EXPECT_TRUE(OilAddCanvas::instance) << "the throttle is still held";
}

TEST_F(MeterPanels, AnAdRefuelsUpToAFullTankAndIsThenNoLongerOffered) {
    GaugeIn("Menu", 70);
    ASSERT_TRUE(PressWhenOpen("Gauge"));
    EXPECT_FALSE(FindObject("Garage"));
    EXPECT_TRUE(Watch("Watch"));
    // The reward is cut at the size of the tank, and the panel closes by itself once it is paid.
    EXPECT_EQ(Fuel(), 100);
    EXPECT_FALSE(OilAddCanvas::instance);

    ASSERT_TRUE(PressWhenOpen("Gauge"));
    EXPECT_EQ(OilAddCanvas::instance->remainTime_OneLife->Text(), "00:00");
    EXPECT_FALSE(Press("Watch"));
}

TEST_F(MeterPanels, ATankThatFillsBehindThePanelEndsTheOffer) {
    GaugeIn("Menu", 99.5f);
    ASSERT_TRUE(PressWhenOpen("Gauge"));
    // The last half unit arrives by waiting while the panel is open, and the ad button has to go
    // without the panel being opened again.
    Pass(6);
    EXPECT_FALSE(Press("Watch"));
}

TEST_F(MeterPanels, WithoutAnAdTheRefillShowsATipThatCanBeClosed) {
    // This empties the ad network first. The StartAds call inside GaugeIn does not fill it again,
    // so the gauge also finds no ad.
    StartAds(false);
    GaugeIn("Menu", 10);
    Make("{name: FWindow, from: UI/Canvas, set: {Canvas.sortOrder: 60}}");
    ASSERT_TRUE(PressWhenOpen("Gauge"));
    EXPECT_TRUE(FindObject("NotReady"));

    EXPECT_TRUE(PressWhenOpen("Watch"));
    EXPECT_EQ(InfoWindowsCtrl::sington->info->Text(), InfoWindowsCtrl::notAdCheckinternet);
    EXPECT_TRUE(PressWhenOpen("OK"));
    EXPECT_FALSE(InfoWindowsCtrl::sington);
}

TEST_F(MeterPanels, LifeCellsFollowTheMeterOneAFrameAndAnAdGivesOneBack) {
    PPAdder& meter = *PPAdder::GetSington();
    LifeSlider& slider = Show<LifeSlider>("{name: Lives, from: Meters/LifeCells}");
    const auto lit = [&] {
        std::string marks;
        for (const Ref<UiImage> cell : slider.cells)
            marks += cell->IsEnabled() ? '#' : '.';
        return marks;
    };
    StartAds();
    EXPECT_EQ(slider.timeText->Text(), "00:00");

    meter.DecreasePLayerLife();
    meter.DecreasePLayerLife();
    // Two lives are lost at once, but a single cell goes dark in the first frame. The second
    // follows within the next five.
    Frames();
    EXPECT_EQ(lit(), "#########.");
    Frames(5);
    EXPECT_EQ(lit(), "########..");

    // An ad returns one life, so two are needed to fill the row. With all ten lit the ad is no
    // longer offered.
    for (const char* cells : {"#########.", "##########"}) {
        ASSERT_TRUE(PressWhenOpen("Lives"));
        EXPECT_TRUE(Watch("Watch"));
        EXPECT_EQ(lit(), cells);
    }
    ASSERT_TRUE(PressWhenOpen("Lives"));
    EXPECT_FALSE(Press("Watch"));
}

} // namespace
