/*
 * Sends simulated fingers, wheel turns and keys at canvas controls and checks who receives them.
 * PressLog writes its callbacks into one string, so a comparison also fixes their order, and
 * DragLog keeps the latest pointer it was handed. The fixture stores a Pad template that the YAML
 * snippets reuse, alone, inside a scroll list or with keys bound to it. Input is queued through
 * Input or the tap and drag helpers, and frames deliver it to the handlers.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

class PressLog : public Component, public PressHandler, public ClickHandler {
public:
    std::string events;

    void OnPressed(const Pointer&) override { events += "press "; }
    void OnReleased(const Pointer&) override { events += "release "; }
    void OnClicked(const Pointer&) override { events += "click "; }

    DESCRIBE(PressLog, Component)
};

class DragLog : public Component, public PressHandler, public DragHandler {
public:
    Pointer last;

    void OnDragged(const Pointer& pointer) override { last = pointer; }

    DESCRIBE(DragLog, Component)
};

const Vec2 middle{400, 240};

class Pointers : public ScreenTest {
public:
    // The template has to exist before a test shows "from: Pad", hence its place in the
    // constructor.
    Pointers() { WriteContent("templates/Pad.yaml", "{rect: {size: 100}, components: {UiImage: {}, PressLog: {}}}"); }

    PressLog& ShowKeyedPad() { return Show<PressLog>("{from: Pad, components: {KeyPress: {keys: [Down, Space]}}}"); }

    // The pad fills the list's content, so a press in the middle lands on a clickable control
    // inside the view.
    ScrollView& ShowList() {
        return Show<ScrollView>(R"(
            from: UI/ScrollList
            edit: {Content: {children: [{from: Pad, rect: {size: [200, 992]}}]}})");
    }
};

} // namespace

TEST_F(Pointers, WhatIsHiddenLockedOrCoveredTakesNoClick) {
    // Later siblings lie on top, unless a Canvas with a higher sortOrder lifts an earlier one. A
    // card that is a child of the pad passes its press up to the pad. In the last case the offsets
    // 99 and -99 cancel, so the pad is under the finger, but the mask, 9 wide and centred at x
    // 499, cuts it away.
    const std::pair<const char*, bool> cases[] = {
        {"{children: [{from: Pad}]}", true},
        {"{children: [{from: Pad, children: [{from: UI/Card}]}]}", true},
        {"{children: [{from: UI/Card}, {from: Pad}]}", true},
        {"{children: [{from: Pad}, {from: UI/Card}]}", false},
        {"{children: [{from: Pad}, {from: UI/Card, components: {CanvasGroup: {takesPointer: false}}}]}", true},
        {"{children: [{from: UI/Card, components: {Canvas: {sortOrder: 1}}}, {from: Pad}]}", false},
        {"{scale: 0, children: [{from: Pad}]}", false},
        {"{active: false, children: [{from: Pad}]}", false},
        {"{rect: {position: [900, 0]}, children: [{from: Pad}]}", false},
        {"{components: {CanvasGroup: {interactable: false}}, children: [{from: Pad}]}", false},
        {"{rect: {size: 9, position: [99, 0]}, components: {Mask: {}}, children: [{from: Pad, rect: {position: [-99, "
         "0]}}]}",
         false},
    };
    for (const auto& [yaml, clicks] : cases) {
        SceneObject& screen = Show(yaml);
        // Among::All is needed for the case with the inactive root, whose pad must be found too.
        const PressLog& pad = *screen.FindBelow<PressLog>(Among::All);
        Tap(*this, middle);
        EXPECT_EQ(pad.events, clicks ? "press release click " : "") << yaml;
        // ClickPoint has to agree with what a real tap does: a point exists exactly where the pad
        // can be clicked.
        EXPECT_EQ(Ui::ClickPoint(pad.Object()).has_value(), clicks) << yaml;
        // The screen must go at once, or its pad and card would lie under the finger in the next
        // case.
        screen.DestroyNow();
    }
}

TEST_F(Pointers, AHalfCoveredControlIsClickedWhereItShows) {
    const PressLog& pad = Show<PressLog>("from: Pad");
    Show("{from: UI/Card, rect: {position: [-40, 0]}}");
    // Click aims at a visible spot of the pad rather than blindly at its middle, which the card
    // may cover.
    EXPECT_TRUE(Click(*this, pad.Object()));
    EXPECT_EQ(pad.events, "press release click ");
}

TEST_F(Pointers, EachFingerReleasesWhatItPressedEvenWhenThatIsHidden) {
    const PressLog& left = Show<PressLog>("{from: Pad, rect: {position: [-200, 0]}}");
    const PressLog& right = Show<PressLog>("from: Pad");
    Input::PressPointer(1, {200, 240});
    Input::PressPointer(2, middle);
    Frames();

    // Finger 1 lets go over the right pad, with the left one hidden and the time scale at 0. The
    // left pad still gets its release, without a click, and the right one hears nothing of it
    // because finger 2 is still holding it.
    left.Object().SetActive(false);
    Clock::SetTimeScale(0);
    Input::ReleasePointer(1, middle);
    Frames();
    EXPECT_EQ(left.events, "press release ");
    EXPECT_EQ(right.events, "press ");
}

TEST_F(Pointers, ADragFromAButtonScrollsTheViewAboveAndCancelsTheClick) {
    const ScrollView& view = ShowList();
    const PressLog& pad = *FindFirst<PressLog>();
    // A move of 3 pixels is still a click; one of 90 becomes a scroll, and the pad gets its
    // release but no click.
    Drag(*this, middle, middle + Vec2(0, 3));
    EXPECT_EQ(pad.events, "press release click ");

    Drag(*this, middle, middle + Vec2(0, 90));
    EXPECT_EQ(pad.events, "press release click press release ");
    const float atRelease = view.content->Position().y;
    EXPECT_GT(atRelease, 80);
    Pass(1);
    // The content coasts on after the release, by more than another 50 units.
    EXPECT_GT(view.content->Position().y, atRelease + 50);
}

TEST_F(Pointers, AScrollViewSpringsBackFromItsEndAndFollowsWheelAndBar) {
    const ScrollView& view = ShowList();
    // Dragging down from the start pulls the content past its end, below 0, and the elastic end
    // brings it back to 0.
    Drag(*this, middle, middle - Vec2(0, 100));
    EXPECT_LT(view.content->Position().y, -20);
    Pass(2);
    EXPECT_THAT(view.content->Position(), IsAt(-7, 0));

    Input::TurnWheel(middle, -100);
    Frames();
    // The wheel stops at the end of the way, 800. A handle of 0.2 fits that: 200 units in view of
    // a content of 1000 leave 800 to scroll. The bar's value is 0 at this end.
    EXPECT_THAT(view.content->Position(), IsAt(-7, 800));
    EXPECT_NEAR(view.verticalBar->Value(), 0, 1e-4);
    EXPECT_FLOAT_EQ(view.verticalBar->HandleSize(), 0.2f);

    // A tap halfway along the bar puts the content halfway, 400 of 800.
    Tap(*this, {546, 240});
    EXPECT_THAT(view.content->Position(), IsAt(-7, 400));
}

TEST_F(Pointers, AScrollViewWithoutInertiaStopsWhereItIsLetGoAndTellsOfEveryMove) {
    ScrollView& view = ShowList();
    view.inertia = false;
    std::vector<Vec2> moves;
    view.onContentMoved.Add(&view, std::function<void(Vec2)>([&](Vec2 scrolled) { moves.push_back(scrolled); }));
    Drag(*this, middle, middle + Vec2(0, 90));
    const float atRelease = view.content->Position().y;
    ASSERT_GT(atRelease, 80);
    ASSERT_FALSE(moves.empty());
    const size_t whileDragged = moves.size();
    Pass(1);
    EXPECT_FLOAT_EQ(view.content->Position().y, atRelease);
    // With no coasting the content rests, and a resting view raises no event.
    EXPECT_EQ(moves.size(), whileDragged);

    // A move made by code is noticed in the next frame and reported once, as a share of the way:
    // 400 of 800 is 0.5.
    view.content->SetPosition({-7, 400});
    Frames();
    ASSERT_EQ(moves.size(), whileDragged + 1);
    EXPECT_NEAR(moves.back().y, 0.5f, 1e-4);
}

TEST_F(Pointers, ABarThatLeavesDragsToOthersKeepsItsValue) {
    ScrollView& view = ShowList();
    view.verticalBar->takesDrags = false;
    Tap(*this, {546, 240});
    EXPECT_THAT(view.content->Position(), IsAt(-7, 0));
    EXPECT_EQ(Input::PointersHeld(), 0);
    Input::PressPointer(1, middle);
    Input::PressPointer(2, {200, 240});
    Input::PressKey("Space");
    Frames();
    // Two fingers are down; the held key does not count as a pointer.
    EXPECT_EQ(Input::PointersHeld(), 2);
}

TEST_F(Pointers, AScrollViewWithoutCoastingOrWheelStaysWhereTheDragLeftIt) {
    ScrollView& view = ShowList();
    view.inertia = false;
    view.takesWheel = false;
    Drag(*this, middle, middle + Vec2(0, 90));
    const float atRelease = view.content->Position().y;
    Pass(1);
    EXPECT_FLOAT_EQ(view.content->Position().y, atRelease);

    Input::TurnWheel(middle, -3);
    Frames();
    EXPECT_FLOAT_EQ(view.content->Position().y, atRelease);

    Drag(*this, middle, middle - Vec2(0, 300));
    Pass(2);
    EXPECT_THAT(view.content->Position(), IsAt(-7, 0)); // the elastic end still springs back
}

TEST_F(Pointers, AToggleRaisesItsEventOnlyWhenItChanges) {
    Toggle& toggle = Show<Toggle>("from: UI/Toggle");
    std::vector<bool> raised;
    toggle.onChange.Add(&toggle, [&](bool on) { raised.push_back(on); });
    // The toggle starts off, so this call changes nothing and raises nothing. SetOn(true) raises
    // true, the first tap raises false, and the tap on the locked toggle raises nothing.
    toggle.SetOn(false);
    toggle.SetOn(true);
    EXPECT_TRUE(toggle.onMark->IsActive());
    Tap(*this, middle);
    toggle.interactable = false;
    Tap(*this, middle);
    EXPECT_EQ(raised, (std::vector{true, false}));
}

TEST_F(Pointers, ASliderFollowsThePointerWithinItsRange) {
    const Slider& slider = Show<Slider>("{from: UI/Slider, set: {Slider.maxValue: 10}}");
    Tap(*this, middle);
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    EXPECT_THAT(slider.handle->Pose().Position(), IsAt(400, 240));
    // The pointer ends far below the slider: the drag still holds, and the value stops at
    // maxValue.
    Drag(*this, middle, {790, 0});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(Pointers, AKeyIsAFingerOnItsControl) {
    const PressLog& pad = ShowKeyedPad();
    TapKey(*this, "Space");
    EXPECT_EQ(pad.events, "press release click ");
}

TEST_F(Pointers, AHeldKeyLetsGoWhileItsControlIsCoveredAndThenNeverClicks) {
    const PressLog& pad = ShowKeyedPad();
    Input::PressKey("Down");
    Frames();
    // The blocker covers the pad while the key stays down, which releases it. Once the blocker is
    // gone the key, still held, presses again, but letting go then brings a release and no click.
    SceneObject& blocker = Show("from: UI/Blocker");
    Frames(3);
    EXPECT_EQ(pad.events, "press release ");

    blocker.DestroyNow();
    Frames();
    Input::ReleaseKey("Down");
    Frames();
    EXPECT_EQ(pad.events, "press release press release ");
}

TEST_F(Pointers, KeysTurnAWheelAndTiltTheDevice) {
    const DragLog& wheel =
        Show<DragLog>("{rect: {size: 100}, components: {UiImage: {}, DragLog: {}, KeyTurn: {speed: 90}, KeyTilt: {}}}");
    Input::PressKey("Right");
    // At 60 frames a second, one frame for the press and 60 for turning make 90 degrees at speed
    // 90. The virtual finger starts 40 above the middle, at (400, 280), and goes clockwise to
    // (440, 240).
    Frames(61);
    EXPECT_THAT(wheel.last.pressPosition, IsAt(400, 280));
    EXPECT_THAT(wheel.last.position, IsAt(440, 240));
    EXPECT_EQ(Input::Tilt().x, 0.5f);
}
