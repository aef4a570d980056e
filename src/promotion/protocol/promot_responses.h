#pragma once

#include "promotion/protocol/promot_game_records.h"

// The promotion server's answers. Each is made safe to use by ExplainValues once it has been read.
namespace PromotSystem {

/// What every answer holds: "0000" in `code` means success.
struct PromotResponseBodyBaseMessage {
    Nullable<std::string> code;
    Nullable<std::string> msg;

    virtual ~PromotResponseBodyBaseMessage() = default;

    /// "{code,msg}".
    virtual std::string ToString() const;
    /// Repairs what the server left out; nothing here.
    virtual void CheckAndFixNullError() {}
    virtual void ExplainValues();

    std::string ResponeState() const;
    bool ExplainedValueFlag() const { return explained; }

    DESCRIBE_RECORD(PromotResponseBodyBaseMessage, code, msg)

private:
    bool explained = false;
};

/// The server's switches for this game: whether it promotes, which advertising it allows, and where.
struct PromotResponseBodyPromotFlag : PromotResponseBodyBaseMessage {
    bool enable_promote_other = false;
    // Each read as a flag.
    Nullable<std::string> enable_cash_ad_banner = "";
    Nullable<std::string> enable_cash_ad_interstitial = "";
    Nullable<std::string> enable_cash_ad_rewardedvideo = "";
    Nullable<std::string> enable_offerwall = "";
    Nullable<std::string> enable_moregame_interstitial = "";
    Nullable<std::string> enable_rewardad_interstitial = "";
    /// The numbers of the interstitial places (InterstitialAdPosition) allowed, such as "2,4"; all are when it is
    /// empty.
    Nullable<std::string> enable_interstitial_pos;
    Nullable<std::string> account_id;
    /// This game's, on the server.
    Nullable<std::string> game_id;
    /// The store pages of the house and of this game.
    Nullable<std::string> account_url;
    Nullable<std::string> game_url;

    /// Before the answer has been explained, every position is allowed.
    bool CheckAllowInterstitialAd(InterstitialAdPosition position) const;
    void CheckAndFixNullError() override;

    DESCRIBE_RECORD(PromotResponseBodyPromotFlag, code, msg, enable_promote_other, enable_cash_ad_banner,
                    enable_cash_ad_interstitial, enable_cash_ad_rewardedvideo, enable_offerwall,
                    enable_moregame_interstitial, enable_rewardad_interstitial, enable_interstitial_pos, account_id,
                    game_id, account_url, game_url)

private:
    std::vector<int> enable_interstitial_posList;
};

/// The games that the house promotes now.
struct PromotResponseBodyOnPromotGames : PromotResponseBodyBaseMessage {
    using Games = Nullable<std::vector<PromotResponseGameInfoAndResource>>;

    /// When there are any, they are shown alone.
    Games special_games = std::vector<PromotResponseGameInfoAndResource>();
    Games inner_games = std::vector<PromotResponseGameInfoAndResource>();
    Games ext_games = std::vector<PromotResponseGameInfoAndResource>();

    /// Fills the list with the games to show, and gives their count.
    int SetPromotGameList(std::vector<PromotResponseGameInfoAndResource>& list) const;
    bool CheckIfInSpecialGameList(std::string_view game_id) const;
    void CheckAndFixNullError() override;

    DESCRIBE_RECORD(PromotResponseBodyOnPromotGames, code, msg, special_games, inner_games, ext_games)
};

/// A page of the house's other games.
struct PromotResponseBodyUnPromotGames : PromotResponseBodyBaseMessage {
    Nullable<std::vector<PromotResponseGameInfoAndResource>> games = std::vector<PromotResponseGameInfoAndResource>();

    void CheckAndFixNullError() override;

    DESCRIBE_RECORD(PromotResponseBodyUnPromotGames, code, msg, games)
};

/// The media of the games asked for.
struct PromotResponseBodyPromotResources : PromotResponseBodyBaseMessage {
    Nullable<std::vector<PromotResponseGameIDResource>> results = std::vector<PromotResponseGameIDResource>();

    void CheckAndFixNullError() override;

    DESCRIBE_RECORD(PromotResponseBodyPromotResources, code, msg, results)
};

struct PromotResponseBodyGameBroadcasts : PromotResponseBodyBaseMessage {
    Nullable<std::vector<PromotResponseBroadcastInfo>> result = std::vector<PromotResponseBroadcastInfo>();

    void CheckAndFixNullError() override;

    DESCRIBE_RECORD(PromotResponseBodyGameBroadcasts, code, msg, result)
};

} // namespace PromotSystem
