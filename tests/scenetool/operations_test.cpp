/*
 * Runs selector and condition components on real content through the SceneTool fixture and
 * compares the paths they print. A test copies its content, adds components with --add, then
 * starts their commands with --run or --call. Expected paths are either written out or gathered
 * from the loaded scene by walking its objects. Several tests also check that such components
 * leave the file's text unchanged.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scene_tool_test.h"

using namespace engine;
using namespace scenetool;
using testing::ElementsAre;

namespace {

/// The paths that a search or a cull printed, after its count.
std::vector<std::string> Printed(const SceneTool::Outcome& outcome) {
    // Output of successive steps runs together here, because the count lines that part them are
    // dropped. Tests with two printing steps must tell the results apart by position.
    std::vector<std::string> lines;
    for (const std::string_view line : Split(outcome.printed, '\n'))
        if (!line.empty() && !line.starts_with("results: "))
            lines.emplace_back(line);
    return lines;
}

} // namespace

TEST_F(SceneTool, AddsASelectorWithItsResetAndWritesNothingOfIt) {
    Copy("templates/Bus/car1.yaml");
    const Outcome outcome = Run({"templates/Bus/car1", "--add", "SceneObjectSelector", "--print",
                                 "SceneObjectSelector.roots", "--print", "SceneObjectSelector.targetTypeName"});
    // No values were given with --add, so these two come from the component's reset.
    EXPECT_EQ(outcome.printed, "SceneObjectSelector.roots: [/]\nSceneObjectSelector.targetTypeName: Transform\n");
    // The added component stays in memory: the patched text must equal the text that was read.
    EXPECT_EQ(outcome.after, outcome.before);
}

TEST_F(SceneTool, SearchesUnderEachRootInTurn) {
    Copy("templates/Bus/car1.yaml");
    const Outcome wheels = Run(
        {"templates/Bus/car1", "--add", "SceneObjectSelector: {targetTypeName: WheelCollider}", "--run", "SearchType"});
    EXPECT_THAT(wheels.printed, testing::StartsWith("results: 4\n"));
    EXPECT_THAT(Printed(wheels), ElementsAre("/HubFL", "/HubFR", "/HubRL", "/HubRR"));

    const Outcome overlapping =
        Run({"templates/Bus/car1", "--add", "SceneObjectSelector: {targetTypeName: WheelCollider, roots: [/, /HubFL]}",
             "--run", "SearchType", "--call", "CullDuplicateItems"});
    // The search prints five paths, as /HubFL is found under / and again as a root of its own. The
    // cull then prints four: /HubFR, /HubRL, /HubRR, /HubFL. So of two equal items the later one
    // stays, which moves /HubFL to the end.
    EXPECT_THAT(Printed(overlapping),
                ElementsAre("/HubFL", "/HubFR", "/HubRL", "/HubRR", "/HubFL", "/HubFR", "/HubRL", "/HubRR", "/HubFL"));

    Run({"templates/Bus/car1", "--add", "SceneObjectSelector: {roots: [none, /HubFL]}", "--run", "SearchType"});
    // The index in the message is that of the root given as none, the first in the list.
    EXPECT_TRUE(TakeError("Null Root Item Elemnt At Index0"));
    const Outcome untyped =
        Run({"templates/Bus/car1", "--add", "SceneObjectSelector: {targetTypeName: ''}", "--run", "SearchType"});
    EXPECT_TRUE(TakeError("is NUll"));
    // An empty type name reports an error and still prints a count, so the run ends normally.
    EXPECT_EQ(untyped.printed, "results: 0\n");
}

TEST_F(SceneTool, EachConditionCullsTheRealContent) {
    Copy("templates/Bus/car1.yaml");
    Copy("templates/ShowBus/car1.yaml");
    struct Case {
        std::string_view file;
        std::string_view on;
        std::string_view condition;
        std::vector<std::string> kept;
    };
    // The wheel cases differ on purpose in their outcome: the mesh condition keeps SteeringWheel,
    // while the name condition drops it through the word steer. The lower-case words match WheelFL
    // and SteeringWheel, so names are compared without regard to case.
    const std::vector<Case> cases{
        {"templates/Bus/car1",
         "/",
         "SelectorComponentCondition: {targetComponentName: BoxCollider, expectComponent: true}",
         {"/Board3/Steps", "/Alight1/Steps", "/Hull", "/ParkCube"}},
        {"templates/Bus/car1", "/", "SelectorTagAndLayerCondition: {expectTags: [Player]}", {"/Hull"}},
        {"templates/ShowBus/car1",
         "/",
         "SelectorMeshFilterCondition: {selfExpectWords: [Wheel]}",
         {"/Cab/SteeringColumn/SteeringWheel", "/WheelFL", "/WheelFR", "/WheelRL", "/WheelRR"}},
        {"templates/ShowBus/car1",
         "/",
         "SelectorNameCondition: {selfExpectWords: [wheel], selfExceptWords: [steer]}",
         {"/WheelFL", "/WheelFR", "/WheelRL", "/WheelRR"}},
        {"templates/ShowBus/car1",
         "/",
         "SelectorNameCondition: {parentKeyWords: [door]}",
         {"/", "/FrontDoor/FrontLeaf", "/BackDoor/BackLeaf"}},
        {"templates/ShowBus/car1",
         "/",
         "SelectorRendererCondition: {expectMaterials: [Vehicles/Glass]}",
         {"/", "/FrontDoor/FrontLeaf", "/BackDoor/BackLeaf"}},
        {"scenes/Garage",
         "/Canvas",
         "SelectorImageCondition: {expectSprites: [UI/RoundCream]}",
         {"/Canvas/Previous", "/Canvas/Next"}},
    };
    for (const Case& each : cases) {
        // The condition is added to the object chosen by --on, so that step has to come first.
        // Each case is a separate Run with a session of its own, and no condition carries over to
        // the next.
        const Outcome outcome =
            Run({each.file, "--on", each.on, "--add", each.condition, "--run", "Cull Result With Research"});
        EXPECT_EQ(Printed(outcome), each.kept) << each.condition;
        EXPECT_EQ(outcome.after, outcome.before);
    }
}

TEST_F(SceneTool, CountPassesKeepObjectsByTheirNumberOfRenderers) {
    Copy("templates/ShowBus/car1.yaml");
    // A Run without steps serves only to read the copied file's text.
    const EditSession loaded(ContentFile::Find("templates/ShowBus/car1"), Run({"templates/ShowBus/car1"}).before);
    std::vector<std::string> one, several;
    loaded.Top().Visit(Among::All, [&](SceneObject& object) {
        // Objects without a renderer go into neither list, one renderer puts the path into the
        // first, and two or more into the second.
        const auto parts = object.GetAll<MeshRenderer>().size();
        if (parts > 0)
            (parts == 1 ? one : several)
                .push_back(ReferenceScope{&loaded.Top(), &loaded.Top()}.PathTo(&object, ClassOf<SceneObject>()));
    });
    // Guards the comparison below, which would prove little if the walk had found no object with
    // several renderers.
    EXPECT_THAT(several, testing::IsSupersetOf({"/", "/Cab", "/FrontDoor/FrontLeaf", "/BackDoor/BackLeaf"}));

    const Outcome single =
        Run({"templates/ShowBus/car1", "--add", "SelectorMeshFilterCondition: {requireSingleSubMesh: true}", "--run",
             "Cull Result With Research"});
    // The vectors are compared in order, so the cull has to print its paths in the order in which
    // Visit meets the objects.
    EXPECT_EQ(Printed(single), one);
    const Outcome multi =
        Run({"templates/ShowBus/car1", "--add",
             "SelectorRendererCondition: {requireMultiMatetrial: true, requireSingleMatetrial: false}", "--run",
             "Cull Result With Research"});
    EXPECT_EQ(Printed(multi), several);
}

TEST_F(SceneTool, ImageAndTextConditionsFindExactlyWhatTheEngineLoaded) {
    Copy("scenes/Garage.yaml");
    const EditSession loaded(ContentFile::Find("scenes/Garage"), Run({"scenes/Garage"}).before);
    // The scope holds pointers to the top object, so the session must outlive it.
    const ReferenceScope scope{&loaded.Top(), &loaded.Top()};
    std::vector<std::string> cream, heavy;
    loaded.Top().FindChild("Canvas")->Visit(Among::All, [&](SceneObject& object) {
        const std::string path = scope.PathTo(&object, ClassOf<SceneObject>());
        // An image may have no sprite, so both pointers are tested before the path is read.
        if (const auto* image = object.Get<UiImage>(); image && image->sprite && image->sprite->path == "UI/RoundCream")
            cream.push_back(path);
        if (const auto* label = object.Get<Label>(); label && label->font == Typeface::Heavy)
            heavy.push_back(path);
    });
    // Two empty lists would compare equal, so the test stops here if the scene has no label in the
    // heavy typeface.
    ASSERT_FALSE(heavy.empty());

    EXPECT_EQ(Printed(Run({"scenes/Garage", "--on", "/Canvas", "--add",
                           "SelectorImageCondition: {expectSprites: [UI/RoundCream]}", "--run",
                           "Cull Result With Research"})),
              cream);
    EXPECT_EQ(Printed(Run({"scenes/Garage", "--on", "/Canvas", "--add", "SelectorTextCondition: {expectFonts: [Heavy]}",
                           "--run", "Cull Result With Research"})),
              heavy);
}

TEST_F(SceneTool, TransformCommandsCullTheWheelsBySide) {
    Copy("templates/Bus/car1.yaml");
    // By the expected paths, -1 keeps the left wheels, 1 the right ones, and 2 none.
    for (auto [flag, kept] : std::initializer_list<std::pair<std::string_view, std::vector<std::string>>>{
             {"-1", {"/HubFL", "/HubRL"}}, {"1", {"/HubFR", "/HubRR"}}, {"2", {}}}) {
        // Doubled braces give single ones in fmt, so the flag -1 yields "{targetValue: 0, flag:
        // -1}".
        const std::string condition = fmt::format("SelectorTransformCondition: {{targetValue: 0, flag: {}}}", flag);
        const Outcome outcome =
            Run({"templates/Bus/car1", "--add", "SceneObjectSelector: {targetTypeName: WheelCollider}", "--add",
                 condition, "--run", "SearchType", "--run", "CullTranformLocalPositionX"});
        // The search's four wheels are printed ahead of the cull's result. For -1 that makes 2 + 4
        // = 6 paths, of which the last two are compared below; for 2 only the search's four
        // remain.
        EXPECT_EQ(Printed(outcome).size(), kept.size() + 4) << flag;
        EXPECT_TRUE(std::equal(kept.begin(), kept.end(), Printed(outcome).end() - static_cast<int>(kept.size())));
    }
}

TEST_F(SceneTool, ConditionsWithoutACullStillLoadFromAFile) {
    // Here the components belong to the file itself instead of coming from --add, so loading must
    // resolve their references to the selector on the same object.
    WriteContent("templates/Test/Marked.yaml", R"(# Tools that stand in a file are written with their references.
components:
  SceneObjectSelector: {}
  SelectorEditorFlagCondition: {targetSelector: .}
  SelectorTransformCondition: {targetSelector: .}
  DemoScript2: {}
  MultiplePrefabsManager: {}
  setrssss: {}
)");
    // The file holds more than one condition, and the name before the colon says whose command is
    // meant.
    const Outcome outcome =
        Run({"templates/Test/Marked", "--run", "SelectorEditorFlagCondition:Cull Result With Research"});
    // Running the command must not rewrite the components that the file already holds.
    EXPECT_EQ(outcome.after, outcome.before);
}
