#pragma once

#include "promotion/items/promot_item.h"
#include <memory>

namespace PromotSystem {

struct PromotResourceReadyInfo;

/// The house interstitial: a window with a game's wide picture.
class PromotInterstital : public PromotItem {
public:
    bool IsPromotInfoReady() override;

protected:
    Game GetPromotInfo(const Game& cullItem) override;

    DESCRIBE(PromotInterstital, PromotItem)
};

/// The full-screen house interstitial: a game's tall picture edge to edge, and its video over it.
class PromotFullScreenInterstital : public PromotItem {
public:
    bool IsPromotInfoReady() override;

protected:
    Game GetPromotInfo(const Game& cullItem) override;

    DESCRIBE(PromotFullScreenInterstital, PromotItem)
};

/// A game's short video.
class PromotVideo : public PromotItem {
public:
    bool IsPromotInfoReady() override;

protected:
    Game GetPromotInfo(const Game& cullItem) override;

    DESCRIBE(PromotVideo, PromotItem)
};

/// An item that shows games having media of the kinds it names.
class PromotItem_UnSpecialItem : public PromotItem {
public:
    std::vector<PromotResourceType> resourceTypes;

    bool IsPromotInfoReady() override;

protected:
    Game GetPromotInfo(const Game& cullItem) override;

private:
    /// The manager's group of ready games for these kinds, found or made on first use.
    std::shared_ptr<PromotResourceReadyInfo> targetGroup;

    DESCRIBE(PromotItem_UnSpecialItem, PromotItem, resourceTypes)
};

} // namespace PromotSystem
