#include "driving/level_test.h"
#include "driving/world/minimap/mini_map.h"
#include "driving/world/minimap/mini_map_marks.h"
#include "engine/ui/graphics/ui_image.h"
#include "support/player_input.h"

using namespace engine;

using SmallMap = LevelTest;

TEST_F(SmallMap, TurnsWithTheBusAndKeepsFarMarkersOnItsEdge) {
    Play();
    const MiniMapPoint& near = Make<MiniMapPoint>("{position: [140, 0, 100], components: {MiniMapPoint: }}");
    const MiniMapPoint& far = Make<MiniMapPoint>("{position: [100, 0, -900], components: {MiniMapPoint: }}");
    PutBus({100, 0, 100}, 90);

    const MiniMap& map = *MiniMap::single;
    const Vec3 ahead = near.inMiniMapUI->Pose().Position() - map.center->Pose().Position();
    EXPECT_NEAR(ahead.x, 0, 0.5);
    EXPECT_GT(ahead.y, 20);
    EXPECT_NEAR(far.inMiniMapUI->Pose().Position().x, map.limits[3]->Position().x, 0.5);
}

TEST_F(SmallMap, ABlockThatIsSwitchedOffAndOnHasOneImage) {
    Play();
    const int before = MiniMap::single->map->Object().ChildCount();
    SceneObject& block = Make("components: {MiniMapKuai: }");
    block.SetActive(false);
    block.SetActive(true);
    Frames(2);

    EXPECT_EQ(MiniMap::single->map->Object().ChildCount(), before + 1);
}

TEST_F(SmallMap, GrowsAndPausesOnItsKeyAndShrinksBack) {
    Play();
    const UiRect& frame = *MiniMap::single->rectTransform;
    const Vec2 small = frame.Size();
    TapKey(*this, "M");
    Pass(1);
    EXPECT_EQ(frame.Size(), Vec2(600, 350));
    EXPECT_EQ(Clock::TimeScale(), 0);

    TapKey(*this, "M");
    Pass(1);
    EXPECT_EQ(frame.Size(), small);
    EXPECT_EQ(Clock::TimeScale(), 1);
}
