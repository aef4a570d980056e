/*
 * A rail chosen in this run comes first; otherwise the list is searched from its end for an
 * unlocked one. The result is turned into its index in borad_list, and the board at that index is
 * shown, so the PartyBus must hold its borads in the same order.
 */
#include "driving/vehicle/side_rails.h"

#include "driving/vehicle/party_bus.h"
#include "foundation/data/game_data_extensions.h"

#include <ranges>

using namespace engine;

std::shared_ptr<ItemRecord> SideRails::WornBy(const CarRecord& bus) {
    const RecordList<ItemRecord>& rails = bus.borad_list;
    if (const auto choice = choices->find(bus.Key()); choice != choices->end())
        return GameDataExtensions::TryGetCustom(rails, choice->second);

    for (const auto& rail : rails | std::views::reverse)
        if (rail->isunlcok)
            return rail;
    return nullptr;
}

void SideRails::FreashPartyBusSurface() {
    const Ref party = Get<PartyBus>();
    const auto bus = GameDataExtensions::Fetch<CarRecord>(party->CarName);
    const int worn = GameDataExtensions::GetElementIndex(bus->borad_list.Get(), WornBy(*bus));
    // Every board is set, so the one worn before is hidden as well.
    for (int index = 0; index < std::ssize(party->borads); ++index)
        party->borads[index]->SetActive(index == worn);
}
