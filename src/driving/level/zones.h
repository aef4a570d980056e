#pragma once

#include "engine/scene/scene.h"

// The trigger zones of a level. Zones of one kind must not overlap, since leaving either counts as leaving both.

/// Wins the level when the bus reaches it.
class EndTriger : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;

    DESCRIBE(EndTriger, Component)
};

/// Water or a drop: touching it is an accident.
class DeadZone : public engine::Component {
public:
    /// For the author's eye only.
    engine::Color color;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override { OnTriggerEnter(other); }

    DESCRIBE(DeadZone, Component, color)
};

/// A zone that changes something while the bus is in it.
class BusZone : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerLeave(engine::Collider& other) override;
    virtual void SetBusInside(bool inside) = 0;

    DESCRIBE(BusZone, Component)
};

/// Hits count against the tasks here.
class CanNotHitTrigger : public BusZone {
    void SetBusInside(bool inside) override;

    DESCRIBE(CanNotHitTrigger, BusZone)
};

/// The guidance arrow points at side targets here.
class OtherMissionTrigger : public BusZone {
    void SetBusInside(bool inside) override;

    DESCRIBE(OtherMissionTrigger, BusZone)
};

/// The rear view looks along the side of the bus here, which helps to park.
class UseCarBackCameraTrigger : public BusZone {
    void SetBusInside(bool inside) override;
    void OnDisable() override;

    DESCRIBE(UseCarBackCameraTrigger, BusZone)
};

/// Counts the objects named "good" that lie in it.
class GoodTriger : public engine::Component {
public:
    int totleGoods = 0;
    /// Set loose at the start.
    std::vector<engine::Ref<engine::Transform>> goods;

private:
    void OnFirstFrame() override;
    void OnTriggerEnter(engine::Collider& other) override { Count(other, 1); }
    void OnTriggerLeave(engine::Collider& other) override { Count(other, -1); }
    void Count(const engine::Collider& other, int change);

    DESCRIBE(GoodTriger, Component, totleGoods, goods)
};

/// Posts "OutSide" when the bus enters.
class OutSideTriger : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;

    DESCRIBE(OutSideTriger, Component)
};
