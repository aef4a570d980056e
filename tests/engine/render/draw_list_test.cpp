/*
 * Checks how a draw list finds the last shape that hides everything drawn before it, so that
 * drawing can start there. The helpers build four-cornered polygons, and FirstUncoveredVertex
 * answers with the index of the first vertex still worth drawing, or nothing if no shape covers
 * the screen. Wrongly taking a shape for a cover would lose visible content, so doubtful shapes
 * must be refused.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Vec2 screen{1280, 720};

/// A polygon of four corners in that order, in one colour.
std::vector<FlatVertex> Corners(std::initializer_list<Vec2> points, Color color = colors::white) {
    std::vector<FlatVertex> corners;
    for (const Vec2 point : points)
        corners.push_back({point, {0, 0}, Pack(color)});
    return corners;
}

// Runs from the lower left upwards first; one case below lists the corners the other way round, as
// winding must not matter.
std::vector<FlatVertex> Upright(Vec2 lowerLeft, Vec2 upperRight, Color color = colors::white) {
    return Corners({lowerLeft, {lowerLeft.x, upperRight.y}, upperRight, {upperRight.x, lowerLeft.y}}, color);
}

} // namespace

TEST(DrawListCover, OnlyAPlainOpaqueUprightRectangleOverTheWholeScreenHidesWhatCameBefore) {
    struct Case {
        const char* what;
        std::vector<FlatVertex> corners;
        bool textured;
        bool covers;
    };
    // Being 0.4 short is forgiven, a whole pixel is not. The turned shape does reach over the
    // entire screen but is refused because it is not upright. The degenerate one has the screen as
    // its bounds but no area, so a test of bounds alone would be fooled.
    const std::vector<Case> cases = {
        {"the whole screen", Upright({0, 0}, screen), false, true},
        {"beyond it on every side", Upright({-40, -40}, screen + 40.0f), false, true},
        {"short of it by a rounding", Upright({0.4f, 0}, screen - 0.4f), false, true},
        {"the same, wound the other way", Corners({{0, 0}, {1280, 0}, {1280, 720}, {0, 720}}), false, true},
        {"short of it by a pixel", Upright({0, 0}, screen - Vec2(0, 1)), false, false},
        {"see-through", Upright({0, 0}, screen, colors::white.WithAlpha(0.99f)), false, false},
        {"a picture, which may have holes", Upright({0, 0}, screen), true, false},
        {"turned, with its corners beyond the screen's", Corners({{640, -800}, {-800, 360}, {640, 1520}, {2080, 360}}),
         false, false},
        {"a degenerate one along the diagonal", Corners({{0, 0}, {0, 0}, screen, screen}), false, false},
    };
    const Asset<Texture> picture = Texture::Blank({2, 2});
    for (const Case& given : cases) {
        DrawList list;
        list.AddRectangle({}, {10, 10}, {20, 20}, colors::red);
        list.AddPolygon(given.textured ? picture : Asset<Texture>{}, given.corners);
        list.AddRectangle({}, {30, 30}, {40, 40}, colors::green.WithAlpha(0.5f));

        const std::optional<int> first = list.FirstUncoveredVertex(screen);
        // A rectangle takes two triangles, so six vertices, and the polygon after it starts at
        // index 6. The cover itself still has to be drawn, so the answer is its first vertex and
        // not the one after it.
        EXPECT_EQ(first, given.covers ? std::optional(6) : std::nullopt) << given.what;
    }
}

TEST(DrawListCover, TheLastCoverCountsAndClearingForgetsIt) {
    DrawList list;
    list.AddPolygon({}, Upright({0, 0}, screen));
    list.AddRectangle({}, {10, 10}, {20, 20}, colors::red);
    list.AddPolygon({}, Upright({0, 0}, screen));
    // Each of the two shapes before the last cover takes six vertices, so it starts at 12.
    EXPECT_EQ(list.FirstUncoveredVertex(screen), 12);
    // The screen size is given with the query, so the same list may cover a small screen and not a
    // larger one.
    EXPECT_EQ(list.FirstUncoveredVertex(screen * 2.0f), std::nullopt);

    list.Clear();
    list.AddRectangle({}, {10, 10}, {20, 20}, colors::red);
    // A remembered cover would point to vertex 12 in a list that now holds only six.
    EXPECT_EQ(list.FirstUncoveredVertex(screen), std::nullopt);
}
