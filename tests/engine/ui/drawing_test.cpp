/*
 * Checks what the UI hands to the renderer: areas, colours, text layout and the list of visible
 * texts. Tests show objects built from YAML, let Drawn collect one drawing, and measure its
 * triangles or compare the colours of its corners. Canvases in the world get lists of their own,
 * apart from the one for the screen. The last test covers the suggestions given for misspelt
 * names.
 */
#include "engine/render/draw_list.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/ui.h"
#include "support/screen_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using UiDrawingTest = ScreenTest;

UiDrawing Drawn() {
    UiDrawing drawing;
    Ui::Draw(drawing);
    return drawing;
}

float AreaOf(const DrawList& list) {
    float area = 0;
    const std::vector<FlatVertex>& corners = list.Vertices();
    // Each three corners form a triangle, so their number must be a multiple of 3. The area is
    // half the determinant of two edges, and its absolute value makes the winding irrelevant.
    // Overlapping triangles count twice.
    for (size_t first = 0; first < corners.size(); first += 3) {
        const Vec2 origin = corners[first].position;
        area += std::abs(glm::determinant(
                    glm::mat2(corners[first + 1].position - origin, corners[first + 2].position - origin))) /
                2;
    }
    return area;
}

} // namespace

TEST_F(UiDrawingTest, FillsAndMasksLeaveTheRightArea) {
    // The whole square has 100 * 100 = 10000. A clockwise fill of 0.625 covers five of its eight
    // equal wedges of 1250. The panel's nine pieces must add up without gaps or overlaps. A corner
    // radius of 50 makes a circle of about 7854, and the straight edges that stand in for it
    // enclose a little less.
    const std::pair<const char*, float> cases[] = {
        {"UiImage: {fillAmount: 0.3}", 3000},
        {"UiImage: {fillAmount: 0.625, fill: Clockwise}", 6250},
        {"UiImage: {sprite: UI/Panel, density: 3, border: 36}", 10000},
        {"UiImage: {}, CanvasGroup: {alpha: 0}", 0},
        {"Mask: {}", 10000},
        {"Mask: {cornerRadius: 50}", 7832},
    };
    for (const auto& [components, area] : cases) {
        SceneObject& object = Show(fmt::format("{{rect: {{size: 100}}, components: {{{}}}}}", components));
        if (Contains(components, "Mask"))
            Make("{rect: {size: 300}, angles: [0, 0, 30], components: {UiImage: {}}}", &object);
        EXPECT_NEAR(AreaOf(Drawn().screen), area, 2) << components;
        object.DestroyNow();
    }
}

TEST_F(UiDrawingTest, ACanvasInTheWorldIsDrawnThereAndTakesNoPointer) {
    Make("{rect: {size: 100}, scale: 0.5, components: {Canvas: {inWorld: true}, UiImage: {}}}");
    const UiDrawing drawing = Drawn();
    ASSERT_EQ(drawing.world.size(), 1u);
    // The list is in the canvas's own units, so the scale of 0.5 does not shrink the area.
    EXPECT_NEAR(AreaOf(drawing.world[0].list), 10000, 1);
    EXPECT_EQ(Ui::ObjectAt({1, 1}), nullptr);
}

TEST_F(UiDrawingTest, LabelsWrapBreakAndShrink) {
    Label& label = Show<Label>("{rect: {size: [100, 24]}, components: {Label: {fontSize: 20}}}");
    // A line is 24 high and may be 100 wide. Text wraps at blanks, but a long word is broken
    // within itself, and Chinese needs no blank to wrap. Tags take up no room.
    const std::pair<const char*, int> lineCounts[] = {
        {"Bus", 1},     {"Bus\nstop", 2},        {"Next stop harbour", 2},
        {"WWWWWWW", 2}, {"下一站是港口码头", 2}, {"<color=red>Bus</color>", 1}};
    for (const auto& [text, lines] : lineCounts) {
        label.SetText(text);
        EXPECT_NEAR(label.TextSize().y, 24 * lines, 0.01) << text;
        EXPECT_LE(label.TextSize().x, 100) << text;
    }

    label.SetText("WWWWWWW");
    label.shrinkToFit = true;
    // The seven letters that needed two lines now fit on one, and the width shows that they shrank
    // no further than they had to.
    EXPECT_LT(label.TextSize().y, 24);
    EXPECT_GT(label.TextSize().x, 90);
}

TEST_F(UiDrawingTest, TagsColourTheirLettersOnly) {
    Show(R"({from: UI/Label, set: {Label.text: "<color=#FF000080>A</color>B", Label.color: sun 50%}})");
    const UiDrawing drawing = Drawn();
    // Two letters make 12 corners, 6 for each, so the tags themselves draw nothing.
    ASSERT_EQ(drawing.screen.Vertices().size(), 12u);
    // The tag's alpha of 128 is halved by the label's 50%, which gives 64.
    EXPECT_EQ(drawing.screen.Vertices().front().color, PackedColor(255, 0, 0, 64));
    EXPECT_EQ(drawing.screen.Vertices().back().color, Pack(ParseColor("sun")->WithAlpha(0.5f)));
}

TEST_F(UiDrawingTest, ALabelThatTakesNoTagsShowsItsTextAsItStands) {
    Label& label =
        Show<Label>(R"({from: UI/Label, set: {Label.text: "<color=red>A</color>", Label.takesTags: false}})");
    EXPECT_EQ(label.PlainText(), "<color=red>A</color>");
    const UiDrawing drawing = Drawn();
    EXPECT_EQ(drawing.screen.Vertices().size(), 6u * 20) << "each of the 20 letters is drawn";
    EXPECT_EQ(drawing.screen.Vertices().front().color, Pack(ParseColor("ink").value()));
}

TEST_F(UiDrawingTest, OnlyTextsThatCanBeSeenAreListed) {
    Show(R"(children:
          - {from: UI/Label, set: {Label.text: "<color=red>Go</color> <b"}}
          - {from: UI/Label, set: {Label.text: Tiny}, scale: 0}
          - {from: UI/Label, set: {Label.text: Away}, rect: {position: [0, 900]}}
          - {from: UI/Label, set: {Label.text: Faded}, components: {CanvasGroup: {alpha: 0}}}
          - {from: UI/Label, set: {Label.text: Stop}})");
    // The closed tag is removed, but "<b" has no end and stays as text. The others are left out
    // for their scale of 0, a place off the screen, and an alpha of 0.
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Go <b", "Stop"));
}

TEST_F(UiDrawingTest, AMisspeltNameIsReportedWithTheNearest) {
    // The quotes around coral matter: the misspelt corall contains the right name, so without them
    // an error that only repeats the mistake would pass.
    const std::pair<const char*, const char*> cases[] = {
        {"rect: {anchor: strech}", "stretch"},
        {"components: {Icon: {symbol: directons_bus}}", "directions_bus"},
        {"components: {Label: {color: corall}}", "\"coral\""}};
    int number = 0;
    for (const auto& [yaml, nearest] : cases) {
        // Each case has a template name of its own, so no earlier one can answer for it.
        WriteContent(fmt::format("templates/Bad{}.yaml", ++number), yaml);
        EXPECT_EQ(Instantiate(fmt::format("Bad{}", number)), nullptr);
        EXPECT_TRUE(TakeError(nearest));
    }
}
