/*
 * Checks where the small map puts its markers as the bus moves and turns, that switching marks off
 * and on leaves no doubles, and how the map grows and stops time. Each test starts a level with
 * Play and then works on the map through its singleton. Marker places are read as screen
 * positions, mostly relative to the map's centre.
 */
#include "driving/level_test.h"
#include "driving/world/minimap/mini_map.h"
#include "driving/world/minimap/mini_map_marks.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/audio_time/time_manager.h"
#include "support/player_input.h"

using namespace engine;

using SmallMap = LevelTest;

TEST_F(SmallMap, TurnsWithTheBusAndKeepsFarMarkersOnItsEdge) {
    Play();
    const MiniMapPoint& near = Make<MiniMapPoint>("{position: [140, 0, 100], components: {MiniMapPoint: }}");
    const MiniMapPoint& far = Make<MiniMapPoint>("{position: [100, 0, -900], components: {MiniMapPoint: }}");
    // At a heading of 90 the bus faces along x, so the near marker, 40 m further along x, must
    // appear straight above the centre. The far one, 1000 m away to the right, is held at the
    // right edge.
    PutBus({100, 0, 100}, 90);

    const MiniMap& map = *MiniMap::single;
    const Vec3 ahead = near.inMiniMapUI->Pose().Position() - map.center->Pose().Position();
    EXPECT_NEAR(ahead.x, 0, 0.5);
    EXPECT_GT(ahead.y, 20);
    EXPECT_NEAR(far.inMiniMapUI->Pose().Position().x, map.limits[3]->Position().x, 0.5);
}

TEST_F(SmallMap, AFarMarkerWaitsAtTheRectanglesEdgesOrOnTheCircle) {
    Play();
    const MiniMapPoint& far = Make<MiniMapPoint>("{position: [700, 0, 400], components: {MiniMapPoint: }}");
    PutBus({100, 0, 100});
    MiniMap& map = *MiniMap::single;
    const auto fromCentre = [&] { return Vec2(far.inMiniMapUI->Pose().Position() - map.center->Pose().Position()); };

    // The rectangle holds x and y each on its own, so the marker sits in the corner.
    EXPECT_NEAR(fromCentre().x, map.limits[3]->Position().x - map.center->Pose().Position().x, 0.5f);
    // The marker is 600 m to the right and 300 m ahead, beyond both the right and the top limit.
    EXPECT_NEAR(fromCentre().y, map.limits[0]->Position().y - map.center->Pose().Position().y, 0.5f);

    map.useRange = true;
    Frames();
    EXPECT_NEAR(glm::length(fromCentre()), map.range, 0.5f);
    // On the circle the direction is kept, so x to y stays 600 to 300, or 2.
    EXPECT_NEAR(fromCentre().x / fromCentre().y, 2, 0.02f);

    // Without alwaysShow nothing holds the marker back, and it lands far outside the circle.
    Ref(far.Get<MiniMapPoint>())->alwaysShow = false;
    Frames();
    EXPECT_GT(glm::length(fromCentre()), 2 * map.range);
}

TEST_F(SmallMap, ABlockOrMarkerThatIsSwitchedOffAndOnHasOneImage) {
    Play();
    for (const char* mark : {"MiniMapKuai", "MiniMapPoint"}) {
        const int before = MiniMap::single->map->Object().ChildCount();
        SceneObject& block = Make(fmt::format("components: {{{}: }}", mark));
        Frames();
        // Off and on fall in the same frame, so the old image must go although a new one is made
        // at once.
        block.SetActive(false);
        block.SetActive(true);
        Frames(2);
        EXPECT_EQ(MiniMap::single->map->Object().ChildCount(), before + 1) << mark;
    }
    EXPECT_EQ(std::ssize(MiniMap::single->points), 2);
}

TEST_F(SmallMap, GrowsAndPausesOnItsKeyAndShrinksBack) {
    Play();
    const UiRect& frame = *MiniMap::single->rectTransform;
    const Vec2 small = frame.Size();
    TapKey(*this, "M");
    Pass(1);
    EXPECT_EQ(frame.Size(), Vec2(600, 350));
    EXPECT_EQ(Clock::TimeScale(), 0);

    // Time stands still at this press, and the map must shrink all the same.
    TapKey(*this, "M");
    Pass(1);
    EXPECT_EQ(frame.Size(), small);
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(SmallMap, ASecondPressOnTheBigMapDoesNothingAndClosingAlwaysResumes) {
    Play();
    MiniMap& map = *MiniMap::single;
    map.setTimeScale = false;
    TapKey(*this, "M");
    Pass(1);
    EXPECT_EQ(Clock::TimeScale(), 1);

    // The map is moved by 40 first, so a tap that opened it afresh and set it back would show.
    const Vec2 dragged = map.map->Position() + Vec2(40, 0);
    map.map->SetPosition(dragged);
    Tap(*this, Input::ScreenSize() / 2.0f);
    Pass(1);
    EXPECT_TRUE(map.isOpen);
    EXPECT_EQ(map.map->Position(), dragged);

    // Time is stopped from elsewhere, as this map was told not to do it. Closing must set the
    // scale to 1 regardless, and without waiting for the map to shrink.
    TimeManager::SetScale(0);
    TapKey(*this, "M");
    EXPECT_EQ(Clock::TimeScale(), 1);
    EXPECT_FALSE(map.isOpen);
}
