#pragma once

#include "engine/scene/scene.h"
#include "foundation/data/records.h"

/// Beside a PartyBus: shows the side rail that the bus wears. No choice of rail is stored, so each run begins with the
/// last one of the bus's list that the player owns.
class SideRails : public engine::Component {
public:
    /// For the rest of the run.
    static void Choose(const CarRecord& bus, const ItemRecord& rail) { (*choices)[bus.Key()] = rail.Key(); }
    /// None while the player owns none.
    static std::shared_ptr<ItemRecord> WornBy(const CarRecord& bus);

    /// The message comes to the whole object, as the PartyBus observes it.
    void FreashPartyBusSurface();

private:
    void OnCreate() override { FreashPartyBusSurface(); }

    /// The rail's key by the bus's.
    static inline engine::PerRun<std::map<std::string, std::string>> choices;

    DESCRIBE(SideRails, Component, FreashPartyBusSurface)
};
