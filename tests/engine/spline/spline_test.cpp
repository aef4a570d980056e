/*
 * Checks that a spline meets its points, is measured by distance rather than by parameter, and
 * behaves at its ends. Tests build splines from YAML, turn distances into parameters with
 * ParameterAt, and compare the positions and tangents found there.
 */
#include "engine/spline/spline.h"
#include "support/engine_test.h"

using namespace engine;
using SplineTest = EngineTest;

TEST_F(SplineTest, PassesThroughItsPointsAtAnEvenPaceWhileInactive) {
    // The gaps between the points are 40 and then about 7.6 twice, so a pace that followed the
    // points would be uneven. The turn by 90 degrees carries the first stretch from the z axis
    // onto the x axis, hence the tangent along rightAxis.
    Spline& road = Make<Spline>(R"(
        active: false
        position: [100, 0, 0]
        angles: [0, 90, 0]
        components: {Spline: {points: [[0, 0, 0], [0, 0, 40], [3, 0, 47], [10, 0, 50]]}})");

    int visited = 0;
    for (SplinePoint point = road.Point(0); point; point = point.Next(), ++visited)
        EXPECT_LT(glm::distance(road.Position(point.Parameter()), point.Position()), 0.001);
    EXPECT_EQ(visited, 4);

    for (float distance = 0; distance + 1 < road.Length(); ++distance) {
        const Vec3 step = road.Position(road.ParameterAt(distance + 1)) - road.Position(road.ParameterAt(distance));
        EXPECT_NEAR(glm::length(step), 1, 0.02);
        EXPECT_LT(AngleBetween(step, road.Tangent(road.ParameterAt(distance + 0.5f))), 1);
    }
    EXPECT_EQ(road.ParameterAt(road.Length()), 1);
    EXPECT_LT(glm::distance(road.Tangent(0), rightAxis), 0.001);
}

TEST_F(SplineTest, ATravellerStopsWrapsOrTurnsAtTheEnd) {
    const Spline& line = Make<Spline>("components: {Spline: {points: [[0, 0, 0], [10, 0, 0]]}}");
    for (auto [end, reached, heading] :
         {std::tuple{SplineEnd::Clamp, 1.0, 1}, {SplineEnd::Loop, 0.2, 1}, {SplineEnd::BackAndForth, 0.8, -1}}) {
        // From 9 of 10 units, 3 more lead to 12. That is held at 10, wraps to 2, or turns back to
        // 8 with the direction reversed.
        float parameter = 0.9f;
        int direction = 1;
        line.Travel(parameter, direction, 3, end);
        EXPECT_NEAR(parameter, reached, 1e-4) << ToText(end);
        EXPECT_EQ(direction, heading) << ToText(end);
    }
}

TEST_F(SplineTest, ASplineWithoutLengthIsAllEnd) {
    // A single point and two equal ones both have length 0, where dividing by the length would
    // give no usable parameter.
    for (const char* points : {"[[1, 2, 3]]", "[[1, 2, 3], [1, 2, 3]]"}) {
        const Spline& dot = Make<Spline>(fmt::format("components: {{Spline: {{points: {}}}}}", points));
        EXPECT_EQ(dot.ParameterAt(0), 1);
        EXPECT_EQ(dot.Position(0.5f), Vec3(1, 2, 3));
    }
}
