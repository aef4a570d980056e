/*
 * Pushes and pops panels on a WidgetManager and checks which panel is on top, which ones accept
 * input and when their objects disappear. The constructor writes a small panel database and two
 * templates, so a push goes from an id through its database row to an object made from a template.
 * Later tests reach the same stack through tabs, the back action, a panel button and a conflict
 * detector.
 */
#include "foundation/widgets/buttons/main_back_button.h"
#include "foundation/widgets/buttons/widget_button.h"
#include "foundation/widgets/buttons/widget_conflict_detect.h"
#include "foundation/widgets/buttons/widget_pop_and_cache_button.h"
#include "foundation/widgets/stack/compositie_widget.h"
#include "foundation/widgets/stack/widget_manager.h"
#include "support/engine_test.h"

using namespace engine;
using namespace Quorvel::Widget;
using enum WidgetName;

class ScreenStackTest : public EngineTest {
public:
    // The manager reads the database no earlier than its first push: tests below replace or remove
    // the file after this constructor has run, and the push sees the change.
    ScreenStackTest() {
        // TopBar is kept for reuse after a pop, while the two dialogWidget rows replace one
        // another on the stack. DailyPanel and LevelSelectPanel have no row, and can be reached
        // only as tabs of ModesSelectPanel.
        WriteContent("data/WidgetDatabase.yaml", R"(
            database:
              - {Id: TopBar, perfabPath: Sheet, PoolOnLoad: true}
              - {Id: ShopPanle, perfabPath: Sheet, dialogWidget: true}
              - {Id: SettingPanel, perfabPath: Sheet, dialogWidget: true}
              - {Id: ModesSelectPanel, perfabPath: Tabs})");
        WriteContent("templates/Sheet.yaml", R"(
            components:
              Widget: {}
              CanvasGroup: {}
              Quorvel::Widget::UITween: {tweenType: CanvasGroupAlpha, showTargetAlpha: 1})");
        WriteContent("templates/Tabs.yaml", R"(
            components:
              CanvasGroup: {}
              CompositieWidget:
                tabWidgets: [{id: DailyPanel, tabButton: A, tabWidget: A1}, {id: LevelSelectPanel, tabButton: B, tabWidget: B1}]
            children:
              - {name: A, components: {ThreeStateButton: {}}}
              - {name: B, components: {ThreeStateButton: {}}}
              - {name: A1, from: Sheet}
              - {name: B1, from: Sheet})");
        stack = &Make<WidgetManager>("components: {WidgetManager: {m_parent: .}}");
    }

    // Setting lastActive leaves the panel beneath on screen, though it stops taking input.
    Ref<Widget> PushOver(WidgetName id) { return stack->Push({.id = id, .lastActive = true}); }

    Ref<WidgetManager> stack;
};

TEST_F(ScreenStackTest, APopUnlocksThePanelBeneathAndDestroysTheTopAfterItsTween) {
    const Ref<Widget> bar = PushOver(TopBar), shop = PushOver(ShopPanle);
    // Pushing the panel that is already on top hands back the same instance instead of stacking a
    // second one.
    EXPECT_EQ(PushOver(ShopPanle), shop);
    EXPECT_FALSE(bar->CanvasGroup()->interactable);
    Pass(1);

    stack->Pop(true);
    // A quarter second into the fade the popped panel still exists, but the one beneath must
    // already take input. Destruction waits for the end of the tween.
    Pass(0.25);
    EXPECT_TRUE(shop && bar->CanvasGroup()->interactable);
    Pass(0.5);
    EXPECT_FALSE(shop);
}

TEST_F(ScreenStackTest, ADialogTakesThePlaceOfADialog) {
    PushOver(TopBar);
    PushOver(ShopPanle);
    PushOver(SettingPanel);
    // SettingPanel has replaced ShopPanle, so a single pop is enough to get back to TopBar.
    stack->Pop(false);
    EXPECT_TRUE(stack->CheckTopWidget(TopBar));
    stack->PopAllWidgets();
    // The stack is empty here. The message must be logged once, so PopAllWidgets itself may not
    // log it when it runs out of panels.
    stack->Pop(false);
    EXPECT_EQ(Logged("no more Widget"), 1);
}

TEST_F(ScreenStackTest, APooledPanelPushedDuringItsHideStaysOnScreen) {
    const Ref<Widget> bar = PushOver(TopBar);
    Pass(1);
    stack->Pop(true);
    Pass(0.25);
    // The pooled instance comes back while its hide is still running. The end of that old hide
    // must not switch the panel off or leave its alpha below 1.
    EXPECT_EQ(PushOver(TopBar), bar);
    Pass(1);
    EXPECT_TRUE(bar->Object().IsActive());
    EXPECT_EQ(bar->CanvasGroup()->alpha, 1);
}

TEST_F(ScreenStackTest, APushOfAnUnknownPanelLeavesTheScreenAlone) {
    const Ref<Widget> bar = PushOver(TopBar);
    // The push has to fail before it touches the panel beneath, or the bar would be left hidden or
    // locked with nothing above it.
    EXPECT_EQ(stack->Push({.id = DailyPanel}), nullptr);
    EXPECT_TRUE(TakeError("DailyPanel"));
    EXPECT_TRUE(bar->IsActive() && bar->CanvasGroup()->interactable);
}

TEST_F(ScreenStackTest, WithoutItsDatabaseTheStackNamesTheMissingFileAndPushesNothing) {
    // With no folders to read from, one push reports three things: the absent data file, the
    // prefab that was not found and the row that is needed.
    Resources::SetFolders({});
    EXPECT_EQ(PushOver(TopBar), nullptr);
    EXPECT_EQ(stack->nowStackSize(), 0);
    EXPECT_TRUE(TakeError("There is no data file data/WidgetDatabase.yaml"));
    EXPECT_TRUE(TakeError("Didn't Find Target Widget prefab :TopBar"));
    EXPECT_TRUE(TakeError("needs a row in WidgetDatabase"));
}

TEST_F(ScreenStackTest, APanelWithoutACanvasGroupIsShownAndCoveredAllTheSame) {
    WriteContent("templates/Bare.yaml", "components: {Widget: {}}");
    WriteContent("data/WidgetDatabase.yaml",
                 "database: [{Id: DailyPanel, perfabPath: Bare}, {Id: TopBar, perfabPath: Sheet}]");
    const Ref<Widget> bare = PushOver(DailyPanel);
    // The error comes once when the panel is shown and again when TopBar covers it, and neither
    // stops the push.
    EXPECT_TRUE(TakeError("Attach CanvasGroup"));
    PushOver(TopBar);
    EXPECT_TRUE(TakeError("Attach CanvasGroup"));
    EXPECT_TRUE(bare->IsActive() && stack->CheckTopWidget(TopBar));
}

TEST_F(ScreenStackTest, ATabPushedThroughAPanelWithoutTabsShowsThatPanel) {
    // ShopPanle is made from Sheet, which has no CompositieWidget, so the requested tab is ignored
    // and the panel itself goes on top.
    const Widget* panel = stack->Push({.id = DailyPanel, .compositieId = ShopPanle});
    EXPECT_TRUE(panel && stack->CheckTopWidget(ShopPanle));
}

TEST_F(ScreenStackTest, ATabIsPushedThroughItsCompositeAndGivesWayWhenWithdrawn) {
    auto& tabs =
        dynamic_cast<CompositieWidget&>(*stack->Push({.id = LevelSelectPanel, .compositieId = ModesSelectPanel}));
    // With a composite on top, CheckTopWidget answers to the id of the open tab. Withdrawing the
    // second tab falls back to the first, DailyPanel.
    EXPECT_TRUE(stack->CheckTopWidget(LevelSelectPanel) && tabs.tabWidgets[1].tabButton->choosed);
    tabs.ToggleTabWidget(*tabs.currentElement.tabWidget, false);
    EXPECT_TRUE(stack->CheckTopWidget(DailyPanel) && !tabs.tabWidgets[1].tabButton->choosed);
}

TEST_F(ScreenStackTest, BackRestoresHiddenPanelsThenPopsThenLeaves) {
    stack->PushWidgets({TopBar, ShopPanle});
    WidgetPopAndCacheButton::CacheWidgets();
    EXPECT_EQ(stack->nowStackSize(), 0);

    // The first back restores both cached panels, and the next two pop one each, giving sizes 2, 1
    // and 0. ShopPanle is on top only while both are there.
    for (int left : {2, 1, 0}) {
        EXPECT_TRUE(MainBackButton::OnBackAction(nullptr, ""));
        EXPECT_EQ(stack->nowStackSize(), left);
        EXPECT_EQ(stack->CheckTopWidget(ShopPanle), left == 2);
    }
    // With nothing cached, nothing stacked and no scene named, the action reports that it did
    // nothing.
    EXPECT_FALSE(MainBackButton::OnBackAction(nullptr, ""));

    stack->Object().DestroyNow();
    EXPECT_TRUE(MainBackButton::OnBackAction(nullptr, "Cover"));
    EXPECT_TRUE(FindObject("changer"));
}

TEST_F(ScreenStackTest, AButtonTogglesItsPanelAndADetectorMakesWayForIt) {
    auto& button = Make<WidgetButton>(R"(
        components:
          Button: {}
          WidgetButton: {widgetData: {id: ShopPanle}}
          WidgetConflictDetect: {conflictWidgets: [ShopPanle], setActiveItems: [Banner]}
        children: [{name: Banner}])");
    Frames();
    // The first click opens the panel and the second closes it. The banner goes inactive in
    // between, which is why FindObject no longer finds it.
    for (bool shown : {true, false}) {
        button.button->onClick.Raise();
        Frames(2);
        EXPECT_EQ(stack->CheckTopWidget(ShopPanle), shown);
        EXPECT_EQ(FindObject("Banner") == nullptr, shown);
    }

    button.actionDelayTime = 0.5f;
    // The click waits for actionDelayTime, and the button is destroyed before that half second is
    // over, so no panel may be pushed.
    button.button->onClick.Raise();
    button.Object().DestroyNow();
    Pass(1);
    EXPECT_EQ(stack->nowStackSize(), 0);
}
