/*
 * Tests the panel on which the player chooses between a career and a free ride that has to be
 * bought. Open builds the panel from the settings a test passes in, and Play presses its start
 * button and reports the scene that would follow. The chosen mode, the lock and the help already
 * seen live outside the panel, in ModeInfo and StoredSettings, so they outlast a panel that is
 * opened again. The last test uses no panel and checks which objects are shown for each mode.
 */
#include "foundation/data/mode_info.h"
#include "foundation/sceneflow/change_scene.h"
#include "foundation/sceneflow/loading.h"
#include "frontend/meters/oil_adder.h"
#include "frontend/screens/modes/mode_select.h"
#include "frontend/screens/modes/mode_select_ui_setter.h"
#include "frontend/unlocking/purchase_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ModeSelectTest : public PurchaseTest {
public:
    Ref<ModeSelect> panel;
    Ref<ModeSelectBaseButton> career, freeRide;

    // Creates the shared objects and gives them a frame before any panel is opened.
    ModeSelectTest() {
        ModeInfo::GetSington();
        OilAdder::GetSington();
        Frames();
    }

    void Open(std::string_view settings = "") {
        // The old panel goes at once, so that two panels never exist side by side.
        if (panel)
            panel->Object().DestroyNow();
        // In fmt a doubled brace prints one brace and the inner {} takes the settings:
        // "debugUnlock: true" becomes ModeSelect: {debugUnlock: true}.
        panel =
            &Show<ModeSelect>(fmt::format("{{from: ModesSelectPanel, components: {{ModeSelect: {{{}}}}}}}", settings));
        career = panel->modeList[0];
        freeRide = panel->modeList[1];
        Frames();
    }

    /// Empty while no change of scene has been asked for.
    std::string Play() {
        panel->OnPlayCurrentSeelctMode();
        Pass(0.2);
        const Ref fader = FindFirst<ChangeScene>();
        if (!fader)
            return "";
        // The name is copied before the fader is destroyed. Removing the fader keeps the next Play
        // from finding this one and reporting its scene again.
        const std::string scene = fader->loadName;
        fader->Object().DestroyNow();
        // Scenes reached by way of the loading screen are reported by their final destination.
        return scene == "Loading" ? *Loading::loadName : scene;
    }
};

TEST_F(ModeSelectTest, MakesTheFirstChoiceAsItIsSetUp) {
    struct Case {
        const char* settings;
        int lastChoice;
        const char* chosen;
    };
    // The order matters, because the settings are kept from case to case: the first two rows are
    // equal, yet the second gives Career since the locked mode has been shown once. With
    // debugUnlock nothing is locked, so Career is chosen. The indices 2 and -1 lie outside the
    // list of two and fall back to Career as well.
    const Case cases[] = {
        {"initWithLockMode: true, onlyFirstShowInitWithLockMode: true", 0, "Free Ride"},
        {"initWithLockMode: true, onlyFirstShowInitWithLockMode: true", 0, "Career"},
        {"initWithLockMode: true", 0, "Free Ride"},
        {"initWithLockMode: true, debugUnlock: true", 1, "Career"},
        {"initWithLastMode: true", 1, "Free Ride"},
        {"initWithLastMode: true", 2, "Career"},
        {"initWithLastMode: true", -1, "Career"},
        {"initWithLastMode: false, currentModeButton: none", 0, "Free Ride"},
    };
    for (const auto& [settings, lastChoice, chosen] : cases) {
        StoredSettings::SetInt("LastChooseModeIndex", lastChoice);
        Open(settings);
        EXPECT_EQ(panel->currentModeButton->modeName, chosen) << settings << " after " << lastChoice;
        // The remembered index must agree with the button after every kind of start, even when the
        // stored one was out of range.
        EXPECT_EQ(panel->modeList.at(panel->LastChooseModeIndex()), panel->currentModeButton);
    }
}

TEST_F(ModeSelectTest, AClickChoosesAModeAndEachIsReported) {
    Open();
    StartRecordingEvents();
    Click(*this, freeRide->Object());
    Click(*this, freeRide->Object());
    // A missing button is reported as an error and leaves the choice as it was.
    panel->OnModeSelect(nullptr);

    EXPECT_TRUE(TakeError("Null evt Error"));
    EXPECT_EQ(TakeEvents(), "Free_Ride_Click_Clicked Free_Ride_Click_Clicked");
    EXPECT_EQ(panel->currentModeButton, freeRide);
    EXPECT_TRUE(freeRide->selectFlags[0]->IsActive());
    EXPECT_FALSE(career->selectFlags[0]->IsActive());
    EXPECT_TRUE(career->unSelectFlags[0]->IsActive());
}

TEST_F(ModeSelectTest, TheCareerPassesThroughTheHelpOnce) {
    // Starting from the other mode proves that Play itself switches to the career.
    ModeInfo::GetSington()->SetIsFreeMode(true);
    Open();
    EXPECT_EQ(Play(), "Help");
    EXPECT_EQ(Play(), "LevelSelect");
    EXPECT_FALSE(ModeInfo::GetSington()->IsFreeMode());
}

TEST_F(ModeSelectTest, FreeRideStartsOnlyOnceItIsBoughtAndIsBoughtOnce) {
    Open();
    panel->OnModeSelect(freeRide);
    EXPECT_EQ(freeRide->unlockStateDescribleText->text, "Unlock Free Ride Now?");
    // A locked mode neither starts a scene nor becomes the mode in force.
    EXPECT_EQ(Play(), "");
    EXPECT_FALSE(ModeInfo::GetSington()->IsFreeMode());

    // Money for two purchases means that a second charge would succeed if nothing prevented it.
    Cash() = 2 * freeRide->unLockItemPrice.money;
    ASSERT_TRUE(Click(*this, *freeRide->unLockType->coinUnlockRoot));
    freeRide->unLockType->UnLockByCashBuy();
    EXPECT_EQ(Cash(), freeRide->unLockItemPrice.money);
    EXPECT_EQ(freeRide->unlockStateDescribleText->text, "Free Ride Unlocked");
    EXPECT_FALSE(freeRide->unLockType->Object().IsActive());

    EXPECT_EQ(Play(), "ingame");
    EXPECT_TRUE(ModeInfo::GetSington()->IsFreeMode());
    EXPECT_TRUE(ModeInfo::GetSington()->HaveEnteredFreeMode());
}

TEST_F(ModeSelectTest, FreeRideMayStartAsItIsUnlocked) {
    Open("initWithLockMode: true");
    // With this flag the unlocking itself leads on to the game, without Play.
    freeRide->autoEnterModeAfterUnlock = true;
    freeRide->UnlockSuccess();
    Pass(0.2);
    EXPECT_EQ(*Loading::loadName, "ingame");
}

TEST_F(ModeSelectTest, FreeRideNeedsOnePercentOfFuel) {
    Open("debugUnlock: true");
    panel->OnModeSelect(freeRide);
    // Fuel is counted in percent: 0.99 is just too little and 1 just enough. A refused start asks
    // for fuel, but the free mode is already set by then.
    Main::Sington()->GetUserData()->gameOil = 0.99f;
    EXPECT_EQ(Play(), "");
    EXPECT_EQ(Logged("OnBuyOil"), 1);
    EXPECT_TRUE(ModeInfo::GetSington()->IsFreeMode());

    Main::Sington()->GetUserData()->gameOil = 1;
    EXPECT_EQ(Play(), "ingame");
}

TEST_F(ModeSelectTest, DecorationsFollowTheLockOfAModeThatIsNotChosen) {
    Open();
    EXPECT_TRUE(FindObject("Padlock"));
    // The lock is changed behind the panel's back while Career is chosen; the padlock must follow
    // within a frame.
    ModeInfo::GetSington()->SetIsFreeModeIsUnLock(true);
    Frames();
    EXPECT_FALSE(FindObject("Padlock"));
}

TEST_F(ModeSelectTest, ListsItsModesFromLeftToRight) {
    Open();
    // The list is sorted by position: Career at x = 500 now stands to the right of Free Ride,
    // which is listed although it is inactive.
    career->Get<UiRect>()->SetPosition({500, 0});
    freeRide->Object().SetActive(false);
    panel->GetModeList();
    EXPECT_THAT(panel->modeList, ElementsAre(freeRide, career));
}

TEST_F(ModeSelectTest, ShowsTheObjectsOfTheModeInForce) {
    // Map belongs to both modes, so hiding one mode's items must not hide what the other still
    // shows. The path .#1 points at the second mode component of the same object.
    auto& setter = Make<ModeSelectUISetter>(R"(
        components:
          ModeSelect_Career: {}
          ModeSelect_FreeRide: {}
          ModeSelectUISetter:
            modeItems:
              - {modeType: ., items: [Clock, Map]}
              - {modeType: .#1, items: [Map, Gauge], initAction: {call: Greeted/SceneObject.SetActive, with: true}}
        children: [{name: Clock}, {name: Map}, {name: Gauge}, {name: Greeted, active: false}])");
    const auto shown = [&] {
        std::vector<std::string> names;
        for (SceneObject* child : setter.Object().Children())
            if (child->IsActive())
                names.push_back(child->name);
        return Join(names, " ");
    };
    Frames();
    EXPECT_EQ(shown(), "Clock Map");

    // Both modes at once show the union of their items, but Greeted stays hidden: showing items
    // does not run the initAction.
    setter.SetModeUI({true, true}, true);
    EXPECT_EQ(shown(), "Clock Map Gauge");

    // A real change of mode updates the setter by itself: Clock goes, Map stays, and the
    // initAction turns Greeted on.
    setter.modeItems[1].modeType->SaveChangeMode();
    EXPECT_EQ(shown(), "Map Gauge Greeted");
}

} // namespace
