#pragma once

#include "driving/missions/mission_node.h"
#include "driving/missions/parking/park_area.h"
#include "driving/world/passengers/dance_people.h"
#include "driving/world/passengers/people_positions.h"

/// What boarding and alighting share: the bus parks in the stop's bay and is held there, with the countdown, while
/// the walkers go through its door one after another.
class BusStopNode : public MissionNode {
public:
    using Walkers = std::vector<engine::Ref<DancePeople>>;

    engine::Ref<ParkArea> parkAre;
    engine::Ref<PeoplePositions> peoplePositions;
    /// Hurries the rest of a long queue along behind a fade.
    bool skip = false;
    bool haveBusStation = true;
    /// The shelter, and a post that is hidden while people walk. Both are optional.
    engine::Ref<engine::SceneObject> busStation;
    engine::Ref<engine::SceneObject> busStationPost;
    bool startDoOnce = true;

    void MissionInit() override;
    void MissionComplete() override;

    /// The arrival, with the bus's detection box.
    void ParkOK(engine::SceneObject& box);
    /// Counts the walker who set off last, and sends the next.
    void NextPeople();
    void Skip();
    void DoTimeScale();
    virtual void _ChangeOver();
    /// Answers the fader's message.
    void ChangeOver() {}

protected:
    /// How the two kinds of stop differ in their figures.
    struct Routine {
        /// Hiding this tween opens the door.
        std::string_view doorTween;
        float firstGap;  // seconds between the first two walkers
        int skipAfter;   // walkers
        float skipSpeed; // metres a second
    };

    static void Show(engine::Ref<engine::SceneObject> object, bool shown);
    /// The walker of a new copy of the template; none, with an error logged, when there can be none.
    DancePeople* MakeWalker(const engine::Asset<engine::Template>& source,
                            const engine::Placement& placement = {}) const;
    void LogLack(std::string_view thing) const;

    engine::Ref<BusRoadInfo> info;
    float nextPeopleTime = 1.5f; // seconds between walkers

private:
    virtual Routine StopRoutine() const = 0;
    virtual Walkers& Queue() = 0;
    /// Settles who walks, now that the bus's door paths are known.
    virtual void FormQueue() = 0;
    virtual void SendOff(DancePeople& walker) = 0;
    virtual void Count(DancePeople& walker) = 0;
    virtual bool HaveAllArrived() const = 0;
    virtual void SayFarewell() {}

    void OnFrame() override;
    void SendNext(float gap);
    void Depart();
    void SetWalkingSpeed(float speed);

    int nowindex = 0;
    bool DoOnce = true;

    DESCRIBE(BusStopNode, MissionNode, parkAre, peoplePositions, skip, haveBusStation, busStation, busStationPost,
             startDoOnce, info, nextPeopleTime, nowindex, DoOnce, ParkOK, NextPeople, Skip, DoTimeScale, _ChangeOver,
             ChangeOver)
};
