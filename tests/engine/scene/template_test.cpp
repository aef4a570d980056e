/*
 * Checks how objects are built from YAML: templates, clones, overrides, scenes, events and the
 * errors for bad content. The fixture writes a template, Test/Pair, whose probe refers to objects
 * inside it by field and by event. Tests build objects from that or from their own YAML, then
 * follow the references, raise the events or read the trace. Bad content must yield no object and
 * an error that tells where the fault lies.
 */
#include "probe.h"

using namespace engine;

namespace {

class Templates : public EngineTest {
public:
    Templates() {
        // Inner is found by its name alone, although it stands below Holder, while /Holder is a
        // path that starts at the top of this file. The events name a method after the component,
        // and Greet is given its argument here.
        WriteContent("templates/Test/Pair.yaml", R"(
components:
  Probe:
    speed: 3
    other: Inner
    setting: {size: 7, place: /Holder}
    fired: [Inner/Probe.Ping, {call: Inner/Probe.Greet, with: Holder}]
    changed: Inner/Probe.SetSpeed
children:
  - name: Holder
    position: [1, 2, 3]
    children: [{name: Inner, layer: NpcCar, components: {Probe: {mood: Cross}}}])");
    }

    /// Shows that the references and events of a Test/Pair stay inside it.
    void ExpectSelfContained(SceneObject& pair) {
        Probe& probe = *pair.Get<Probe>();
        EXPECT_EQ(probe.other.Get(), pair.FindChild("Holder/Inner")->Get<Probe>());
        EXPECT_EQ(probe.setting.place.Get(), &pair.FindChild("Holder")->Pose());
        EXPECT_EQ(probe.other->mood, Mood::Cross);
        EXPECT_EQ(probe.other->Object().Layer(), Layers::Named("NpcCar"));
        EXPECT_EQ(probe.other->Pose().Position(), Vec3(1, 2, 3));

        // The hooks that ran while the objects were made must not count as effects of the events.
        Probe::TakeTrace();
        probe.fired.Raise();
        probe.changed.Raise(9);
        // Greet writes the path of its guest, so a copy that still pointed at the Holder of
        // another pair would show the wrong name here. SetSpeed writes nothing to the trace, and
        // its 9 is checked in the field.
        EXPECT_EQ(Probe::TakeTrace(), "Inner.Ping Inner.Greet(" + pair.name + "/Holder)");
        EXPECT_EQ(probe.other->speed, 9);
    }
};

} // namespace

TEST_F(Templates, InstancesClonesAndWrittenCopiesEachReferToTheirOwnObjects) {
    SceneObject& instance = *Instantiate("Test/Pair");
    EXPECT_EQ(instance.name, "Pair");
    SceneObject& clone = Clone(instance);
    // This copy goes through text and back, so each reference has to survive being written as a
    // path.
    SceneObject& written = Make(WriteTemplate(instance).ToYaml());
    // All three would otherwise be called Pair, and their paths could not be told apart.
    clone.name = "Clone";
    written.name = "Written";

    for (SceneObject* pair : {&instance, &clone, &written})
        ExpectSelfContained(*pair);
}

TEST_F(Templates, OverridesChangeOnlyWhatTheyName) {
    // Far has two probes. Counted from 0, /Far#1 is the second, with speed 6, and its reference
    // leads back to Mine.
    WriteContent("scenes/Yard/rest.yaml", "[{name: Far, components: {Probe: [{speed: 5}, {speed: 6, other: /Mine}]}}]");
    // Mine refers to Far, which the include brings in only after it, so a reference may point
    // forward and even form a ring.
    EnterScene("Yard", R"(
- name: Mine
  from: Test/Pair
  components: {Probe: {setting: {size: 8}}}
  edit: {Inner: {active: false}}
  set: {Inner/Probe.other: /Far#1, Probe.targets: [Holder, ., none]}
- include: Yard/rest)");

    const Entity* probe = FindObject("Mine")->Get<Probe>();
    // Each path is followed one field at a time. For other.other.speed that is Mine to Inner to
    // the second probe of Far, which gives 6. The size is overridden to 8, while speed and place
    // keep what the template says. In targets, the dot stands for Mine itself.
    const std::pair<std::string_view, std::string_view> values[] = {
        {"speed", "3"},          {"setting.size", "8"},      {"setting.place.Position.y", "2"},
        {"other.mood", "Cross"}, {"other.other.speed", "6"}, {"other.other.other", "Mine"},
        {"targets.count", "3"},  {"targets.1", "Mine"},      {"targets.2", "none"}};
    for (const auto& [path, expected] : values)
        EXPECT_EQ(InspectEntity(probe, Split(path, '.')), expected) << path;
    EXPECT_EQ(FindObject("Inner"), nullptr);
}

TEST_F(Templates, MessagesAndCodeListenersReachLiveComponentsOnly) {
    SceneObject& object = Make("{name: A, components: {Probe: [{}, {}]}}");
    Probe& listener = Make<Probe>("{name: B, components: {Probe: }}");
    Event<> event;
    event.Add(&listener, &Probe::Pong);
    EXPECT_EQ(event.Listeners()[0].operation->name, "Pong");
    Probe::TakeTrace();

    object.Send("Greet", listener.Object());
    // Ping takes no argument, so the 5 is dropped and the call still reaches both probes. A name
    // that no component knows, as in the next call, does nothing.
    object.Send("Ping", 5);
    object.Send("Unheard");
    event.Raise();
    listener.Object().DestroyNow();
    // The listener is destroyed by now, so this adds no second B.Pong.
    event.Raise();
    EXPECT_EQ(Probe::TakeTrace(), "A.Greet(B) A.Greet(B) A.Ping A.Ping B.Pong B.Disable B.Destroy");
}

TEST_F(Templates, BadContentSaysWhereAndLeavesNothingBehind) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"components: {Prob: }", R"(:2: unknown class "Prob"; did you mean "Probe"?)"},
        {"components: {Probe: {sped: 1}}", R"(did you mean "speed"?)"},
        {"components: {Probe: {speed: fast}}", R"(:2: expected a number, found "fast")"},
        {"components: {Probe: {mood: Cros}}", R"(did you mean "Cross"?)"},
        {"components: {Probe: {fired: Probe.Pin}}", R"(did you mean "Ping"?)"},
        {"components: {Probe: {fired: Probe.SetSpeed}}", "needs an argument"},
        {"components: {Probe: {other: ..}}", "leads out of its file"},
        {"from: Test/Pair\nset: {Probe.other: Iner}", R"(:3: unknown object "Iner"; did you mean "Inner"?)"},
        {"from: Test/Pair\nset: {Probe.other: Holder}", "has no Probe"},
        {"from: Test/Pear", R"(did you mean "Test/Pair"?)"},
        {"layer: NpcCars", R"(did you mean "NpcCar"?)"},
        {"children: [{from: Test/Bad}]", "contains itself"},
        {"position: [1, 2]", "expected 3 numbers"},
        {"name: Twice", "stands twice"},
        {"children: [", "Bad.yaml:"}};

    for (const auto& [yaml, message] : cases) {
        WriteContent("templates/Test/Bad.yaml", fmt::format("name: Bad\n{}", yaml));
        // Every case rewrites the same file, so each is read in a run of its own.
        Restart();
        EXPECT_EQ(Instantiate("Test/Bad"), nullptr) << yaml;
        EXPECT_TRUE(TakeError(message)) << yaml;
        EXPECT_TRUE(TopLevelObjects().empty());
    }
    EXPECT_TRUE(TakeError("there is no template"));
}

TEST_F(Templates, AnEmptyFileIsAnErrorAndNoEmptyObject) {
    WriteContent("templates/Test/Cut.yaml", "# The first line of a file that was cut short");
    WriteContent("scenes/Cut.yaml", "");
    EXPECT_EQ(Instantiate("Test/Cut"), nullptr);
    EXPECT_TRUE(TakeError("Cut.yaml:1: the template is empty"));
    // One failed call leaves two errors: where the file is at fault, and that the template asked
    // for does not exist.
    EXPECT_TRUE(TakeError("there is no template"));

    Scenes::Load("Cut");
    Frames();
    EXPECT_NE(Scenes::ActiveName(), "Cut");
    EXPECT_TRUE(TakeError("Cut.yaml:1: the scene is empty"));
}
