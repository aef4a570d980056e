#pragma once

#include "driving/missions/stops/bus_stop_node.h"

/// A stop where passengers leave the bus by its back door and stay on the pavement.
class GetOffBusNode : public BusStopNode {
public:
    /// Lowered at the arrival to the number on board.
    int peopleNumber = 1;
    Walkers getOutList;

    void GetExData() override;
    void MissionStart() override;
    void CreatePeople();
    /// The bus's alighting path and one of the stop's places, which is used up.
    DancePeople::Path GetGetOffPath();

private:
    Routine StopRoutine() const override;
    Walkers& Queue() override { return getOutList; }
    void FormQueue() override;
    void SendOff(DancePeople& walker) override;
    void Count(DancePeople& walker) override;
    bool HaveAllArrived() const override;
    void SayFarewell() override;

    DESCRIBE(GetOffBusNode, BusStopNode, peopleNumber, getOutList, CreatePeople)
};
