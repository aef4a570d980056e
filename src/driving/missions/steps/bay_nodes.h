#pragma once

#include "driving/missions/parking/park_area.h"
#include "driving/missions/steps/target_node.h"

/// A step that is done when the bus has parked in its bay.
class BayNode : public TargetNode {
private:
    void OnFrame() override;
    engine::SceneObject& Marker() const override { return Bay().Object(); }

    virtual ParkArea& Bay() const = 0;
    virtual void OnParked() { MissionComplete(); }

    DESCRIBE(BayNode, TargetNode)
};

/// Asks for a parking. Its flags give the bay's bar a theme; the last one that is set wins.
class ParkCarNode : public BayNode {
public:
    engine::Ref<ParkArea> parckAre;
    std::string parkInfoBar;
    bool eat = false;
    bool package = false;
    bool gas = false;
    bool rest = false;
    bool police = false;
    bool hosiptal = false;
    float keepTime = 1; // seconds

    void GetExData() override;
    void MissionInit() override;
    void MissionComplete() override;

private:
    ParkArea& Bay() const override { return *parckAre; }

    DESCRIBE(ParkCarNode, BayNode, parckAre, parkInfoBar, eat, package, gas, rest, police, hosiptal, keepTime)
};

/// Hitches the trailer that waits at its bay.
class GetBodyNode : public BayNode {
public:
    engine::Ref<ParkArea> parkAre;
    /// At once, without a parking.
    bool autoConnect = false;

    void GetExData() override;
    void MissionStart() override;
    void MissionComplete() override;

private:
    ParkArea& Bay() const override { return *parkAre; }

    DESCRIBE(GetBodyNode, BayNode, parkAre, autoConnect)
};

/// Leaves the trailer in its bay.
class UnlockBodyNode : public BayNode {
public:
    engine::Ref<ParkArea> parckAre;

    void GetExData() override;
    void MissionComplete() override;

private:
    ParkArea& Bay() const override { return *parckAre; }
    void OnParked() override;

    DESCRIBE(UnlockBodyNode, BayNode, parckAre)
};
