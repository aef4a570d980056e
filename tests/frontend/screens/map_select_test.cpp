/*
 * Opens the map screen and checks buying a map, restoring the stored choice and the shake of a
 * locked map's pieces. Open sends the screen its Show message and waits for it to appear; the
 * stored scene must be written before that, because it decides which button becomes nowButton.
 */
#include "engine/storage/stored_settings.h"
#include "frontend/screens/maps/scene_button.h"
#include "frontend/screens/maps/scene_select.h"
#include "frontend/screens/maps/unlock_animate.h"
#include "support/screen_test.h"

using namespace engine;

namespace {

class MapSelect : public ScreenTest {
protected:
    SceneSelect& Open() {
        EnterScene("Maps", "[{name: Screen, from: UI/Canvas, children: [{include: Cover/map_select}]}]");
        FindObject("MapSelect")->Send("Show");
        Pass(0.5);
        return *FindFirst<SceneSelect>();
    }
};

TEST_F(MapSelect, AMapIsPaidForOnce) {
    StoredSettings::SetInt("UserData_money", 2000);
    StoredSettings::SetInt("scene2_isunlcok", 0);
    StoredSettings::SetText("UserData_nowScene", "scene2");
    SceneButton& map = *Open().nowButton;

    map.BuyYes();
    // The second call could take the price again; the balance must fall by it only once.
    map.BuyYes();
    EXPECT_EQ(StoredSettings::Int("UserData_money"), 2000 - map.data->money);
}

TEST_F(MapSelect, AnUnknownStoredMapLeavesNoneChosen) {
    StoredSettings::SetText("UserData_nowScene", "atlantis");
    SceneSelect& screen = Open();

    // The shake has to cope with there being no chosen button.
    screen.Sake();
    EXPECT_FALSE(screen.nowButton);
    EXPECT_EQ(FindObject("Chosen"), nullptr);
}

TEST_F(MapSelect, AShakeWobblesTheSecondPieceBeforeTheFirst) {
    SceneSelect& screen = Open();
    const std::vector<Ref<Transform>> pieces = screen.nowButton->Get<UnlockAnimate>()->list;

    screen.Sake();
    // The second piece moves at once and the first a little later; both must return to scale 1.
    Frames(2);
    EXPECT_EQ(pieces[0]->LocalScale(), Vec3(1));
    EXPECT_NE(pieces[1]->LocalScale(), Vec3(1));
    Pass(0.1);
    EXPECT_NE(pieces[0]->LocalScale(), Vec3(1));
    Pass(0.6);
    EXPECT_EQ(pieces[0]->LocalScale(), Vec3(1));
    EXPECT_EQ(pieces[1]->LocalScale(), Vec3(1));
}

} // namespace
