/*
 * Places the bus in and out of trigger zones and checks what each zone switches on and takes back.
 * The fixture loads the driving scene and then adds one zone of the wanted type, and the tests
 * read the effect from the level's record, the arrow, the rear camera or the zone itself. The
 * effects have to end when the bus leaves, so most checks come in pairs of inside and outside.
 */
#include "driving/cameras/rear_view.h"
#include "driving/level/hud/mission_arrow.h"
#include "driving/level/zones.h"
#include "driving/level_test.h"

using namespace engine;

namespace {

struct Zones : LevelTest {
    /// The zone lies around z = 50.
    template <class Zone>
    Zone& PlayWith(std::string_view steps = "") {
        Play(steps);
        // The scene has to be loaded first, since the zone is added to it by hand. Its box of size
        // 20 reaches from z = 40 to z = 60.
        return Make("{position: [0, 0, 50], layer: Zone, components: {BoxCollider: {size: 20, isTrigger: true}}}")
            .Add<Zone>();
    }
};

} // namespace

TEST_F(Zones, HitsCountOnlyInsideANoHitZone) {
    PlayWith<CanNotHitTrigger>();
    // The last position is outside again, so a zone that failed to switch off on leaving would
    // give 2 hits instead of 1.
    for (const float z : {0, 50, 100}) {
        PutBus({0, 0, z});
        Record().AddHit();
    }
    EXPECT_EQ(Record().totalHitTimes, 1);
}

TEST_F(Zones, TheArrowPointsAtASideTargetOnlyInItsZoneAndWhileThereIsOne) {
    PlayWith<OtherMissionTrigger>(R"(- components: {MissionNode: {isParent: true, isParallel: true}}
  children:
    - {from: Steps/Guide, position: [0, 0, 200]}
    - {from: Steps/Guide, position: [90, 0, 50], set: {GuidePointNode.isOther: true}})");
    // Copies are taken here because the list of side targets is emptied further down.
    const Ref<Transform> main = Record().mainTarget.at(0), side = Record().othertarget.at(0);
    const MissionArrow& arrow = *Rule().arrow;

    for (const auto& [z, target, color] :
         {std::tuple{50, side, colors::red}, {100, main, colors::green}, {50, side, colors::red}}) {
        PutBus({0, 0, z});
        Pass(1);
        EXPECT_EQ(arrow.lookTarget, target);
        EXPECT_EQ(arrow.arrowMat->GetColor("_Color"), color);
    }

    // The bus is still inside the zone, so the arrow has to turn back to the main target without
    // any exit.
    Record().othertarget.clear();
    Pass(2);
    EXPECT_EQ(arrow.lookTarget, main);
}

TEST_F(Zones, TheParkingViewEndsWhenTheBusLeavesOrTheZoneIsHidden) {
    const Component& zone = PlayWith<UseCarBackCameraTrigger>();
    // A reference to the camera's own field, so each check below reads its current value.
    const bool& isAngled = FindFirst<CarBackCameraDeal>()->useAngel;
    for (const float z : {50, 100, 50}) {
        PutBus({0, 0, z});
        EXPECT_EQ(isAngled, z == 50);
    }

    // The loop ended with the bus inside and the view on. Hiding the zone must end the view at
    // once, with no frame in between.
    zone.Object().SetActive(false);
    EXPECT_FALSE(isAngled);
}

TEST_F(Zones, GoodsAreSetLooseAndCountedInAndOut) {
    GoodTriger& zone = PlayWith<GoodTriger>();
    SceneObject& good = Make("{name: good, layer: Bus, components: {BoxCollider: , RigidBody: }}", &zone.Object());
    zone.goods = {&good.Pose()};
    // At x = 6 the bus is inside the zone, which reaches to x = 10, but beside the goods. It must
    // not be counted itself, hence the total of 1.
    PutBus({6, 0, 50});
    EXPECT_EQ(good.Parent(), nullptr);
    EXPECT_EQ(zone.totleGoods, 1);

    good.Pose().SetPosition({0, 1, 100});
    Frames(3);
    EXPECT_EQ(zone.totleGoods, 0);
}
