/*
 * Prepares a received answer for use and answers questions about it. ExplainValues marks the
 * answer as explained and runs the CheckAndFixNullError of its actual type, which fills missing
 * lists and derives the list of allowed interstitial positions. The query methods then read those
 * results.
 */
#include "promotion/protocol/promot_responses.h"

#include "engine/core/text.h"
#include "promotion/protocol/json_custom.h"

#include <algorithm>

namespace PromotSystem {

std::string PromotResponseBodyBaseMessage::ToString() const {
    return ResponeState();
}

// The flag is set before the virtual repair, so it stays true even if an override throws.
void PromotResponseBodyBaseMessage::ExplainValues() {
    explained = true;
    CheckAndFixNullError();
}

// A missing part prints as empty, so an answer with neither gives "{,}".
std::string PromotResponseBodyBaseMessage::ResponeState() const {
    return "{" + code.value_or("") + "," + msg.value_or("") + "}";
}

// Refuses only when the answer is explained and the position list holds numbers but not this one.
// With 2 and 4 listed, position 2 is allowed and 3 is refused; a text that yields no numbers
// allows every position.
bool PromotResponseBodyPromotFlag::CheckAllowInterstitialAd(InterstitialAdPosition position) const {
    const int number = static_cast<int>(position);
    bool allowed = true;
    if (ExplainedValueFlag() && enable_interstitial_pos && !enable_interstitial_pos->empty() &&
        !enable_interstitial_posList.empty())
        allowed = std::ranges::count(enable_interstitial_posList, number) > 0;

    std::vector<std::string> listed;
    for (const int allowedNumber : enable_interstitial_posList)
        listed.push_back(std::to_string(allowedNumber));
    PromotDebug::LogToDoTestInfo(
        fmt::format("CheckAllowInterstitialAd. result:({0}) AdPosition:({1}:{2})", engine::ToText(allowed),
                    engine::ToText(position), number) +
        fmt::format("   ExplainedValueFlag:({0}), enable_interstitial_pos:({1})", engine::ToText(ExplainedValueFlag()),
                    enable_interstitial_pos.value_or("")) +
        fmt::format("\n    enable_interstitial_posList. Count:({0}):({1})", enable_interstitial_posList.size(),
                    "[" + engine::Join(listed, ", ") + "]"));
    return allowed;
}

void PromotResponseBodyPromotFlag::CheckAndFixNullError() {
    // The parsed list is not a described field, so it is filled only here.
    enable_interstitial_posList = JsonCustom::StringForceToListInt(enable_interstitial_pos.value_or(""));
}

// Copies the games and keeps duplicates. Two special games give 2 whatever the other lists hold;
// with none, three inner and four external give 7. The target must not be one of this answer's own
// lists, as it is cleared first.
int PromotResponseBodyOnPromotGames::SetPromotGameList(std::vector<PromotResponseGameInfoAndResource>& list) const {
    list.clear();
    const auto append = [&list](const Games& games) {
        if (games)
            list.insert(list.end(), games->begin(), games->end());
    };
    if (special_games && !special_games->empty()) {
        append(special_games);
    } else {
        append(inner_games);
        append(ext_games);
    }
    return static_cast<int>(list.size());
}

// A game without an id never matches, not even an empty game_id.
bool PromotResponseBodyOnPromotGames::CheckIfInSpecialGameList(std::string_view game_id) const {
    return special_games && std::ranges::any_of(*special_games, [game_id](const auto& game) {
               return game.game_id && *game.game_id == game_id;
           });
}

void PromotResponseBodyOnPromotGames::CheckAndFixNullError() {
    PromotResponseGameInfoAndResource::CheckAndFixNullError(special_games);
    PromotResponseGameInfoAndResource::CheckAndFixNullError(inner_games);
    PromotResponseGameInfoAndResource::CheckAndFixNullError(ext_games);
}

void PromotResponseBodyUnPromotGames::CheckAndFixNullError() {
    PromotResponseGameInfoAndResource::CheckAndFixNullError(games);
}

void PromotResponseBodyPromotResources::CheckAndFixNullError() {
    PromotResponseResourceInfoList::CheckAndFixNullError(results);
}

// A broadcast without a game is valid and stays so; only games that are present get repaired.
void PromotResponseBodyGameBroadcasts::CheckAndFixNullError() {
    PromotResponseGameInfoAndResource::CheckNullList(result);
    for (PromotResponseBroadcastInfo& broadcast : *result)
        if (broadcast.game)
            broadcast.game->CheckAndFixNullError();
}

} // namespace PromotSystem
