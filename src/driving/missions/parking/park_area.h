#pragma once

#include "engine/scene/scene.h"

namespace engine {
class UiImage;
}

/// The middle of a bay or one of its sides. It counts the bus's detection box in and out.
class ParkTriger : public engine::Component {
public:
    int hitCount = 0;
    /// The box that entered last, until one leaves.
    engine::Ref<engine::Transform> target;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;

    DESCRIBE(ParkTriger, Component, hitCount, target)
};

/// The bar that fills while the bus stands in a bay.
class ParkInfo : public engine::Component {
public:
    engine::Ref<engine::UiImage> bar;

    void SetBar(float fraction);

    DESCRIBE(ParkInfo, Component, bar, SetBar)
};

/// Judges a parking: the bus is over the middle of the bay, clear of its sides, and has stayed so for long enough.
/// It then sends its own object "ParkOK" with the bus's detection box. A bay serves one parking.
class ParkArea : public engine::Component {
public:
    std::vector<engine::Ref<ParkTriger>> Sides;
    engine::Ref<ParkTriger> center;
    float angle = 0;        // degrees between the bus and the bay
    float time = 0;         // seconds counted so far
    float completeTime = 2; // seconds needed
    float progress = 0;
    bool succeed = false;
    engine::Asset<engine::Template> parkinfo;
    std::string ParkCompleteSendMessge = "ParkComplete";
    /// The bus must face the way the bay does.
    bool needDir = false;
    engine::Ref<ParkInfo> bar;

private:
    void OnFrame() override;

    bool TouchesASide() const;
    bool FacesTheRightWay();
    void CountTime();
    void Succeed();
    void RemoveBar();

    float targetSpeed = 0; // metres a second

    DESCRIBE(ParkArea, Component, Sides, center, angle, time, completeTime, progress, succeed, parkinfo,
             ParkCompleteSendMessge, needDir, bar, targetSpeed)
};
