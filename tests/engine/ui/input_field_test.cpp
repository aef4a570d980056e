/*
 * Drives an InputField with simulated clicks, keys and typed text, and checks what it stores,
 * shows and reports. The fixture builds a small panel and gathers the reported values and the ends
 * of edits in two lists, so the checks cover the number and order of the events as well as their
 * text.
 */
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/label.h"
#include "support/screen_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class InputFieldTest : public ScreenTest {
public:
    // The member initialisers further down run before this body, so field already refers to the
    // built panel.
    InputFieldTest() {
        field.onValueChanged.Add(&field, [this](std::string text) { values.push_back(text); });
        field.onEndEdit.Add(&field, [this](std::string text) { ends.push_back(text); });
    }

    void Type(std::string_view text) {
        Input::TypeText(text);
        Frames();
    }

    SceneObject& panel = Show(R"(
children:
  - name: Field
    rect: {position: [-100, 0], size: [160, 40]}
    components: {UiImage: {}, InputField: {textComponent: Text}}
    children: [{name: Text, components: {Label: {}}}]
  - name: Other
    rect: {position: [150, 0], size: [100, 40]}
    components: {UiImage: {}})");
    InputField& field = *panel.FindBelow<InputField>();
    Label& shown = *panel.FindChild("Field/Text")->Get<Label>();
    std::vector<std::string> values;
    std::vector<std::string> ends;
};

} // namespace

TEST_F(InputFieldTest, TakesTypedTextOnlyAfterAClickAndEndsAtReturn) {
    Type("lost");
    EXPECT_EQ(field.Text(), "");

    Click(*this, field.Object());
    EXPECT_TRUE(field.IsEditing());
    Type("Ba");
    Type("ß");
    // The bar at the end is the caret: the label shows it during the edit, while field.Text()
    // leaves it out.
    EXPECT_EQ(shown.Text(), "Baß|");
    TapKey(*this, "Backspace");
    EXPECT_EQ(field.Text(), "Ba");

    TapKey(*this, "Return");
    EXPECT_FALSE(field.IsEditing());
    EXPECT_EQ(shown.Text(), "Ba");
    // One TypeText counts as one change however many characters it brings: "Ba", then "ß", then
    // the Backspace. Return adds no entry.
    EXPECT_THAT(values, ElementsAre("Ba", "Baß", "Ba"));
    EXPECT_THAT(ends, ElementsAre("Ba"));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndOneOnTheFieldDoesNot) {
    Click(*this, field.Object());
    Click(*this, field.Object());
    EXPECT_TRUE(field.IsEditing());

    Click(*this, *panel.FindChild("Other"));
    EXPECT_FALSE(field.IsEditing());
    EXPECT_THAT(ends, ElementsAre(""));
}

TEST_F(InputFieldTest, AMultiLineFieldTakesReturnAsALineBreak) {
    field.multiLine = true;
    Click(*this, field.Object());
    Type("a");
    TapKey(*this, "Return");
    Type("b");
    EXPECT_EQ(field.Text(), "a\nb");
    EXPECT_TRUE(ends.empty());

    field.SetText("shown");
    // Typing reported three changes, for "a", the line break and "b"; setting the text from code
    // adds none.
    EXPECT_EQ(values.size(), 3);
}
