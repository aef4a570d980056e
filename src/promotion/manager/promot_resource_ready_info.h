#pragma once

#include "promotion/protocol/promot_game_records.h"

#include <memory>
#include <vector>

namespace PromotSystem {

/// The promoted games whose media of one set of kinds are all at hand, for the house items that show those kinds.
struct PromotResourceReadyInfo {
    /// In ascending order.
    std::vector<PromotResourceType> resourceTypes;
    std::vector<std::shared_ptr<PromotResponseGameInfoAndResource>> resourceReadyGames;
};

} // namespace PromotSystem
