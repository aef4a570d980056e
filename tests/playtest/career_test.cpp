#include "driving/level/car_park_game_rule.h"
#include "driving/level/hud/car_park_ui_ctrl.h"
#include "driving/level/hud/mission_info_ui.h"
#include "driving/level/in_game_mission.h"
#include "driving/missions/detectors.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/playthrough.h"
#include "support/folders.h"

#include <gmock/gmock.h>
#include <set>

using namespace engine;

namespace {

constexpr int lastRecordedLevel = 20;

/// A driver who reads the level's three tasks and does what they ask, with the autopilot at the wheel. It goes flat out
/// wherever the road and the traffic allow, which is how a task of top speed is met.
class Career : public testing::TestWithParam<int> {
public:
    /// Every drive must be won. Gives the numbers of the tasks that it met.
    std::set<int> DriveOnce(uint64_t seed) {
        Begin(seed);
        WorkTheCab();
        EXPECT_EQ(autopilot::Drive(*play, 900, autopilot::SideTrips::Take), "won") << "with seed " << seed;

        const std::set<int> met = TasksMet();
        play->Finish();
        return met;
    }

private:
    void Begin(uint64_t seed) {
        play.emplace(playtest::Options{.extraContent = {content.path}, .seed = seed, .strict = true});
        play->Open();
        ChooseLevel();
        PrepareInTheGarage();
        toasts.clear();
        play->Watch([this] { ReadTheToast(); });
        play->Start("ingame");
        play->Pass(0.1);
    }

    /// The levels beyond the career have no record, so they borrow the place of its last.
    void ChooseLevel() {
        StoredSettings::SetInt("UserData_nowlevel", std::min(GetParam(), lastRecordedLevel));
        if (GetParam() > lastRecordedLevel)
            content.Write("templates/Level/Level20.yaml", fmt::format("from: Level/Level{}", GetParam()));
    }

    template <class Detector>
    static const Detector* Task() {
        const SceneObject* script = Specimen(Resources::Load<Template>(fmt::format("Level/Level{}", GetParam())));
        for (const SceneObject* task : script->FindChild("Tasks")->Children())
            if (const Detector* detector = task->Get<Detector>())
                return detector;
        return nullptr;
    }

    static void PrepareInTheGarage() {
        if (const auto* layout = Task<CtrlDetect>())
            StoredSettings::SetInt("CtrlType", layout->gravityCtrl ? 2 : 1);
        if (const auto* bus = Task<CarNeedDetect>()) {
            StoredSettings::SetText("car1_nowpaint", fmt::format("car1_Paint{}", bus->paintId));
            StoredSettings::SetInt("car1_nowLevel", bus->needFullLevel ? 5 : 0);
        }
    }

    /// Through the keys of the cab's controls, as a player with a keyboard does.
    void WorkTheCab() {
        autopilot::Drive(*play, 4, autopilot::SideTrips::Take);
        for (const char* control : {"C", "W", "Q", "E", "Z", "Z"}) {
            play->TapKey(control);
            autopilot::Drive(*play, 1.5, autopilot::SideTrips::Take);
        }
    }

    /// Notes each toast as it slides in.
    void ReadTheToast() {
        const MissionInfoUI* bar = CarParkGameRule::single && Rule().uiCtrl ? Toasts() : nullptr;
        if (!bar || bar->isCanUse)
            return;
        const MissionInfoData shown{bar->SuccessImage->IsEnabled(), bar->infoText->Text()};
        if (toasts.empty() || toasts.back().isSuccess != shown.isSuccess || toasts.back().info != shown.info)
            toasts.push_back(shown);
    }

    /// The tasks that can only be failed are met by silence; the others by their toasts, shown or still to come.
    std::set<int> TasksMet() const {
        std::set<int> met;
        const std::initializer_list<const TaskDetector*> failing = {Task<CarHitDetect>(), Task<InGameTimeDetect>(),
                                                                    Task<LowSpeedDetect>(), Task<ParkFaildetect>()};
        for (const TaskDetector* detector : failing)
            if (detector)
                met.insert(detector->missionId);

        std::vector<MissionInfoData> all = toasts;
        std::ranges::copy(Toasts()->infoList, std::back_inserter(all));
        for (const MissionInfoData& toast : all) {
            const int task = toast.info.at(std::string_view("TASK").size()) - '0';
            if (toast.isSuccess)
                met.insert(task);
            else
                met.erase(task);
        }
        return met;
    }

    static CarParkGameRule& Rule() { return *CarParkGameRule::single; }
    static MissionInfoUI* Toasts() { return Rule().uiCtrl->missionInfoUI.Get(); }

    TemporaryFolder content;
    std::optional<playtest::Playthrough> play;
    std::vector<MissionInfoData> toasts;
};

} // namespace

TEST_P(Career, TheLevelCanBeWonInTrafficWithAllThreeTasksMet) {
    // Traffic gives way to nobody, so a careful driver too may need another try for a clean run.
    constexpr uint64_t tries = 3;
    std::set<int> met;
    for (uint64_t seed = 1; seed <= tries && met.size() < 3; ++seed)
        met = DriveOnce(seed);

    EXPECT_THAT(met, testing::ElementsAre(1, 2, 3));
}

INSTANTIATE_TEST_SUITE_P(Levels, Career, testing::Range(1, 24), testing::PrintToStringParamName());
