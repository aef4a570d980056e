/*
 * Checks a drop-down list and a scrolling text console. The list is filled from texts or an
 * enumeration, unfolds on top of the canvas, and raises an event when the selected value really
 * changes. The console splits messages into coloured lines that fit its width and grows in height
 * with them.
 */
#include "engine/ui/graphics/label.h"
#include "foundation/ui/lists/drop_down_item.h"
#include "foundation/ui/lists/scrollable_text.h"
#include "support/screen_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The values are declared out of order so that sorting by value can be told apart from the order
// of declaration.
enum class Gear { Reverse = 2, Park = 0, Drive = 1 };
BOOST_DESCRIBE_ENUM(Gear, Reverse, Park, Drive)

class DropDown : public ScreenTest {
public:
    DropDown() {
        list.ValueChangeEvent.Add(&list, [this](Ref<DropDownItem> changed) { changes.push_back(changed->Value()); });
        list.Init(std::vector<std::string>{"A", "B", "C"}, "A");
    }

    // The panel has to be declared before the list, because members are initialised in this order
    // and the list is looked up in the panel.
    SceneObject& panel = Show("children: [{from: UI/Label}, {from: UI/DropDown}, {from: UI/Label}]");
    DropDownItem& list = *panel.FindBelow<DropDownItem>();
    std::vector<std::string> changes;
};

using Console = ScreenTest;

} // namespace

TEST_F(DropDown, UnfoldsOverEverythingAndGoesBackAfterAChoice) {
    const float box = list.selectValue->size().y;
    const float line = list.itemPrefab->size().y;
    // The size covers the box and three lines even while folded. Item 2 therefore sits below the
    // box and two lines.
    EXPECT_EQ(list.itemButtonRoot->Size().y, box + 3 * line);
    EXPECT_THAT(list.itemButtons[2]->elementRect().Position(), IsAt(0, -box - 2 * line));
    // The buttons exist while the list is folded, but a click must not reach them.
    EXPECT_FALSE(Click(*this, list.itemButtons[1]->Object()));

    Click(*this, list.selectValue->Object());
    Pass(0.6);
    // The last child of the canvas is drawn on top. After the choice the list returns to its old
    // place between the two labels.
    EXPECT_EQ(canvas->Children().back(), &list.Object());
    EXPECT_EQ(list.menuBgMask->Size(), Vec2(800, 480));

    Click(*this, list.itemButtons[1]->Object());
    Pass(0.6);
    EXPECT_THAT(changes, ElementsAre("B"));
    EXPECT_EQ(list.selectValue->text(), "B");
    EXPECT_FALSE(list.itemButtons[0]->isOn());
    EXPECT_EQ(panel.Child(1), &list.Object());
    EXPECT_EQ(list.itemButtonRoot->Pose().LocalScale(), Vec3(1, 0, 1));
}

TEST_F(DropDown, AnArrowWithNothingToTurnAndAListThatIsGoneAreHarmless) {
    // With both rotations equal the arrow has no angle to cover, and the fold must still finish.
    list.unfoldArrowRotation = list.foldArrowRotation;
    list.ToggleFold(false);
    Pass(0.6);
    EXPECT_EQ(list.foldArrowFlag->Pose().LocalAngles(), list.foldArrowRotation);

    DropDownItem& gone = Show<DropDownItem>(
        "{from: UI/DropDown, set: {DropDownItem.AutoInit: true, DropDownItem.autoInitDelayTime: 0.5}}");
    Frames();
    // The list is destroyed before its delayed start at 0.5 s, and the time passed below goes
    // beyond that moment.
    gone.Object().DestroyNow();
    Pass(1);
}

TEST_F(DropDown, OnlyARealChangeIsRaisedAndAnUnknownValueSelectsNothing) {
    for (const char* value : {"A", "C", "C", "Z"})
        list.SetValue(value);
    // "A" was already selected and the second "C" changes nothing, so neither raises an event. The
    // unknown "Z" clears the selection, which is raised as an empty value.
    EXPECT_THAT(changes, ElementsAre("C", ""));
    EXPECT_TRUE(TakeError(" didn't have a selection of Value(Z)"));

    Gear gear{};
    EXPECT_FALSE(list.TryGetEnumValue(gear));
    EXPECT_TRUE(TakeError("Parse Value() to  EnumType("));
}

TEST_F(DropDown, TakesAnEnumerationInOrderOfValueAndDropsSpareLines) {
    list.Init(Gear::Drive);
    EXPECT_THAT(*list.itemList.texts, ElementsAre("Park", "Drive", "Reverse"));
    EXPECT_EQ(list.GetEnumValue<Gear>(), Gear::Drive);

    const Ref<DropDownItemElement> last = list.itemButtons.back();
    // The null entry is reported with its index and skipped, and the list after it is still
    // filled. One item replaces three, so the spare last line is destroyed.
    DropDownItem::Init(std::vector{Gear::Park}, Gear::Park, {nullptr, &list});
    Frames();
    EXPECT_FALSE(last);
    EXPECT_TRUE(TakeError("Init items Null Element Item At Index 0 -> "));
    // Filling a list selects a value without raising a change.
    EXPECT_THAT(changes, ElementsAre());
}

TEST_F(Console, WrapsColoursAndGrows) {
    ScrollableText& console = Show<ScrollableText>(
        "{rect: {size: 100}, components: {Label: {fontSize: 20}, ScrollableText: {textCompoment: ., pageCount: 3}}}");
    // At font size 20 a width of 100 holds five characters. Trailing spaces and the empty line are
    // dropped, the wrapped rest is indented, and colour parts are limited to 0 to 1, so -1 becomes
    // 00.
    console.Append("abcdefg  \n\nh", {1, 0.5f, -1, 1});
    EXPECT_EQ(console.textCompoment->Text(),
              "\n<color=#FF8000FF>abcde</color>\n<color=#FF8000FF>    fg</color>\n<color=#FF8000FF>h</color>");

    console.textCompoment->Rectangle().SetWidth(5);
    // Not even one character fits into a width of 5, so the message stays on one line instead of
    // being split without end.
    console.Append("too narrow to wrap");
    EXPECT_THAT(console.nowMessage, ElementsAre("<color=#FFFFFFFF>too narrow to wrap</color>"));
    // Three lines from the first message and one from the second make 4 * 20; after clearing, the
    // height falls to the three lines of pageCount, 60.
    EXPECT_EQ(console.textCompoment->Rectangle().Size().y, 80);

    console.ClearMessage();
    EXPECT_EQ(console.textCompoment->Rectangle().Size().y, 60);

    console.textCompoment->fontSize = 0;
    // The limits are worked out again in a frame, and a font size of 0 must give limits of 0
    // rather than a division by zero.
    Frames();
    EXPECT_EQ(std::pair(console.widthCharLimit, console.heightLineCountLimit), std::pair(0, 0));
    console.Append("no font, no wrap");
    EXPECT_EQ(console.nowMessage.size(), 1u);
}
