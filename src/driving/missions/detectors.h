#pragma once

#include "driving/missions/records/easy_prefab_ex_data.h"

// Each detector judges one of a level's three tasks. Times are in seconds, and count from the start of the level.

class InGameMission;

/// Reports a task, and switches its own object off so that it reports once.
class TaskDetector : public EasyPrefabExData {
public:
    int missionId = 2;

protected:
    static const InGameMission& Record();
    void CompleteIf(bool isDone);
    void FailIf(bool hasFailed);
    /// Starts `dataList` afresh with these fields.
    void WriteParameters(std::initializer_list<std::string_view> names);

    DESCRIBE(TaskDetector, EasyPrefabExData, missionId)
};

/// Done after driving so far.
class CarDistanceDetect : public TaskDetector {
public:
    float distance = 100; // metres

    void GetExData() override { WriteParameters({"distance", "missionId"}); }

private:
    void OnFrame() override;

    DESCRIBE(CarDistanceDetect, TaskDetector, distance)
};

/// Failed by so many hits inside no-hit zones.
class CarHitDetect : public TaskDetector {
public:
    bool onlyNpc = false;
    int maxTime = 1;

    void GetExData() override { WriteParameters({"onlyNpc", "missionId", "maxTime"}); }

private:
    void OnFrame() override;

    DESCRIBE(CarHitDetect, TaskDetector, onlyNpc, maxTime)
};

/// Done by bringing a certain bus, paint, wheel or full upgrade. It looks once, soon after the start.
class CarNeedDetect : public TaskDetector {
public:
    bool needCar = false;
    std::string CarName;
    bool needPaint = false;
    int paintId = 1;
    bool needWheel = false;
    int wheelId = 1;
    bool needFullLevel = false;

    void GetExData() override {
        WriteParameters(
            {"needCar", "CarName", "needPaint", "paintId", "needWheel", "wheelId", "needFullLevel", "missionId"});
    }

private:
    void OnFirstFrame() override;
    void Check();

    DESCRIBE(CarNeedDetect, TaskDetector, needCar, CarName, needPaint, paintId, needWheel, wheelId, needFullLevel)
};

/// Done by using one of the chosen steering layouts for long enough.
class CtrlDetect : public TaskDetector {
public:
    float keepTime = 5;
    bool arrowCtrl = false;
    bool wheelCtrl = true;
    bool gravityCtrl = false;

    void GetExData() override { WriteParameters({"keepTime", "missionId", "arrowCtrl", "wheelCtrl", "gravityCtrl"}); }

private:
    void OnFrame() override;

    DESCRIBE(CtrlDetect, TaskDetector, keepTime, arrowCtrl, wheelCtrl, gravityCtrl)
};

/// Done by keeping something up for more than `keepTime` in all.
class KeepTimeDetector : public TaskDetector {
public:
    float keepTime = 5;

    void GetExData() override { WriteParameters({"keepTime", "missionId"}); }

private:
    void OnFrame() override { CompleteIf(TimeKept() > keepTime); }
    virtual float TimeKept() const = 0;

    DESCRIBE(KeepTimeDetector, TaskDetector, keepTime)
};

/// The hazard lights.
class DoubleFlashDetect : public KeepTimeDetector {
public:
    DoubleFlashDetect() { keepTime = 1; }

private:
    float TimeKept() const override;

    DESCRIBE(DoubleFlashDetect, KeepTimeDetector)
};

/// The cab view.
class FirstCameraDetect : public KeepTimeDetector {
    float TimeKept() const override;

    DESCRIBE(FirstCameraDetect, KeepTimeDetector)
};

/// Top speed.
class KeepMaxSpeedDetect : public KeepTimeDetector {
    float TimeKept() const override;

    DESCRIBE(KeepMaxSpeedDetect, KeepTimeDetector)
};

/// The wipers.
class swperDetect : public KeepTimeDetector {
    float TimeKept() const override;

    DESCRIBE(swperDetect, KeepTimeDetector)
};

/// Done by using both indicators, in any order.
class FlashLightDetect : public TaskDetector {
public:
    float leftKeepTime = 1;
    float rightKeepTime = 1;

    void GetExData() override { WriteParameters({"leftKeepTime", "rightKeepTime", "missionId"}); }

private:
    void OnFrame() override;

    DESCRIBE(FlashLightDetect, TaskDetector, leftKeepTime, rightKeepTime)
};

/// Failed when less than `maxTime` remains on the clock.
class InGameTimeDetect : public TaskDetector {
public:
    int maxTime = 1;

    void GetExData() override { WriteParameters({"missionId", "maxTime"}); }

private:
    void OnFrame() override;

    DESCRIBE(InGameTimeDetect, TaskDetector, maxTime)
};

/// Failed by dawdling. `keepTime` is an allowance that is used up and never refilled.
class LowSpeedDetect : public TaskDetector {
public:
    float lowSpeed = 5; // km/h
    float keepTime = 10;

    void GetExData() override { WriteParameters({"missionId", "lowSpeed", "keepTime"}); }

private:
    void OnFrame() override;

    DESCRIBE(LowSpeedDetect, TaskDetector, lowSpeed, keepTime)
};

/// Failed by leaving the middle of a bay so many times before having parked.
class ParkFaildetect : public TaskDetector {
public:
    int maxTime = 1;

    void GetExData() override { WriteParameters({"missionId", "maxTime"}); }

private:
    void OnFrame() override;

    DESCRIBE(ParkFaildetect, TaskDetector, maxTime)
};
