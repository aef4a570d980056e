/*
 * Pins down when objects and their components are created, enabled, run, disabled and destroyed,
 * and how scenes, references and lookups behave along the way. Probe writes a word for each hook
 * into a trace, and TakeTrace returns it and starts anew, so the expected strings are exact orders
 * of calls. Functions planted under a name such as "A.Create" run inside that hook and let a test
 * interfere at that moment.
 */
#include "engine/physics/collider.h"
#include "probe.h"

using namespace engine;

using LifeCycle = EngineTest;

TEST_F(LifeCycle, ASceneIsCreatedWholeBeforeAnyFirstFrame) {
    (*Probe::planted)["A.Create"] = [](Probe& probe) {
        // B has not had its own Create yet, but it exists already and the reference to it is set,
        // so a hook may use the other objects of its scene.
        EXPECT_EQ(Scenes::ActiveName(), "Yard");
        EXPECT_EQ(&probe.other->Object(), FindObject("B"));
    };
    EnterScene("Yard", R"(
- {name: A, components: {Probe: {tracesFrames: true, other: /B}}}
- {name: B, components: {Probe: {tracesFrames: true}}}
- {name: Asleep, active: false, components: {Probe: }})");

    // Create and Enable come in pairs, object by object. First, Frame and After each go round all
    // objects before the next begins, and the inactive object gets none.
    EXPECT_EQ(Probe::TakeTrace(),
              "A.Create A.Enable B.Create B.Enable A.First B.First A.Frame B.Frame A.After B.After");
}

TEST_F(LifeCycle, WhatAFirstFrameMakesStartsBeforeThePhysicsStep) {
    // A frame then takes 0.025 seconds, and the expected trace has one physics step in it.
    framesPerSecond = 40;
    (*Probe::planted)["A.First"] = [this](Probe&) { Make("{name: B, components: {Probe: }}"); };
    Make("{name: A, components: {Probe: {tracesFrames: true}}}");
    Frames();

    // B gets its own First although it was made during A's, and still before the physics step. Its
    // later hooks are missing because only A traces frames.
    EXPECT_EQ(Probe::TakeTrace(), "A.Create A.Enable A.First B.Create B.Enable B.First A.Physics A.Frame A.After");
}

TEST_F(LifeCycle, SwitchingOffAndOnInsideOnCreateRepeatsNoHook) {
    (*Probe::planted)["A.Create"] = [](Probe& probe) {
        // At this point Enable has not run, so switching off needs no Disable, and switching on
        // must not lead to a second Enable.
        probe.Object().SetActive(false);
        probe.Object().SetActive(true);
    };
    Make("{name: A, components: {Probe: }}");

    EXPECT_EQ(Probe::TakeTrace(), "A.Create A.Enable");
}

TEST_F(LifeCycle, ActivationReachesTheSubtreeButNotWhatIsSwitchedOff) {
    SceneObject& top = Make(R"(
active: false
children:
  - {name: On, components: {Probe: }}
  - {name: Idle, components: {Probe: {enabled: false}}}
  - {name: Off, active: false, components: {Probe: }})");
    top.SetActive(true);
    // Idle is created because its object is active, but it is not enabled because the component is
    // off. Off stays untouched until its own object is switched on.
    EXPECT_EQ(Probe::TakeTrace(), "On.Create On.Enable Idle.Create");
    EXPECT_EQ(FindAll<Probe>().size(), 2u);

    top.SetActive(false);
    top.DestroyNow();
    // Only what was enabled gets a Disable, and only what was created gets a Destroy, so Off is
    // missing here as well.
    EXPECT_EQ(Probe::TakeTrace(), "On.Disable On.Destroy Idle.Destroy");
}

TEST_F(LifeCycle, AReferenceStaysDeadWhenItsSlotIsUsedAgain) {
    const Ref<Probe> probe = &Make<Probe>("{name: A, components: {Probe: }}");
    probe->Object().Destroy();
    // Destroy waits for the end of the frame, so the reference still holds.
    EXPECT_TRUE(probe);

    Frames();
    // The new probe may take the place of the old one. The reference must not come to mean B, but
    // stay dead and throw when followed.
    Make("{name: B, components: {Probe: }}");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Ping(), DeadReference);
}

TEST_F(LifeCycle, AHookThatFollowsADeadReferenceIsLoggedAndTheFrameGoesOn) {
    (*Probe::planted)["A.Frame"] = [](Probe& probe) {
        // The reference named its own object, so the call on the next line throws inside the hook.
        probe.Object().DestroyNow();
        probe.other->Ping();
    };
    EnterScene("Yard", R"(
- {name: A, components: {Probe: {tracesFrames: true, other: .}}}
- {name: B, components: {Probe: {tracesFrames: true}}})");

    EXPECT_TRUE(TakeError("Probe on \"A\""));
    // A is gone and gets no After, but B's hooks still run in the same frame.
    EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("A.Frame A.Disable A.Destroy B.Frame B.After"));
}

TEST_F(LifeCycle, OnlyKeptObjectsOutliveTheirScene) {
    EnterScene("Old", "[{name: A, components: {Probe: }}, {name: Kept, components: {Probe: }}]");
    FindObject("Kept")->KeepAcrossScenes();
    // Both probes have the same timer, but A's must die with its scene, so one Ping is left in the
    // trace.
    FindObject("Kept")->Get<Probe>()->InvokeAfter(0.5f, &Probe::Ping);
    FindObject("A")->Get<Probe>()->InvokeAfter(0.5f, &Probe::Ping);
    Probe::TakeTrace();

    EnterScene("New", "[{name: B, components: {Probe: }}]");
    Pass(1);
    // The old scene is taken down before anything of the new one is created, and the kept object
    // passes through without a Disable.
    EXPECT_EQ(Probe::TakeTrace(), "A.Disable A.Destroy B.Create B.Enable B.First Kept.Ping");
}

TEST_F(LifeCycle, AHeldLoadRestsUntilItIsReleased) {
    EnterScene("Old");
    WriteContent("scenes/New.yaml", "[{name: B, components: {Probe: }}]");
    const auto load = Scenes::LoadAsync("New");
    load->hold = true;
    Pass(1);
    // Everything but the switch itself may be done while the load is held; no object of the new
    // scene may exist yet, not even an inactive one.
    EXPECT_GE(load->progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "Old");
    EXPECT_EQ(FindFirst<Probe>(Among::All), nullptr);

    load->hold = false;
    Frames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "New");
    EXPECT_NE(FindObject("B"), nullptr);
}

TEST_F(LifeCycle, AnAddedSceneJoinsAndABadOneChangesNothing) {
    EnterScene("Old", "[{name: A}]");
    WriteContent("scenes/Extra.yaml", "[{name: B}]");
    Scenes::Load("Extra", LoadMode::Add);
    Frames();
    // The second entry has a misspelt key. The entry before it is fine, but the scene must be
    // refused as a whole, so neither C appears nor A and B vanish.
    EnterScene("Bad", "[{name: C}, {nmae: D}]");

    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_TRUE(TakeError("Nowhere") && TakeError("Bad.yaml:1"));
    EXPECT_EQ(Scenes::ActiveName(), "Old");
    EXPECT_EQ(TopLevelObjects().size(), 2u);
}

TEST_F(LifeCycle, QuittingRunsTheLastHooksAndTheNextRunSharesNothing) {
    // Declared outside the hook because the hook runs only during Restart, when the objects are
    // already being taken down.
    std::string trace;
    Make("{name: A, components: {Probe: }}").KeepAcrossScenes();
    (*Probe::planted)["A.Destroy"] = [&](Probe&) { trace = Probe::TakeTrace() + (IsQuitting() ? " quitting" : ""); };
    // Something has to be left behind in the shared table so that its being empty after the
    // restart proves anything.
    Probe::planted->emplace("never", nullptr);
    Restart();

    // Quit comes before Disable and Destroy, and even a kept object goes through all three.
    EXPECT_EQ(trace, "A.Create A.Enable A.Quit A.Disable A.Destroy quitting");
    EXPECT_TRUE(Probe::planted->empty());
    EXPECT_TRUE(TopLevelObjects().empty());
}

TEST_F(LifeCycle, ReparentingKeepsThePlacementAskedForAndRefusesACycle) {
    SceneObject& parent = Make("{position: [10, 0, 0], angles: [0, 90, 0], scale: 2}");
    SceneObject& stays = Make("{position: [10, 0, -4]}");
    SceneObject& moves = Make("{position: [0, 0, 1]}");
    stays.SetParent(&parent, Keep::World);
    moves.SetParent(&parent, Keep::Local);
    // The parent would hang below its own child, so this is refused with an error and changes
    // nothing.
    parent.SetParent(&moves);

    // The object is 4 metres from the parent along -z, which is the parent's own x axis after the
    // turn; divided by the scale of 2 that is (2, 0, 0). The other keeps its local (0, 0, 1),
    // which turns to +x and doubles, so it moves to 10 + 2 = 12.
    EXPECT_LT(glm::distance(stays.Pose().LocalPosition(), Vec3(2, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(moves.Pose().Position(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_TRUE(TakeError("cannot become a child"));

    // With a scale of zero each child falls onto the parent's origin, and no local position could
    // reach (1, 2, 3). The request must still end in a finite place.
    parent.Pose().SetLocalScale(Vec3(0));
    stays.Pose().SetPosition({1, 2, 3});
    EXPECT_EQ(stays.Pose().Position(), Vec3(10, 0, 0));
}

TEST_F(LifeCycle, LookupsFindActiveObjectsOnlyAndSeeARenameAtOnce) {
    EnterScene("Yard", R"(
- {name: Hidden, tag: Spare, active: false, components: {Probe: }}
- {name: Shown, tag: Spare, children: [{name: First}, {name: Second}]}
- {name: Wall, components: {BoxCollider: {}}})");
    SceneObject& shown = *FindObject("Shown");

    EXPECT_EQ(FindObject("Hidden"), nullptr);
    EXPECT_EQ(FindTagged("Spare"), &shown);
    EXPECT_EQ(FindFirst<Probe>(), nullptr);
    ASSERT_NE(FindFirst<Probe>(Among::All), nullptr);
    EXPECT_EQ(FindFirst<Probe>(Among::All)->Object().Get<Probe>(), FindFirst<Probe>(Among::All));
    EXPECT_EQ(&FindFirst<Collider>()->Object(), FindObject("Wall")) << "a derived class counts";

    // The name is a plain field, so lookups have to notice a change that nobody announced to them.
    shown.name = "Renamed";
    EXPECT_EQ(FindObject("Shown"), nullptr);
    EXPECT_EQ(FindObject("Renamed"), &shown);

    const SceneObject& third = Make("{name: Third}", &shown);
    // Children keep the order in which they were added, and a later one goes to the end.
    EXPECT_EQ(shown.Child(0), shown.FindChild("First"));
    EXPECT_EQ(shown.Child(1), shown.FindChild("Second"));
    EXPECT_EQ(shown.Child(2), &third);
}

TEST_F(LifeCycle, DestructionWaitsForTheFramesEndOrItsDelayAndDisablesFirst) {
    SceneObject& later = Make("{name: Later, components: {Probe: }}");
    SceneObject& delayed = Make("{name: Delayed, components: {Probe: }}");
    Frames();
    Probe::TakeTrace();
    later.Destroy();
    delayed.DestroyAfter(0.5f);
    // Both calls only note the wish; no hook runs before the frame does.
    EXPECT_EQ(Probe::TakeTrace(), "");

    Frames();
    EXPECT_EQ(Probe::TakeTrace(), "Later.Disable Later.Destroy");
    EXPECT_EQ(FindObject("Later"), nullptr);
    // One frame and 0.4 seconds are still short of the half second, and another 0.2 pass it.
    Pass(0.4);
    EXPECT_EQ(Probe::TakeTrace(), "");
    Pass(0.2);
    EXPECT_EQ(Probe::TakeTrace(), "Delayed.Disable Delayed.Destroy");
}
