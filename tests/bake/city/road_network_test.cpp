/*
 * Checks how streets become lanes with turns between them, and how named places are put on those
 * lanes. The tests start from one small town; they follow its lanes, add streets that break a
 * rule, or settle places on it. Traffic keeps to the right, so the expected points lie a few
 * metres beside a street's middle line.
 */
#include "bake/city/plan/town_plan.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace city {
namespace {

using engine::ContentError;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The node is parsed under the name town.yaml, which lets an error message point to "town.yaml:1".
Street Through(const std::vector<Vec2>& corners) {
    return {"Street", Path::Rounded(corners, 40), false, engine::Node::Parse("here", "town.yaml")};
}

/// A ring with a cross in it: four T-junctions and a crossroads.
std::vector<Street> SmallTown() {
    return {Through({{0, -130}, {-130, -130}, {-130, 130}, {0, 130}}),
            Through({{0, -130}, {130, -130}, {130, 130}, {0, 130}}), Through({{0, -130}, {0, 130}}),
            Through({{-130, 0}, {130, 0}})};
}

TEST(RoadNetwork, GivesARightHandLaneEveryTurnButTheWayBack) {
    const std::vector<Street> streets = SmallTown();
    const RoadNetwork roads(streets);
    const std::vector<Lane>& lanes = roads.Lanes();
    // The point lies on the middle line between two lanes, so the direction (0, 1) decides for the
    // northbound one.
    const Lane& northbound = lanes[roads.LaneNear({{0, -60}, {0, 1}})];

    std::map<Turn, Vec2> ends;
    // `next` holds the turns across the junction, and the first `next` of a turn is the lane
    // behind it. The way straight on ends at y = 130 - 16 = 114, as far before its junction as
    // this lane stops before the crossroads.
    for (const int turn : northbound.next)
        ends[lanes[turn].turn] = glm::round(lanes[lanes[turn].next.at(0)].path.End().position);

    // Four quarters of the ring and four arms of the cross.
    EXPECT_EQ(roads.Links().size(), 8);
    EXPECT_EQ(northbound.path.End().position, Vec2(3, -16));
    EXPECT_EQ(ends,
              (std::map<Turn, Vec2>{{Turn::Straight, {3, 114}}, {Turn::Left, {-114, 3}}, {Turn::Right, {114, -3}}}));
}

TEST(RoadNetwork, NamesTheStreetThatABusCouldNotDrive) {
    // The first street stops at x = 70, between the cross and the ring at 130. The second meets
    // the cross only 30 m from the crossroads.
    const std::pair<std::vector<Vec2>, const char*> cases[]{
        {{{0, 60}, {70, 60}}, "town.yaml:1: the end at [70, 60] lies on no other street"},
        {{{0, 30}, {130, 30}}, "is less than 44 m from the one before"},
    };
    for (const auto& [corners, message] : cases) {
        std::vector<Street> streets = SmallTown();
        streets.push_back(Through(corners));
        EXPECT_THAT([&] { RoadNetwork{streets}; }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST(Places, SettleOnTheLaneThatRunsTheirWay) {
    const std::vector<Street> streets = SmallTown();
    const RoadNetwork roads(streets);
    TownPlan plan;
    // The stop has a direction and gets the one westbound lane. The way point has none and becomes
    // two places, one for each lane, with the heading added to its name.
    plan.places = {{"Stop", PlaceKind::Stop, {{60, 0}, {-1, 0}}}, {"Mill", PlaceKind::WayPoint, {{1, 60}}}};

    std::vector<std::string> settled;
    for (const Place& place : SettlePlaces(plan, roads))
        settled.push_back(fmt::format("{} {:.1f} {:.1f} {:.0f}", place.name, place.pose.position.x,
                                      place.pose.position.y, place.pose.Heading()));
    EXPECT_THAT(settled, testing::ElementsAre("Stop 60.0 3.7 270", "MillNorth 3.0 60.0 0", "MillSouth -3.0 60.0 180"));

    // Lies 60 m from both arms of the cross and 70 m from the ring.
    plan.places.push_back({"Field", PlaceKind::Stop, {{60, 60}}});
    EXPECT_THAT([&] { SettlePlaces(plan, roads); }, ThrowsMessage<ContentError>(HasSubstr("must lie on a street")));
}

} // namespace
} // namespace city
