/*
 * Runs the scene tool's command line on YAML content and checks which characters of the text it
 * changes. A test places content with Copy or WriteContent, hands a list of steps to Run, and then
 * looks at the text before, the text after and what was printed. Run leaves the file on disk as it
 * was, so a later Run or Refused in the same test starts from the same text unless the test writes
 * the result back. Where the exact text says too little, both texts are loaded into an EditSession
 * and compared by position or bounds.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_rect.h"
#include "scene_tool_test.h"
#include "scenetool/yaml_patcher.h"

using namespace engine;
using namespace scenetool;
using testing::ElementsAre;
namespace fs = std::filesystem;

// Swaps one material for another throughout a template. The renderer on the template's own top
// object gets a "set" line, while the two renderers inside nested objects need an "edit" entry
// that leads to them by path.
TEST_F(SceneTool, ReplaceAddsThreeOverridesAndASecondRunNone) {
    Copy("templates/ShowBus/car1.yaml");
    const std::vector<std::string_view> replace{
        "templates/ShowBus/car1",
        "--on",
        "/",
        "--add",
        "SelectorRendererCondition: {expectMaterials: [Vehicles/Glass]}",
        "--add",
        "MaterialReplace: {oldMaterials: [Vehicles/Glass], newMaterials: [Vehicles/Gloss]}",
        "--run",
        "Cull Result With Research",
        "--run",
        "Replace"};
    const Outcome outcome = Run(replace);
    EXPECT_THAT(ChangedLines(outcome),
                ElementsAre("+set: {MeshRenderer#4.material: Vehicles/Gloss}",
                            "+edit:", "+  FrontDoor/FrontLeaf: {set: {MeshRenderer#1.material: Vehicles/Gloss}}",
                            "+  BackDoor/BackLeaf: {set: {MeshRenderer#1.material: Vehicles/Gloss}}"));
    // The overrides are appended, so the old text, with its comments and layout, must survive as
    // an unbroken prefix.
    EXPECT_TRUE(outcome.after.starts_with(outcome.before));

    // The result has to be stored first, or the second Run below would start from the old text and
    // produce the same three overrides again.
    WriteContent("templates/ShowBus/car1.yaml", outcome.after);
    const EditSession reloaded(ContentFile::Find("templates/ShowBus/car1"), outcome.after);
    // Checks the meaning of the overrides and not just their spelling: once loaded again, no
    // renderer may still use the replaced material.
    for (const MeshRenderer* renderer : reloaded.Top().FindAllBelow<MeshRenderer>(Among::All))
        EXPECT_NE(renderer->material->path, "Vehicles/Glass") << renderer->Object().name;
    // The same steps now find no renderer with the old material, so they must not pile up a second
    // set of overrides.
    const Outcome again = Run(replace);
    EXPECT_EQ(again.after, again.before);
}

// Moving a parent would carry its child along. The tool therefore writes a second edit that gives
// the child a new local position, which cancels the parent's move.
TEST_F(SceneTool, MovingWithoutTheChildrenWritesTwoEdits) {
    Copy("templates/Bus/car1.yaml");
    const Outcome outcome =
        Run({"templates/Bus/car1", "--on", "/Alight1", "--add", "AnchorLocalPosition: {anchorValue: [1, 0, 1]}",
             "--run", "SetToAnchorPositionWithoutChangeChildren"});
    const std::vector<std::string> lines = ChangedLines(outcome);
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    // The digits after 0.229 are left open because a float may print with a long tail, such as
    // 0.22999999. The y of zero comes from the zero in the middle of anchorValue.
    EXPECT_THAT(lines[0], testing::MatchesRegex(R"(\+  Alight1: \{position: \[0\.2299*[0-9]*, 0, -3\.3\]\})"));
    EXPECT_THAT(lines[1], testing::StartsWith("+  Alight1/Steps: {position: ["));

    const EditSession before(ContentFile::Find("templates/Bus/car1"), outcome.before);
    const EditSession after(ContentFile::Find("templates/Bus/car1"), outcome.after);
    // World positions are compared, since the local position of Steps is exactly what had to
    // change. The small tolerance covers the rounding of converting between the two spaces.
    const Vec3 stepsBefore = before.Top().FindChild("Alight1/Steps")->Pose().Position();
    const Vec3 stepsAfter = after.Top().FindChild("Alight1/Steps")->Pose().Position();
    EXPECT_LT(glm::distance(stepsBefore, stepsAfter), 1e-4f);
    EXPECT_EQ(after.Top().FindChild("Alight1")->Pose().LocalPosition().y, 0);
}

// Changing the anchors of a rectangle changes the numbers that describe it, but must not change
// the area that it covers on the canvas.
TEST_F(SceneTool, ReanchoringARectangleKeepsItWhereItStands) {
    Copy("scenes/Garage.yaml");
    // Takes text and not a path, so the same measurement serves the text before and the text
    // after. The session ends with the call, which is why the bounds are returned by value.
    const auto headingArea = [&](const std::string& text) {
        const EditSession session(ContentFile::Find("scenes/Garage"), text);
        return session.Top().FindChild("Canvas/Heading")->Get<UiRect>()->Bounds();
    };
    // Each item begins with the rectangle as it was copied, because the previous pass did not
    // store its result. That is why the removed line is the same in all three passes.
    for (std::string_view item :
         {"SetAllAnchorToParentAnchor", "SetHorizontalToParentAnchor", "SetVerticalToParentAnchor"}) {
        const Outcome outcome =
            Run({"scenes/Garage", "--on", "/Canvas/Heading", "--add", "RectTransformInfoViewer", "--run", item});
        const std::vector<std::string> lines = ChangedLines(outcome);
        ASSERT_EQ(lines.size(), 2u) << item;
        EXPECT_EQ(lines[0], "-      rect: {anchor: top-left, position: [82, -8], size: [260, 66]}");
        // Just the pivot is checked as text. The anchors and offsets that each item chooses are
        // judged by the bounds below.
        EXPECT_THAT(lines[1], testing::HasSubstr("pivot: [0, 1]"));

        const Rect before = headingArea(outcome.before);
        const Rect after = headingArea(outcome.after);
        EXPECT_LT(glm::distance(before.min, after.min), 0.01f) << item;
        EXPECT_LT(glm::distance(before.max, after.max), 0.01f) << item;
    }

    // Printing needs no "--run": the viewer's value already reflects the rectangle, with the same
    // position and size as the file's line.
    const Outcome shown = Run({"scenes/Garage", "--on", "/Canvas/Heading", "--add", "RectTransformInfoViewer",
                               "--print", "RectTransformInfoViewer.valueInfo"});
    EXPECT_THAT(shown.printed, testing::HasSubstr("anchoredPosition: [82, -8], "));
    EXPECT_THAT(shown.printed, testing::HasSubstr("rectSize: [260, 66], "));
}

TEST_F(SceneTool, SortsAListOfTemplatesAndReportsEqualNames) {
    Copy("templates/Bus/car1.yaml");
    // The order follows the last part of the path, so both car1 entries come before car2. The two
    // equal names keep the order they were given in, ShowBus before Bus.
    const Outcome outcome =
        Run({"templates/Bus/car1", "--add", "SceneObjectPrefabList: {prefabs: [Bus/car2, ShowBus/car1, Bus/car1]}",
             "--run", "SortPrefabList", "--print", "SceneObjectPrefabList.prefabs"});
    EXPECT_EQ(outcome.printed, "SceneObjectPrefabList.prefabs: [ShowBus/car1, Bus/car1, Bus/car2]\n");
    // The indices are those of the sorted list, where the equal names have become neighbours at 0
    // and 1. The clash is reported, yet the list is still sorted and printed.
    EXPECT_TRUE(TakeError("car1Error name Conflict with element index 0 and 1"));
    // A component brought in by "--add" is a tool for the run and is not written to the file, even
    // though its list was changed.
    EXPECT_EQ(outcome.after, outcome.before);
}

TEST_F(SceneTool, SearchLocalRepointsATargetToTheOtherBus) {
    WriteContent("scenes/TwoBuses.yaml", R"(# Two buses side by side.
- {name: A, from: Bus/car1}
- {name: B, from: Bus/car2, position: [5, 0, 0]}
- name: Tools
  components:
    SearchLocalTransform: {targetList: [/A/HubFL], oldStrings: [FL], newStrings: [FR]}
)");
    // FreshPathList has not run here, so there is one target but no child path to go with it. The
    // step reports the mismatch and changes nothing.
    const Outcome outcome = Run({"scenes/TwoBuses", "--on", "/Tools", "--run", "SearchLocalAndKeepPosition"});
    EXPECT_TRUE(TakeError("Error Path List Count"));
    EXPECT_EQ(outcome.after, outcome.before);

    // On A, FreshPathList turns the target /A/HubFL into the path HubFL, relative to A. The tool's
    // values carry over to B, where SearchLocal replaces FL with FR and finds /B/HubFR. The path
    // list is updated too, so a further search would start from HubFR.
    const Outcome repointed =
        Run({"scenes/TwoBuses", "--on", "/A", "--add",
             "SearchLocalTransform: {targetList: [/A/HubFL], oldStrings: [FL], newStrings: [FR]}", "--run",
             "FreshPathList", "--print", "SearchLocalTransform.childPathList", "--on", "/B", "--run", "SearchLocal",
             "--print", "SearchLocalTransform.targetList", "--print", "SearchLocalTransform.childPathList"});
    EXPECT_EQ(repointed.printed, "SearchLocalTransform.childPathList: [HubFL]\n"
                                 "SearchLocalTransform.targetList: [/B/HubFR]\n"
                                 "SearchLocalTransform.childPathList: [HubFR]\n");
    const std::vector<std::string> lines = ChangedLines(repointed);
    ASSERT_EQ(lines.size(), 2u) << repointed.after;
    EXPECT_EQ(lines[0], "-- {name: B, from: Bus/car2, position: [5, 0, 0]}");
    // SearchLocal also places the object it finds. HubFR comes from the template of B, so its
    // position is written as an edit on B's entry, in the one-line style that the entry already
    // has.
    EXPECT_THAT(lines[1],
                testing::StartsWith(
                    "+- {name: B, from: Bus/car2, position: [5, 0, 0], edit: {HubFR: {position: [-1.02, 0.46, 2.1]"));

    // The same search in the variant that keeps positions. The new target lives in the temporary
    // component alone, so nothing is left to write.
    const Outcome kept = Run({"scenes/TwoBuses", "--on", "/A", "--add",
                              "SearchLocalTransform: {targetList: [/A/HubFL], oldStrings: [FL], newStrings: [FR]}",
                              "--run", "FreshPathList", "--on", "/B", "--run", "SearchLocalAndKeepPosition"});
    EXPECT_EQ(kept.after, kept.before);
}

TEST_F(SceneTool, ListsTheComponentsOfAClassInEditMode) {
    Copy("templates/Bus/car1.yaml");
    // The search reaches the colliders on the four hubs, although the script itself is not on any
    // of them. The first one found also becomes the current one.
    const Outcome outcome = Run({"templates/Bus/car1", "--add", "DemoScript1: {targetTypeName: WheelCollider}", "--run",
                                 "GetComponentList", "--print", "DemoScript1.current", "--print", "DemoScript1.list"});
    // A reference to any component names it by its place among the object's components, the transform first.
    EXPECT_EQ(outcome.printed,
              "DemoScript1.current: /HubFL#1\nDemoScript1.list: [/HubFL#1, /HubFR#1, /HubRL#1, /HubRR#1]\n");
}

TEST_F(SceneTool, RenamesByChildCountUnlessAnotherFileNamesTheObject) {
    Copy("templates/Bus/car1.yaml");
    EXPECT_THAT(Refused({"templates/Bus/car1", "--call", "RenameWithChildCount", "/Rails"}),
                testing::HasSubstr("unknown object \"Rails\""));

    WriteContent("scenes/Roads.yaml", R"(- name: "Road:3"   # counted by hand
  children: [{name: a}, {name: b}, {name: c}, {name: d}, {name: e}]
- {name: "a:b"}
)");
    // A number after the last colon is an old count and is replaced: "Road:3" with five children
    // becomes "Road:5". The "b" in "a:b" is no number, so the count of zero is appended instead.
    // Quotes and the trailing comment stay as they were.
    const Outcome renamed =
        Run({"scenes/Roads", "--call", "RenameWithChildCount", "/Road:3", "--call", "RenameWithChildCount", "/a:b"});
    EXPECT_EQ(renamed.after, R"(- name: "Road:5"   # counted by hand
  children: [{name: a}, {name: b}, {name: c}, {name: d}, {name: e}]
- {name: "a:b:0"}
)");
}

// An object that a template brought can be given overrides, but no other parent, so the run must
// fail instead of writing a file that loads differently.
TEST_F(SceneTool, RefusesToMoveWhatATemplateBrought) {
    Copy("templates/Bus/car1.yaml");
    EXPECT_THAT(Refused({"templates/Bus/car1", "--call", "SetParent", "/Hull", "/ParkCube"}),
                testing::HasSubstr("\"Hull\" has moved"));
}

TEST_F(SceneTool, RefusesAValueSharedThroughAnAlias) {
    WriteContent("templates/Test/Shared.yaml", R"(children:
  - {name: A, position: &place [1, 2, 3]}
  - {name: B, position: *place}
)");
    EXPECT_THAT(
        Refused({"templates/Test/Shared", "--on", "/A", "--add", "AnchorLocalPosition: {anchorValue: [1, 0, 1]}",
                 "--run", "SetToAnchorPositionWithoutChangeChildren"}),
        testing::HasSubstr("Shared.yaml:2: the value is shared through a YAML alias"));
}

TEST_F(SceneTool, WritesTheFilesOwnToolsInPlaceInTheirOwnStyle) {
    WriteContent("templates/Test/Styles.yaml", R"(# Comments stay.
components:
  SceneObjectSelector:
    targetTypeName: 'WheelCollider'   # quoted
    roots:
      - /Wheels
children:
  - name: Wheels
    children:
      - {name: Left, components: {WheelCollider: {}}}
)");
    // The name before the colon picks the component that has the method. Unlike tools from
    // "--add", SceneObjectSelector is written in the file, so its changes must be saved there,
    // while the added SelectorTextCondition must leave no trace.
    const Outcome outcome = Run({"templates/Test/Styles", "--run", "SceneObjectSelector:SearchType", "--run",
                                 "SceneObjectSelector:Reset", "--add", "SelectorTextCondition"});
    EXPECT_EQ(outcome.printed, "results: 1\n/Wheels/Left\n");
    // Reset puts back the type Label and the root "/" right where the old values stood, keeping
    // the single quotes, the comment and the list style. The results of the search outlive the
    // reset. The file had no line for them, so they go into a new "set" at the end.
    EXPECT_EQ(outcome.after, R"(# Comments stay.
components:
  SceneObjectSelector:
    targetTypeName: 'Label'   # quoted
    roots:
      - /
children:
  - name: Wheels
    children:
      - {name: Left, components: {WheelCollider: {}}}
set: {SceneObjectSelector.results: [/Wheels/Left#1]}
)");
}

// Loads the game's real content and asks for the patched text without applying a step. Whatever
// the YAML looks like, it must come back character for character, or any edit would also disturb
// lines it has nothing to do with.
TEST_F(SceneTool, LeavesEveryFileOfTheGameAsItIsWithoutSteps) {
    const fs::path content = SourceFolder() / "content";
    int files = 0;
    for (const std::string_view folder : {"scenes", "templates"})
        for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
            const fs::path relative = fs::relative(entry.path(), content / folder);
            // Parts that are only read inside another file cannot load on their own.
            const bool isPart =
                folder == "scenes" ? relative.has_parent_path() : relative.stem().string().starts_with('_');
            if (entry.path().extension() != ".yaml" || isPart)
                continue;
            const std::string text = ReadText(entry.path());
            // Content is named by folder and path without the extension, for example
            // "templates/Bus/car1". The path is copied because replace_extension changes the path
            // it is called on, and generic_string gives forward slashes on each platform.
            const EditSession session(ContentFile::Find(fmt::format(
                                          "{}/{}", folder, fs::path(relative).replace_extension().generic_string())),
                                      text);
            EXPECT_EQ(session.Patched(), text) << entry.path();
            ++files;
        }
    // Guards against a loop that passes because it found next to nothing, for instance after the
    // content folder moved.
    EXPECT_GT(files, 100);
}

TEST_F(SceneTool, MovesAnEntryUnderAnotherKeepingItsPlaceInTheWorld) {
    WriteContent("scenes/Yard.yaml", R"(# A yard of two sheds.
- name: A
  position: [1, 0, 0]
  children:
    - name: Crate   # goes to B
      position: [0, 1, 0]
      components: {BoxCollider: {}}
    - {name: Stays}
- name: B
  position: [0, 0, 5]
  children:
    - {name: Other}
- {name: C}
)");
    // Crate stands at [1, 0, 0] + [0, 1, 0] = [1, 1, 0] in the world, so below B at [0, 0, 5] it
    // needs [1, 1, -5]. C stands at the origin and needs [-1, 0, 0] below A.
    const Outcome outcome =
        Run({"scenes/Yard", "--call", "SetParent", "/A/Crate", "/B", "--call", "SetParent", "/C", "/A"});
    // The block moves with its comment and goes after the children already there. C had no
    // position, so one is added inside its braces.
    EXPECT_EQ(outcome.after, R"(# A yard of two sheds.
- name: A
  position: [1, 0, 0]
  children:
    - {name: Stays}
    - {name: C, position: [-1, 0, 0]}
- name: B
  position: [0, 0, 5]
  children:
    - {name: Other}
    - name: Crate   # goes to B
      position: [1, 1, -5]
      components: {BoxCollider: {}}
)");

    EXPECT_THAT(Refused({"scenes/Yard", "--call", "SetParent", "/C", "/A/Stays"}),
                testing::HasSubstr("Yard.yaml:8: the tool adds \"children\" only to an entry written as a block"));
}

TEST_F(SceneTool, SwapsAnEntryForATemplateInItsPlace) {
    Copy("scenes/Garage.yaml");
    const Outcome outcome =
        Run({"scenes/Garage", "--on", "/Canvas/Previous", "--add",
             "SceneObjectPrefabReplace: {targetPrefab: UI/IconButton}", "--run", "ReplaceWithPrefab"});
    const std::vector<std::string> added = ChangedLines(outcome);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing
    // changed.
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.back(),
              "+    - {name: Previous, from: UI/IconButton, rect: {anchor: [0, 0.5, 0, 0.5], pivot: [0, 0.5], "
              "position: [14, 4], size: [64, 64]}}");
    // The new entry fits on one line, so the other changed lines must all be removals of the old
    // block.
    EXPECT_EQ(std::ranges::count_if(added, [](const std::string& line) { return line.starts_with('+'); }), 1)
        << testing::PrintToString(added);

    // The return type is spelled out because a lambda would otherwise deduce a copy of the object.
    // The reference is valid as long as its session.
    const auto previous = [](const EditSession& session) -> SceneObject& {
        return *session.Top().FindChild("Canvas/Previous");
    };
    const EditSession before(ContentFile::Find("scenes/Garage"), outcome.before);
    const EditSession after(ContentFile::Find("scenes/Garage"), outcome.after);
    EXPECT_EQ(previous(after).SiblingIndex(), previous(before).SiblingIndex());
    // The bounds are compared exactly: the button from the template must take over the old
    // rectangle and not bring its own size.
    EXPECT_EQ(previous(after).Get<UiRect>()->Bounds(), previous(before).Get<UiRect>()->Bounds());
    // The Garage component refers to the replaced object. Its field is reached by name through
    // ClassInfo and written back as a path, which shows that the reference leads to the new object
    // and was not left empty.
    const Field& leftButton = *ClassInfo::Named("Garage")->FindField("leftButton");
    const auto* garage = after.Top().FindChild("Garage")->Get(*ClassInfo::Named("Garage"));
    EXPECT_EQ(leftButton.type->Write(leftButton.In(garage), {&after.Top(), &after.Top()}).ToFlowYaml(),
              "/Canvas/Previous");
}

TEST_F(SceneTool, MovesAGarageHeadingAndRewritesThePathsToIt) {
    Copy("scenes/Garage.yaml");
    const Outcome outcome = Run({"scenes/Garage", "--call", "SetParent", "/Canvas/Heading", "/Canvas/Stats"});
    const std::vector<std::string> lines = ChangedLines(outcome);
    // The moved block is also indented deeper, which touches many lines, so just the telling ones
    // are listed. A reference written relative to its surroundings, Heading/Name, becomes an
    // absolute path.
    EXPECT_THAT(lines, testing::IsSupersetOf({"-      name: Heading/Name", "+      name: /Canvas/Stats/Heading/Name",
                                              "-    - name: Heading", "+        - name: Heading"}));
    // Taking a block out must not leave the blank lines from above and below it standing together.
    EXPECT_EQ(outcome.after.find("\n\n\n"), std::string::npos);

    const EditSession before(ContentFile::Find("scenes/Garage"), outcome.before);
    const EditSession after(ContentFile::Find("scenes/Garage"), outcome.after);
    const Vec3 was = before.Top().FindChild("Canvas/Heading/Kind")->Pose().Position();
    const Vec3 is = after.Top().FindChild("Canvas/Stats/Heading/Kind")->Pose().Position();
    EXPECT_LT(glm::distance(was, is), 0.01f);
}

TEST_F(SceneTool, ChangesWhatAnIncludedSceneFileWroteInThatFile) {
    WriteContent("scenes/Shed.yaml", "- include: Shed/parts\n- {name: Tools}\n");
    WriteContent("scenes/Shed/parts.yaml",
                 "# The parts.\n- name: Door\n  position: [1, 2, 3]   # ajar\n- {name: Window}\n");
    // The y of Door is multiplied by zero, so [1, 2, 3] becomes [1, 0, 3]. Window has no tool of
    // its own: the one added on Door carries over with its target position, and Window is set to
    // the same place.
    const std::vector<std::string_view> lower{"scenes/Shed",
                                              "--on",
                                              "/Door",
                                              "--add",
                                              "AnchorLocalPosition: {anchorValue: [1, 0, 1]}",
                                              "--run",
                                              "SetToAnchorPositionWithoutChangeChildren",
                                              "--on",
                                              "/Window",
                                              "--run",
                                              "SetToTargetPositionWithoutChangeChildren"};
    // Applies the steps to a session directly, so that the test can ask for the texts of all
    // changed files and not just that of the scene.
    const Options options = ReadCommandLine(lower);
    EditSession session(ContentFile::Find("scenes/Shed"), ReadText(ContentFile::Find("scenes/Shed").file));
    for (const Step& step : options.steps)
        session.Apply(step);

    const std::map<std::string, std::string> files = session.PatchedFiles();
    // Shed.yaml merely includes the parts, so it must not appear among the changed files.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(files.begin()->first, testing::EndsWith("scenes/Shed/parts.yaml"));
    EXPECT_EQ(files.begin()->second,
              "# The parts.\n- name: Door\n  position: [1, 0, 3]   # ajar\n- {name: Window, position: [1, 0, 3]}\n");
}
