#pragma once

#include "engine/scene/scene.h"
#include "promotion/protocol/promot_game_records.h"

#include <cstdint>
#include <functional>

namespace PromotSystem {

class PromotDetailFillItem;
class PromotSystemManagers;

/// Called with the total of the rewards claimed at once.
using OfferWallRewardHandler = std::function<void(int totalReward)>;

/// The offer wall: a window of the house's games, each with a reward that the player gets once the game opened from
/// here is installed. Its statics keep the games clicked and those already paid, in stored settings, and pay the claim.
class PromotOfferWallList : public engine::Component {
public:
    /// A game clicked on the wall, or paid.
    struct OfferWallRecordData {
        std::string gameId;
        /// The game's token when it was clicked.
        int32_t rewardValue = 0;
        /// Its store link, for the installed test.
        std::string gameUrl;

        static OfferWallRecordData GetFromGameInfo(const PromotResponseGameInfo& gameInfo);
        static bool ContainInList(const std::vector<OfferWallRecordData>& list, std::string_view gameId);
        /// Worth something, and installed now.
        bool CheckWaitForClaimReward(PromotSystemManagers& manager) const;
        std::string ToString() const;

        DESCRIBE_RECORD(OfferWallRecordData, gameId, rewardValue, gameUrl)
    };
    using Records = std::vector<OfferWallRecordData>;

    /// What one claim pays.
    struct ClaimResult {
        Records claimed;
        /// The sum as the handlers get it: never more than the largest integer, however large the rewards.
        int totalReward = 0;
        /// The exact sum of the claimed records.
        int64_t sum = 0;
    };

    bool allowEscapeToClose = false;
    /// When false, closing only hides the window.
    bool destroyToClose = true;
    engine::Ref<engine::SceneObject> rootItem;

    static void ShowOfferWall();
    /// Pays every clicked game that is installed now, at once, to every handler.
    static void TryClaimOfferWallReward();
    static bool CheckAllowOfferWallButton();
    static bool CheckNeedClaimReward(bool requireHasAddRewardEvent);
    static bool CheckHasAddRewardEvent(bool logNullError);
    /// The game's token when it is a whole number other than 0; else 0.
    static int GetOfferWallRewardValue(const PromotResponseGameInfo& gameInfo, bool logEmptyError);
    /// A description and a reward.
    static bool CheckAllowOfferWall(const PromotResponseGameInfo& gameInfo);
    /// Records a click on an offer-wall card.
    static void AddOfferWallItem(const PromotDetailFillItem* item);
    /// Takes the present token of clicked games that were recorded with none.
    static void CheckUpdateErrorRewardValue();
    /// Closes the window when it shows and a reward waits.
    static void CheckAutoClose();
    static void SetOfferWallRewardItemFlag(PromotDetailFillItem* item, bool isOfferWallRewardItem);
    static void SetOfferWallRewardItemFlag(const std::vector<engine::Ref<PromotDetailFillItem>>& items,
                                           bool isOfferWallRewardItem);

    /// The handler ends with its owner; an owner has at most one.
    static void AddOnOfferWallReward(engine::Entity& owner, OfferWallRewardHandler handler);
    static void RemoveOnOfferWallReward(const engine::Entity& owner);

    /// Moves each claimable record, in order, from the clicks to the rewards.
    static ClaimResult ClaimRecords(Records& clickHistory, Records& rewardHistory,
                                    const std::function<bool(const OfferWallRecordData&)>& claimable);

    void Close();

    // What the run remembers; the play scripts read these.

    static inline engine::PerRun<bool> initedRecordDatas;
    static inline engine::PerRun<Records> offerWallClickHistory;
    static inline engine::PerRun<Records> offerWallRewardHistory;

private:
    struct Handler {
        engine::Ref<engine::Entity> owner;
        OfferWallRewardHandler call;
    };

    static void CheckInitRecordDatas();
    static void SaveClickHistory();
    static void SaveRewardHistory();
    /// The reward event.
    static inline engine::PerRun<std::vector<Handler>> OnOfferWallReward;

    void Show();
    bool IsShowing() const;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

    static inline engine::StaticRef<PromotOfferWallList> _instance;

    DESCRIBE(PromotOfferWallList, Component, allowEscapeToClose, destroyToClose, rootItem, initedRecordDatas,
             offerWallClickHistory, offerWallRewardHistory, Close, ShowOfferWall, TryClaimOfferWallReward,
             CheckAutoClose)
};

} // namespace PromotSystem
