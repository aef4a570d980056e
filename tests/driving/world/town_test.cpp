/*
 * Checks the town's road data against its colliders, and then lets cars drive on it. The first
 * test treats the lanes as a graph and asks whether they all connect. The next two lay boxes along
 * lanes and places, and IsClear probes the ground and the solids around each box. The last test
 * starts cars all over the town and follows them for a minute, measuring their distance to the
 * nearest lane that runs their way.
 */
#include "driving/world/traffic/easy_traffic_system.h"
#include "driving/world/traffic/npc_car.h"
#include "engine/physics/rays.h"
#include "support/engine_test.h"

#include <set>

using namespace engine;

namespace {

/// The baked town's colliders, and the road data that has to agree with them.
class Town : public EngineTest {
public:
    Town() {
        Instantiate("Town/Colliders");
        Frames(2);
    }

    /// Not a number where there is no ground within half a metre.
    static float GroundUnder(Vec3 point) {
        // The ray starts half a metre above the point and is 1 m long, so it covers half a metre
        // either way.
        const std::optional<RayHit> hit = CastRay(point + upAxis * 0.5f, -upAxis, 1, LayerMask::Of({"Ground"}));
        return hit ? hit->point.y : NAN;
    }

    /// Whether a box of this width and length stands on the road, with no kerb under it and nothing in it.
    static testing::AssertionResult IsClear(Vec3 center, Quat rotation, Vec2 size) {
        constexpr float busHeight = 4.4f;

        const LayerMask solids = LayerMask::Of({"Wall", "Prop"});
        const auto failure = [&](const char* problem) {
            return testing::AssertionFailure() << problem << " near " << center.x << ", " << center.z;
        };

        for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            const Vec3 corner = center + rotation * Vec3(side.x * size.x / 2, 0, side.y * size.y / 2);
            // Turning (x, y) into (y, -x) gives the next corner around the box: (1, 1), (1, -1),
            // (-1, -1), (-1, 1) and back to the first.
            const Vec3 nextCorner = center + rotation * Vec3(side.y * size.x / 2, 0, -side.x * size.y / 2);
            // The ground rises only to the north, so a step from east to west is a kerb.
            const float step = GroundUnder(corner) - GroundUnder({center.x, corner.y, corner.z});
            // The comparison is negated on purpose: missing ground gives not a number, for which a
            // plain check for too large a step would be false and let the box pass.
            if (!(std::abs(step) < 0.02f))
                return failure("no road");
            // At a low height and at the roof, lines run along the four sides and from the corners
            // to the centre. An object that none of these lines crosses is not noticed.
            for (const float height : {0.5f, busHeight})
                if (CastLine(corner + upAxis * height, nextCorner + upAxis * height, solids) ||
                    CastLine(corner + upAxis * height, center + upAxis * height, solids))
                    return failure("an obstacle");
        }
        return testing::AssertionSuccess();
    }

    std::vector<Vec3> PointsOf(int lane) const { return lanes[lane]["points"].As<std::vector<Vec3>>(); }
    std::vector<std::pair<Vec3, Vec3>> AllPieces() const {
        std::vector<std::pair<Vec3, Vec3>> pieces;
        for (int lane = 0; lane < std::ssize(lanes); ++lane) {
            const std::vector<Vec3> points = PointsOf(lane);
            for (size_t end = 1; end < points.size(); ++end)
                pieces.emplace_back(points[end - 1], points[end]);
        }
        return pieces;
    }

    std::vector<int> After(int lane) const { return lanes[lane]["next"].As<std::vector<int>>(); }

    const Asset<DataFile> roads = Resources::Load<DataFile>("town_roads");
    // This is a view into the data that roads holds, so roads must be declared first and live as
    // long as the view.
    const std::span<const Node> lanes = roads->root["lanes"].Items();
};

TEST_F(Town, EveryLaneLeadsSmoothlyToEveryOther) {
    // The same links the other way round: for each lane, those that lead into it.
    std::vector<std::vector<int>> before(lanes.size());
    for (int lane = 0; lane < std::ssize(lanes); ++lane) {
        const std::vector<Vec3> points = PointsOf(lane);
        for (const int next : After(lane)) {
            const std::vector<Vec3> onward = PointsOf(next);
            EXPECT_LT(glm::distance(points.back(), onward.front()), 0.02f) << lane;
            // The last piece of a lane is compared with the first piece of the next, so each lane
            // needs at least two points.
            EXPECT_LT(AngleBetween(points.back() - points.end()[-2], onward[1] - onward[0]), 10) << lane;
            before[next].push_back(lane);
        }
    }

    const auto countReached = [](auto neighbours) {
        std::set<int> reached{0};
        for (std::vector<int> open{0}; !open.empty();) {
            const std::vector<int> found = neighbours(open.back());
            open.pop_back();
            // The insertion succeeds just the first time a lane is met, so no lane is opened twice
            // and the loop ends even though the roads form circles.
            std::ranges::copy_if(found, back_inserter(open), [&](int lane) { return reached.insert(lane).second; });
        }
        return reached.size();
    };
    // If lane 0 reaches every lane and every lane reaches lane 0, then any lane leads to any other
    // by way of lane 0. Two searches are enough instead of one for each lane.
    EXPECT_EQ(countReached([&](int lane) { return After(lane); }), lanes.size());
    EXPECT_EQ(countReached([&](int lane) { return before[lane]; }), lanes.size());
}

TEST_F(Town, EveryLaneAndTurnHasRoomForABusThatCutsItsCorners) {
    constexpr float sweptWidth = 5, step = 3;
    for (const auto& [from, to] : AllPieces()) {
        const float length = glm::distance(from, to);
        // Rounding up makes boxes of at most 3 m that meet without gaps. A piece of 10 m gets 4
        // boxes of 2.5 m, centred at 1/8, 3/8, 5/8 and 7/8 of its length.
        const float count = std::ceil(length / step);
        for (float part = 0.5f; part < count; ++part)
            ASSERT_TRUE(IsClear(Blend(from, to, part / count), Facing(to - from), {sweptWidth, length / count}));
    }
}

TEST_F(Town, EveryPlaceHasRoomForABusAndTheWayIntoIt) {
    // Width, and the metres that have to be free behind and ahead.
    const std::map<std::string, Vec3> rooms{
        {"WayPoint", {3, 6, 6}}, {"Stop", {3.8f, 12, 12}}, {"Bay", {4.6f, 28, 24}}, {"ReverseBay", {4.6f, 7, 20}}};
    for (const Node& place : roads->root["places"].Entries()) {
        const Transform& pose = Instantiate("Places/" + place.Key())->Pose();
        // A kind that is not in the table throws here, so a new kind of place needs its room added
        // above.
        const Vec3 room = rooms.at(place["kind"].Text());
        EXPECT_NEAR(GroundUnder(pose.Position()), place["position"].As<Vec3>().y, 0.02f) << place.Key();
        // The boxes are 2 m long, so the first centre lies 1 m inside the rear limit. For a stop
        // they run from -11 to 11 and cover 12 m both ways.
        for (float ahead = 1 - room.y; ahead < room.z; ahead += 2)
            EXPECT_TRUE(IsClear(pose.ToWorld({0, 0, ahead}), pose.Rotation(), {room.x, 2})) << place.Key();
    }
}

TEST_F(Town, CarsFromAllOverKeepToTheirLanesAndKeepMoving) {
    const std::vector<std::pair<Vec3, Vec3>> pieces = AllPieces();

    const auto gapToLane = [&](Vec3 position, Vec3 forward) {
        float least = INFINITY;
        for (const auto& [from, to] : pieces)
            if (glm::dot(to - from, forward) > 0)
                least = std::min(least, glm::distance(position, Blend(from, to,
                                                                      glm::dot(position - from, to - from) /
                                                                          glm::dot(to - from, to - from))));
        return least;
    };

    constexpr size_t pointsPerCar = 13;
    const std::vector<CreatCarTrigger*> points = Instantiate("Town/Traffic")->FindAllBelow<CreatCarTrigger>();
    std::vector<std::pair<Ref<NpcCar>, float>> carsAndMetres;
    // Taking one point in 13 spreads the cars over the town instead of lining them up on one road.
    for (size_t index = 0; index < points.size(); index += pointsPerCar) {
        const Transform& start = points[index]->Pose();
        NpcCar* car = Instantiate<NpcCar>("Traffic/SaloonBlue", {nullptr, start.Position(), start.Rotation()});
        // The car has to know the point it is heading for, and takes it over from the place where
        // it starts.
        car->target = points[index]->target;
        carsAndMetres.emplace_back(car, 0);
    }

    constexpr int seconds = 60;
    for (int second = 0; second < seconds; ++second) {
        Pass(1);
        for (auto& [car, metres] : carsAndMetres) {
            const Vec3 position = car->Pose().Position();
            // One reading a second, taken as metres for that second, gives an estimate of the way
            // driven.
            metres += car->nowSpeed;
            EXPECT_LT(gapToLane(position, car->Pose().Forward()), 1.6f) << position.x << ", " << position.z;
        }
    }
    for (const auto& [car, metres] : carsAndMetres)
        EXPECT_GT(metres, car->speed * seconds * 0.7f) << car->Pose().Position().x << ", " << car->Pose().Position().z;
}

} // namespace
