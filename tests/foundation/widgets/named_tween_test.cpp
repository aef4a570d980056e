/*
 * Starts UI tweens by id, by direct call, through a tween list and through a pointer trigger, then
 * checks the poses, colours, flags and callbacks that follow. The tests build tweens from short
 * YAML texts, start them, move time on with Pass and compare the value with the point the tween
 * should have reached by then. UITween and PanelTween share the base NamedTween, yet a call by id
 * on one class must not reach the other.
 */
#include "engine/ui/ui_tweens.h"
#include "foundation/widgets/tweens/tween_triggers.h"
#include "foundation/widgets/tweens/ui_tween.h"
#include "foundation/widgets/tweens/ui_tween_list.h"
#include "support/engine_test.h"

using namespace engine;
using PanelTween = Quorvel::Widget::UITween;

class NamedTweenTest : public EngineTest {
public:
    /// One that grows from 1 to 3 in a second, and hides to 0.
    template <class T = UITween>
    T& Grower(std::string_view id, std::string_view more = "") {
        // The component key is taken from the class, so one text serves both tween classes. When
        // there are no extra fields a comma is left before the closing brace, which a YAML flow
        // mapping allows.
        return Make<T>(
            fmt::format("components:\n  {}: {{tweenName: '{}', tweenType: uiScale, showTime: 1, hideTime: 1, "
                        "showStartScale: 1, showTargetScale: 3, {}}}",
                        ClassOf<T>().name, id, more));
    }
    static float Size(const Component& tween) { return tween.Pose().LocalScale().x; }
};

TEST_F(NamedTweenTest, AnIdReachesOnlyEnabledTweensOfItsOwnClass) {
    // Near misses, none of which may start: the same id on the other class, another letter case,
    // an empty id, and a disabled tween with the right id.
    const std::vector<NamedTween*> others{&Grower<PanelTween>("Pause"), &Grower("pause"), &Grower(""),
                                          &Grower("Pause", "enabled: false")};
    UITween& tween = Grower("Pause");
    Clock::SetTimeScale(0);
    UITween::ShowTween("Pause");
    UITween::ShowTween("");
    // Half of the one-second show takes the scale from 1 to 2 although the time scale is 0, so the
    // tween has to run on unscaled time.
    Pass(0.5);
    EXPECT_NEAR(Size(tween), 2, 0.01);
    EXPECT_TRUE(UITween::GetIsTweening("Pause"));
    for (const NamedTween* other : others)
        EXPECT_FALSE(other->isShow);
}

TEST_F(NamedTweenTest, EveryKindMovesItsProperty) {
    const std::pair<const char*, std::function<float(PanelTween&)>> kinds[] = {
        {"uiPosition, showTargetPosition: [1, 0, 0]", [](auto& tween) { return tween.GetPositionValue().x; }},
        {"uiRotate, showTargetAngle: [0, 0, 1]", [](auto& tween) { return tween.GetRotationValue().z; }},
        {"uiRectTransfrom, showTargetSize: 1", [](auto& tween) { return tween.GetUiRectSizeValue().y; }},
        {"uiColor, showTargetColor: white", [](auto& tween) { return tween.GetColorValue().a; }},
        {"CanvasGroupAlpha, showTargetAlpha: 1", [](auto& tween) { return tween.AlphaValue(); }},
        {"FillAmount, showTargetFillAmont: 1", [](auto& tween) { return tween.FillAmountValue(); }},
        {"uiColorGradient, showTargetColorGradient: 1, colorGradient: [[0, black], [1, white]]",
         [](auto& tween) { return tween.GetColorValue().r; }},
    };
    // No times are given, so the default show must be halfway to its target of 1 after a quarter
    // second. The hide then begins midway and must reach 0 within half a second.
    for (const auto& [kind, read] : kinds) {
        auto& tween = Make<PanelTween>(fmt::format("rect: {{}}\ncomponents:\n  UiImage: {{}}\n  CanvasGroup: {{}}\n"
                                                   "  Quorvel::Widget::UITween: {{tweenType: {}}}",
                                                   kind));
        tween.Show();
        Pass(0.25);
        EXPECT_NEAR(read(tween), 0.5, 0.01) << kind;
        tween.SetHide();
        Pass(0.5);
        EXPECT_NEAR(read(tween), 0, 0.01) << kind;
    }
}

TEST_F(NamedTweenTest, WithoutItsComponentItOnlySetsItsFlags) {
    // The object has nothing to colour. The show must still set isShow, and isTweening must not
    // stay on.
    auto& tween = Make<UITween>("components: {UITween: {tweenType: uiColor}}");
    tween.Show();
    Pass(1);
    EXPECT_TRUE(tween.isShow && !tween.isTweening);
}

TEST_F(NamedTweenTest, AGroupIsReachedWholeThoughItsTweensComeAndGoOnTheWay) {
    const std::vector<UITween*> group{&Grower("All", "rootTarget: ."), &Grower("All", "rootTarget: ."),
                                      &Grower("All", "rootTarget: .")};
    // Hiding switches off the object that rootTarget names, here the tween's own, while the call
    // is still working through the id. A walk upset by that change would leave one of the three
    // active.
    UITween::SetTweenHide("All");
    for (const UITween* tween : group)
        EXPECT_FALSE(tween->Object().IsActive());

    // A show that switches on a tween of its own id reaches that one too.
    SceneObject& outer = Make(R"(
        components: {UITween: {tweenName: Any, rootTarget: Inner}}
        children: [{name: Inner, active: false, components: {UITween: {tweenName: Any}}}])");
    UITween::ShowTween("Any");
    EXPECT_TRUE(outer.FindChild("Inner")->Get<UITween>()->isShow);
}

TEST_F(NamedTweenTest, ADelayedChainPlaysAfterItsTweenHasGone) {
    UITween& first = Grower("A", "useTweenOverCall: true, ShowOverNextIDToPlayer: B, ShowOverNextIDToPlayerDelay: 0.5");
    const UITween& second = Grower("B");
    first.Show();
    // The show ends at 1 s and B is due 0.5 s later, at 1.5 s. The first tween is destroyed at
    // 1.25 s, inside that delay, so the pending call must not depend on its object.
    Pass(1.25);
    first.Object().DestroyNow();
    EXPECT_FALSE(second.isShow);
    Pass(0.5);
    EXPECT_TRUE(second.isShow);
}

TEST_F(NamedTweenTest, AShowThatOutlivesItsObjectTellsNoOne) {
    PanelTween& tween = Grower<PanelTween>("P", "showDelayTime: 0.5");
    SceneObject& listener = SceneObject::Create("Listener");
    int heard = 0;
    tween.OverCallBack = [&] { ++heard; };
    tween.TweenStartEvent.Add(&listener, [&] { ++heard; });
    tween.TweenOverEvent.Add(&listener, [&] { ++heard; });

    tween.Show();
    // The object goes halfway through its 0.5 s delay. Even the start event waits for the delay to
    // end, so all three counters stay at 0.
    Pass(0.25);
    tween.Object().DestroyNow();
    Pass(2);
    EXPECT_EQ(heard, 0);
}

TEST_F(NamedTweenTest, ThePanelTweenHonoursItsStateAndCallsBackOnce) {
    PanelTween& tween = Grower<PanelTween>("P", "isHideFromTarget: false");
    int callBacks = 0, starts = 0;
    tween.OverCallBack = [&] { ++callBacks; };
    tween.TweenStartEvent.Add(&tween, [&] { ++starts; });

    PanelTween::ShowTween("P", false);
    Pass(0.5);
    // A repeated show must not start again, which keeps starts at 1. With isHideFromTarget off,
    // the hide sets out from the present size of 2 instead of jumping to 3, and the interrupted
    // show adds no callback of its own.
    PanelTween::ShowTween("P", false);
    PanelTween::HideTween("P", false);
    EXPECT_NEAR(Size(tween), 2, 0.01);
    Pass(2);
    EXPECT_EQ(std::tuple(Size(tween), callBacks, starts), std::tuple(0, 1, 1));

    PanelTween::SetTweenHide(Ref<PanelTween>());
    EXPECT_TRUE(TakeError("Target Item is null"));
}

TEST_F(NamedTweenTest, AListStaggersItsActiveGroups) {
    auto& list = SceneObject::Create("List").Add<Quorvel::Widget::UITweenList>();
    PanelTween &first = Grower<PanelTween>(""), &second = Grower<PanelTween>(""), &third = Grower<PanelTween>("");
    list.elementList = {{0, {&first}}, {0.2f, {&second, nullptr}}, {0, {&third}}};

    EXPECT_FLOAT_EQ(list.ShowTweens(), 1.1f);
    // The third group has a delay of 0 and is still waiting at 0.6 s, so waits add up along the
    // list. The null entry beside the second tween is passed over.
    Pass(0.6);
    EXPECT_TRUE(first.isShow && second.isShow && !third.isShow);
    Pass(2);

    second.Object().SetActive(false);
    // The hide runs from the end of the list: the third tween hides at once while the first still
    // waits. The inactive second group is left out.
    EXPECT_FLOAT_EQ(list.HideTweens(), 0.6f);
    EXPECT_TRUE(third.isHide && !first.isHide);
}

TEST_F(NamedTweenTest, ATriggerAnswersOnlyItsOwnPointerEvent) {
    const UITween& tween = Grower("T");
    auto& trigger = Make<UITBtnTrigger>("components: {UITBtnTrigger: {type: OnDown, ids: [T]}}");
    trigger.OnClicked({});
    trigger.OnReleased({});
    EXPECT_FALSE(tween.isShow);
    trigger.OnPressed({});
    EXPECT_TRUE(tween.isShow);
}
