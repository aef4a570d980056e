#pragma once

#include "engine/scene/scene.h"
#include "foundation/data/records.h"

namespace engine {
class UiImage;
}
class CarParkUICtrl;
class EasyTrafficSystem;
class InGameMission;
class MissionArrow;
class SmoothFollow;
class VehicleController;

/// Runs a level from start to end, in a career and in free ride: makes the bus and the script, keeps the clock, chooses
/// the views, and decides and pays the outcome.
class CarParkGameRule : public engine::Component {
public:
    /// The first of the three ends to come decides the level.
    enum class Outcome { Open, Won, TimeOut, Accident };
    BOOST_DESCRIBE_NESTED_ENUM(Outcome, Open, Won, TimeOut, Accident)

    static inline engine::StaticRef<CarParkGameRule> single;

    engine::Ref<SmoothFollow> followCamera;
    engine::Ref<InGameMission> ingameMission;
    engine::Ref<MissionArrow> arrow;
    engine::Ref<CarParkUICtrl> uiCtrl;
    engine::Ref<EasyTrafficSystem> trafficSystem;
    engine::Ref<engine::SceneObject> freeModeShow;
    engine::Ref<engine::SceneObject> proModeShow;
    engine::Ref<engine::SceneObject> freeModeUnLockTip;
    engine::Ref<engine::UiImage> blackPanel;
    /// The clips of the level's playlist, in the radio's order.
    std::vector<std::string> MusicList;
    /// The views that the camera button goes through.
    std::vector<std::string> cameraList;
    /// The level is laid out in the scene itself: no script is made, and the clock counts up.
    bool EditorLevel = false;

    engine::Ref<VehicleController> userCar;
    int level = 1;
    float time = 100; // seconds left
    bool decreaseTime = true;
    /// The seconds left that the level's record asks for one, two and three stars.
    float s1Time = 0, s2Time = 0, s3Time = 0;
    bool isFreeMode = false;
    /// Only the time out sets this.
    bool isFail = false;
    bool arrowLookOther = false;
    std::string nowCameraName;
    int nowCameraIndex = 0;
    int nowMuiscIndex = 0; // -1 while the radio is off
    bool hasClickNextLevel = false;

    const std::shared_ptr<LevelDataRecord>& nowLevelData() const;
    Outcome outcome() const { return decided; }

    // For the buttons of the HUD and the panels.
    void ShowPause();
    void HidePause();
    void OnMenu();
    void OnLevelSelect();
    void OnReset();
    void OnNextLevel();
    void OnResetPosition();
    void AddLevelId();

    // The views.
    void CameraNextChange();
    void ChangeCameraByName(engine::SceneObject& button);
    void ResetCamera();
    void ChangeGetOnBusCamera();
    void ChangeBackCameraFar();
    void ChangeBackCameraNear();
    void ChangeBackCameraAngle45();
    void ChangeBackCameraAngle0();

    // For steps, detectors, zones and the cab.
    void CompleteInGameMission(int taskIndex);
    void FailInGameMission(int taskIndex);
    void ChangeToLookMain();
    void ChangeToLookOther();
    void MissionComplete();
    void CarDead();
    /// The name of the clip that plays now; empty when the radio has gone off.
    std::string PlayNextMuisc();
    /// Remembers the bus's last safe place for the next free ride.
    void StorePosition();
    /// Lets the bus fall onto a place from above.
    void DropBusAt(engine::Vec3 position, engine::Vec3 angles);
    /// Takes away the driving and the countdown while passengers walk, and gives them back.
    void HoldForStop(bool hold);
    /// Lets time run again after a pause of any kind, unless the win or fail panel is open.
    static void Resume();

private:
    static constexpr std::string_view cabView = "FristCamera";
    static constexpr std::string_view rearView = "CarBack";

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void BeginCareerLevel();
    void BeginFreeRide();
    void MakeBus();
    void BeginViews();
    void BlackPanelChangeOver();
    engine::Task ShowBestTimes();
    void PlayMusic();
    void FreashLookTarget();
    bool CanControl() const;
    void Leave(std::string_view scene);

    void SwitchView(std::string_view preset);
    void FadeToView(std::string_view preset);
    void ArrangeControlsFor(std::string_view preset);
    void ReplaceRearView(std::string_view from, std::string_view to);

    /// False when the level has been decided already.
    bool Decide(Outcome result);
    void TimeOut();
    void DeadAndSetCameraFix();
    void AnnounceFailure(std::string_view reason, float panelDelay);
    void ShowFail();
    void ShowWinUI();
    void ShowFreeModeTip();
    int AwardStars();
    void Pay(int stars);
    void OfferRating();
    void FreezeBehindPanel();

    mutable std::shared_ptr<LevelDataRecord> levelData;
    Outcome decided = Outcome::Open;
    bool isPanelOpen = false;

    DESCRIBE(CarParkGameRule, Component, single, followCamera, ingameMission, arrow, uiCtrl, trafficSystem,
             freeModeShow, proModeShow, freeModeUnLockTip, blackPanel, MusicList, cameraList, EditorLevel, userCar,
             level, time, decreaseTime, s1Time, s2Time, s3Time, isFreeMode, isFail, arrowLookOther, nowCameraName,
             nowCameraIndex, nowMuiscIndex, hasClickNextLevel, nowLevelData, outcome, ShowPause, HidePause, OnMenu,
             OnLevelSelect, OnReset, OnNextLevel, OnResetPosition, AddLevelId, CameraNextChange, ChangeCameraByName,
             MissionComplete, CarDead, PlayNextMuisc, ResetCamera, ChangeGetOnBusCamera, ChangeBackCameraFar,
             ChangeBackCameraNear, ChangeBackCameraAngle45, ChangeBackCameraAngle0, CompleteInGameMission,
             FailInGameMission, ChangeToLookMain, ChangeToLookOther, StorePosition)
};
