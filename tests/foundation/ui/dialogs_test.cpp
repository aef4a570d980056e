/*
 * Opens question and tip dialogs, a message box and a rating panel, presses their buttons and
 * checks the answers and what stays open. InfoWindowsCtrl answers by sending a named message to a
 * target object and then closes. MessageBox runs callbacks instead and stays open until one of
 * them closes it. Dialogs are placed under an anchor, a named object or the canvas, in that order.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "foundation/ui/final_position.h"
#include "foundation/ui/info_windows_ctrl.h"
#include "foundation/ui/message_box.h"
#include "support/screen_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Asker : public Component {
public:
    std::string answers;

    void Agree() { answers += "yes "; }
    void Refuse() { answers += "no "; }
    void AskAgain() { InfoWindowsCtrl::AddInfo(&Object(), "Sure?", "Agree"); }

    // Dialogs name their answers as text, so a method has to be listed here to receive one.
    DESCRIBE(Asker, Component, Agree, Refuse, AskAgain)
};

class Dialogs : public ScreenTest {
public:
    /// The real stars are components of a higher floor.
    Dialogs() { WriteContent("templates/Rating/Stars.yaml", "{}"); }

    // A button that is not there gives false without a click, which lets tests check that a button
    // is absent.
    bool Press(std::string_view name) { return FindObject(name) && Click(*this, *FindObject(name)); }

    Asker& asker = Make<Asker>("components: {Asker: {}}");
};

} // namespace

TEST_F(Dialogs, AnyButtonClosesTheDialogAndSendsItsMessageIfThereIsOne) {
    const struct {
        bool isTip;
        const char *yes, *no, *button, *answers;
    } cases[] = {{false, "Agree", "Refuse", "Yes", "yes "},
                 {false, "Agree", "Refuse", "No", "no "},
                 {false, "Agree", "", "No", ""},
                 {true, "Agree", "", "OK", "yes "},
                 {true, "", "", "OK", ""}};
    for (const auto& [isTip, yes, no, button, answers] : cases) {
        InfoWindowsCtrl::AddInfo(&asker.Object(), "Buy it?", yes, isTip, no);
        // A tip has no Yes and a question has no OK, so the button of the other kind must not be
        // found.
        EXPECT_FALSE(Press(isTip ? "Yes" : "OK"));
        EXPECT_TRUE(Press(button));
        // The exchange also empties the record, so each case starts without the answers of the one
        // before.
        EXPECT_EQ(std::exchange(asker.answers, ""), answers);
        EXPECT_FALSE(InfoWindowsCtrl::sington);
    }
}

TEST_F(Dialogs, ADialogClosesEvenWhenItsTargetIsGone) {
    InfoWindowsCtrl::AddInfo(&asker.Object(), "Buy it?", "Agree");
    asker.Object().DestroyNow();
    TapKey(*this, "Return");
    EXPECT_FALSE(InfoWindowsCtrl::sington);
}

TEST_F(Dialogs, ANewDialogReplacesTheOldOneAlsoFromItsAnswer) {
    InfoWindowsCtrl::AddInfo(&asker.Object(), "First", "Refuse");
    InfoWindowsCtrl::AddInfo(&asker.Object(), "Second", "AskAgain");
    Frames();
    // This answers "Second", whose message opens a third dialog while the answer is still being
    // handled. Closing the answered dialog must not take the new one with it.
    Press("Yes");
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Notice", "Sure?", "No", "Yes"));
    EXPECT_EQ(asker.answers, "");
}

TEST_F(Dialogs, TheyOpenUnderTheNewestAnchorElseTheNamedObjectElseTheCanvas) {
    SceneObject& named = Show("name: FWindow");
    SceneObject& older = Show("components: {FinalPosition: {positionType: FWindow}}");
    SceneObject& newer = Show("components: {FinalPosition: {positionType: FWindow}}");
    Show("components: {FinalPosition: {positionType: Money}}");
    for (SceneObject* expected : {&newer, &older, &named, canvas.Get()}) {
        EXPECT_EQ(FinalPosition::GetFWindow(), &expected->Pose());
        // Hiding the object just found makes the next search fall back by one step. The Money
        // anchor is of another type and is never chosen.
        expected->SetActive(false);
    }
}

TEST_F(Dialogs, TheMessageBoxRunsCallbacksAndStaysUntilOneClosesIt) {
    std::string calls;
    MessageBox::ShowOptions(
        "Pick", "One", [&] { calls += "1"; }, "Two", [&] { calls += "2"; }, [&] { calls += "x"; });
    // The box stays open through the first three presses, each running its callback. There is no
    // OK in this form, so the last press adds nothing.
    for (const char* button : {"Yes", "No", "Cancel", "OK"})
        Press(button);
    EXPECT_EQ(calls, "12x");

    MessageBox::ShowTip("Thanks", "Fine", [] { MessageBox::Instance()->CloseMessageBox(); });
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Kerbside", "Thanks", "Fine"));
    EXPECT_FALSE(Press("Cancel"));
    Press("OK");
    EXPECT_EQ(FindFirst<MessageBox>(), nullptr);
}

TEST_F(Dialogs, AnAnswerCanTurnTheMessageBoxIntoTheRatingPanel) {
    MessageBox::ShowYesNoDialog(
        "Like it?", "Yes", [] { MessageBox::ShowRatepanel("Kerbside"); }, "No", nullptr);
    // This button has no callback, so it leaves the box open and Yes can still be pressed. That
    // answer then turns the box into the rating panel from within its own callback.
    Press("No");
    Press("Yes");
    EXPECT_THAT(Ui::VisibleTexts(),
                testing::Contains("Show your love by giving Kerbside 5 stars! Or tell us what do you think."));
    EXPECT_FALSE(Press("Yes"));
}
