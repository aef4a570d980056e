/*
 * Checks how people are drawn, placed, boarded and animated around the bus. Small scenes are
 * written as text, run for some frames, and then judged by which objects exist, are active or are
 * in a certain animation state. Where chance decides, a test either repeats the draw or accepts
 * the whole range of allowed results. BusContainer is shared through GetSington, so the roster
 * tests also check what is left in it afterwards.
 */
#include "driving/missions/stops/get_on_bus_node.h"
#include "driving/world/passengers/bus_container.h"
#include "driving/world/passengers/bus_park_mission.h"
#include "driving/world/passengers/hand_up.h"
#include "driving/world/passengers/people_prefab_loader.h"
#include "driving/world/passengers/random_object_in_hand.h"
#include "driving/world/passengers/set_ik_position.h"
#include "support/engine_test.h"

#include <set>

using namespace engine;

namespace {

using Passengers = EngineTest;

TEST_F(Passengers, EveryoneInTheBagsIsDrawnOnceARoundAndCanBeMadeAgainByName) {
    EnterScene("Town", "[{include: ingame/passengers}]");
    auto& loader = *BusContainer::GetSington()->peoplePrefabLoader->Get<PeoplePrefabLoader>();
    const size_t pupils = loader.dancePeoplePrefabList_Student.size();
    const size_t teachers = loader.dancePeoplePrefabList_Teacher.size();

    for (int round = 0; round < 2; ++round) {
        // A set drops repeats, so it reaches the full size only if no template was drawn twice.
        // The second round shows that an emptied bag is filled again.
        std::set<Asset<Template>> drawn;
        for (size_t draw = 0; draw < pupils + teachers; ++draw)
            drawn.insert(draw < pupils ? loader.RandomDancePeoplePrefab() : loader.RandomTeacherPrefab());
        ASSERT_EQ(drawn.size(), pupils + teachers);
        for (const Asset<Template>& source : drawn) {
            DancePeople& person = *Instantiate<DancePeople>(source);
            // The name in a template has to match its file name, since that name is what a person
            // is made from again.
            EXPECT_EQ("Persons/" + person.name, source->path);
            person.HandUp(); // a sound that does not exist would log an error
            person.PlayByeAudio();
        }
    }
    // A loader without lists gives an empty asset.
    EXPECT_FALSE(PeoplePrefabLoader().RandomTeacherPrefab());
}

TEST_F(Passengers, StandPlacesAreHiddenMarkersThatAreUsedOnce) {
    auto& places = Make<PeoplePositions>(R"(
        components: {PeoplePositions: {emptyGetInPosition: [A, B], emptyGetOffPosition: [C]}}
        children: [{name: A}, {name: B}, {name: C}])");
    Frames();
    EXPECT_FALSE(FindObject("A") || FindObject("C"));

    // There are two places to get in, so two draws must differ and the third finds nothing left.
    EXPECT_NE(places.RandomGetInPosition(), places.RandomGetInPosition());
    EXPECT_EQ(places.RandomGetInPosition(), nullptr);
    EXPECT_EQ(places.RandomGetOffPosition()->Object().name, "C");
}

TEST_F(Passengers, TheLastToBoardLeavesLastAndTheRosterEndsWithItsScene) {
    BusContainer& roster = *BusContainer::GetSington();
    // An order left to chance would pass one round in two, but ten rounds in a row only about once
    // in a thousand.
    for (int round = 0; round < 10; ++round) {
        DancePeople* first = Instantiate<DancePeople>("Persons/Ben");
        DancePeople* last = Instantiate<DancePeople>("Persons/Leo");
        roster.inbusPersons = {first, last};
        EXPECT_EQ(roster.GetRandomInBusPerson(), first);
        EXPECT_EQ(roster.GetRandomInBusPerson(), last);
    }

    roster.inbusPersons = {Instantiate<DancePeople>("Persons/Ben")};
    EnterScene("Next");
    // The roster is fetched again, because the reference from before the change of scene may no
    // longer be the current one.
    EXPECT_THAT(BusContainer::GetSington()->inbusPersons, testing::IsEmpty());
}

TEST_F(Passengers, HoldOneThingOrNothingByChance) {
    // A chance of 0 shows nothing and 100 shows one of the two. Without a list there is nothing to
    // choose from, and both children stay as they are.
    for (const auto& [fields, shown] : {std::pair{"inHandObjects: [A, B], pesent: 0", 0},
                                        {"inHandObjects: [A, B], pesent: 100", 1},
                                        {"pesent: 100", 2}}) {
        SceneObject& person = Make(fmt::format(
            "{{components: {{RandomObjectInHand: {{{}}}}}, children: [{{name: A}}, {{name: B}}]}}", fields));
        Frames();
        EXPECT_EQ(std::ranges::count_if(person.Children(), &SceneObject::IsActive), shown) << fields;
    }
}

TEST_F(Passengers, AHandMovesToItsTargetInHalfASecondAndLetsGoWhenDisabled) {
    auto& grip = Make<SetIKPosition>(R"(
        from: Persons/Ben
        components: {SetIKPosition: {type: RightHand, target: Rail, offset: [0, 0.1, 0]}}
        children: [{name: Rail, position: [0.2, 0.9, 0.25]}])");
    // The goal is the rail's position plus the offset, so its height is 0.9 + 0.1 = 1.
    const auto gap = [] { return glm::distance(FindObject("HandR")->Pose().Position(), Vec3(0.2f, 1, 0.25f)); };

    // After 0.25 s the hand is still on its way, and after 0.55 s in total the half second is
    // over.
    Pass(0.25);
    EXPECT_GT(gap(), 0.1f);
    Pass(0.3);
    EXPECT_LT(gap(), 0.005f);
    grip.SetEnabled(false);
    Frames();
    EXPECT_GT(gap(), 0.3f);
}

TEST_F(Passengers, AStopOutsideTheMissionTreeBoardsThoseLeftAndThenGoes) {
    SceneObject& box =
        Make("{components: {BusRoadInfo: {list: [Door]}}, children: [{name: Door, position: [-1, 0, 0]}]}");
    // Three or four people are taken from the list at once. Of 2 waiting nobody is left, and of 7
    // there are 3 or 4, so the two rounds cover a stop with and without a remainder.
    for (const int waiting : {2, 7}) {
        // The reference turns empty once the stop is destroyed, which is how the checks below see
        // that it has gone.
        const Ref<SceneObject> stop = &Make("children: [{name: Bay, components: {BusParkMission: {}}}]");
        auto& mission = *stop->FindBelow<BusParkMission>();
        for (int count = 0; count < waiting; ++count)
            mission.list.push_back(Instantiate<DancePeople>("Persons/Ben"));
        Frames();
        const int left = std::ssize(mission.list);
        EXPECT_THAT(left, testing::AnyOf(std::max(0, waiting - 3), std::max(0, waiting - 4)));
        // Those taken off the list have to disappear from the scene too, not just from the list.
        EXPECT_EQ(std::ssize(FindAll<DancePeople>()), left);

        mission.Object().Send("ParkOK", &box);
        Pass(3.5);
        // With nobody left the stop goes within 3.5 s. With people left it has to last longer, as
        // they board first, and it is gone after 8.5 s.
        EXPECT_EQ(static_cast<bool>(stop), left > 0);
        Pass(5);
        EXPECT_FALSE(stop);
        EXPECT_THAT(FindAll<DancePeople>(), testing::IsEmpty());
    }
    // The message comes once for each of the two stops, and those who boarded are not kept in the
    // roster.
    EXPECT_EQ(Logged("BusPeopleGoInOver"), 2);
    EXPECT_THAT(BusContainer::GetSington()->inbusPersons, testing::IsEmpty());
}

} // namespace

TEST_F(Passengers, SomeButNeverAllOfThoseWaitingWaveEachTimeTheBusComes) {
    // The node is disabled so that its own behaviour stays out of the test, and the zone refers to
    // it as its parent through the two dots.
    Make("{name: Stop, components: {GetOnBusNode: {enabled: false}}, children: [{name: Zone, layer: Zone, components: "
         "{BoxCollider: {size: 10, isTrigger: true}, HandUP: {getOnBusNode: ..}}}]}");
    auto& node = *FindFirst<GetOnBusNode>();
    for (int count = 0; count < 3; ++count)
        node.getInList.push_back(Instantiate<DancePeople>("Persons/Ben", {.position = Vec3(count, 0, 20)}));
    // The zone reaches 5 m from the origin, so a bus at x = 50 is well outside.
    SceneObject& bus = Make("{tag: Player, layer: Bus, position: [50, 0, 0], components: {BoxCollider: {}}}");
    const HandUP& zone = *FindFirst<HandUP>();

    std::set<int> counts;
    for (int visit = 0; visit < 12; ++visit) {
        // Everyone is put back to standing first, or a wave from the visit before would be counted
        // again.
        for (const Ref<DancePeople> walker : node.getInList)
            walker->PlayStand();
        bus.Pose().SetPosition(Vec3(0));
        Frames(2);
        const auto waving = std::ranges::count_if(node.getInList, [](Ref<DancePeople> walker) {
            return walker->Get<Animator>()->CurrentState() == "HandUp";
        });
        EXPECT_EQ(waving, zone.aa);
        counts.insert(zone.aa);
        // The bus has to leave the zone, since the next visit must be a new entry.
        bus.Pose().SetPosition({50, 0, 0});
        Frames(2);
    }
    // With three people waiting, one or two wave, never none and never all. If both counts are
    // equally likely, twelve visits miss one of them about once in two thousand runs.
    EXPECT_EQ(counts, (std::set{1, 2}));
}
