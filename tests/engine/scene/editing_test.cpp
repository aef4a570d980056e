/*
 * Checks how scene content is put together from text, in two ways. One overrides single components
 * of a template by class name and number; the other assembles objects for an editor, where no hook
 * may run and each value must be traceable to the node it came from.
 */
#include "engine/scene/loading/assembly.h"
#include "probe.h"

using namespace engine;

namespace {

using Editing = EngineTest;

constexpr std::string_view pair = R"(# Two probes on one object, and an inactive child.
components:
  Probe: [{speed: 1}, {speed: 2}]
set: {Probe#1.mood: Cross}
children:
  - {name: Off, active: false, position: [1, 2, 3], components: {Probe: {speed: 5}}}
)";

} // namespace

TEST_F(Editing, AClassNumberNamesTheNthComponentOfThatClass) {
    WriteContent("templates/Test/Two.yaml", "components: {Probe: [{}, {}]}");
    SceneObject& object = Make(R"(
from: Test/Two
components: {Probe#1: {speed: 4}}
set: {Probe#0.mood: Cross})");
    const std::vector<Probe*> probes = object.GetAll<Probe>();
    // Numbers count from 0: #0 is the first Probe and #1 the second, and neither override may
    // touch the other.
    EXPECT_EQ(probes[0]->mood, Mood::Cross);
    EXPECT_EQ(probes[1]->speed, 4);
    EXPECT_EQ(probes[1]->mood, Mood::Calm);

    // The template has two probes, so #2 names none, and x is no number. Both must throw rather
    // than be ignored.
    for (std::string_view bad :
         {"{from: Test/Two, set: {Probe#2.speed: 1}}", "{from: Test/Two, components: {Probe#x: {}}}"})
        EXPECT_THROW(Assembly().AddSceneEntry(Node::Parse(bad, "bad.yaml")), ContentError) << bad;
}

TEST_F(Editing, AnAssemblyForEditingShowsActivityAndRunsNoHook) {
    // The origins point to nodes of this tree, so it has to outlive every look at them.
    Template source;
    source.root = Node::Parse(pair, "pair.yaml");
    const Node& root = source.root;
    Origins origins;
    Probe::TakeTrace();
    {
        Assembly assembly;
        // Recording has to be on before the instance and its fields are added, since that is when
        // the origins arise.
        assembly.RecordOrigins(origins);
        assembly.AddInstance(source);
        assembly.SetFields();
        assembly.Edit();

        SceneObject& top = *assembly.Holder().Child(0);
        SceneObject& off = *top.Child(0);
        EXPECT_TRUE(top.IsActive());
        EXPECT_FALSE(off.IsActive());
        // The object hangs under the assembly's holder, yet it must appear as a top-level one, and
        // paths leave the holder out.
        EXPECT_EQ(top.Parent(), nullptr);
        EXPECT_EQ(off.Path(), top.name + "/Off");

        // Activating an object or adding a component would normally call hooks, but here neither
        // may leave a trace.
        off.SetActive(true);
        top.Add<Probe>();
        EXPECT_TRUE(off.IsActive());
        EXPECT_EQ(Probe::TakeTrace(), "");

        EXPECT_EQ(origins.entries.at(top.Id()), &root);
        EXPECT_EQ(origins.entries.at(off.Id()), &root["children"].Items()[0]);
        EXPECT_EQ(origins.values.at({off.Id(), "position"})->Line(), 6);
        EXPECT_EQ(origins.values.at({top.GetAll<Probe>()[1]->Id(), "mood"}), &root["set"]["Probe#1.mood"]);
        EXPECT_EQ(origins.values.at({top.GetAll<Probe>()[1]->Id(), "speed"})->Text(), "2");
        // This mood was never written in the text, so it keeps its default and has no origin.
        EXPECT_FALSE(origins.values.contains({top.GetAll<Probe>()[0]->Id(), "mood"}));
    }
    // The assembly is gone by now, and neither its end nor a following frame may have run a hook.
    Frames();
    EXPECT_EQ(Probe::TakeTrace(), "");
}
