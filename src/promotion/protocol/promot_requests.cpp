/*
 * Turns typed arguments into the text fields of the request bodies. Enum values and the page
 * number become decimal strings, and string arguments are moved into place. The game bodies build
 * on each other: each constructor passes bundle and platform down to PromotRequestBodyGameKey and
 * adds its own field.
 */
#include "promotion/protocol/promot_requests.h"

#include "promotion/protocol/json_custom.h"

namespace PromotSystem {
namespace {

// Sends the enumerator's numeric value, so renumbering PromotPlatformType changes what the server
// receives.
std::string NumberOf(PromotPlatformType platform) {
    return std::to_string(static_cast<int>(platform));
}

} // namespace

// In the initializers, bundle and platform mean the parameters, which hide the fields of the same
// names.
PromotRequestBodyGameKey::PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform)
    : bundle(std::move(bundle)), platform(NumberOf(platform)) {}

PromotRequestBodyResourceType::PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform,
                                                             std::span<const PromotResourceType> kinds)
    : PromotRequestBodyGameKey(std::move(bundle), platform), resource_type(JsonCustom::EnumIntToString(kinds)) {}

void PromotRequestBodyResourceType::SetResourceTypesJson(std::vector<std::string>& list,
                                                         std::span<const PromotResourceType> kinds) {
    list = JsonCustom::EnumIntToString(kinds);
}

// The page is not range-checked: 1 becomes "1" and 0 becomes "0".
PromotRequestBodyResourceTypeAndPage::PromotRequestBodyResourceTypeAndPage(std::string bundle,
                                                                           PromotPlatformType platform, int page,
                                                                           std::span<const PromotResourceType> kinds)
    : PromotRequestBodyResourceType(std::move(bundle), platform, kinds), page(std::to_string(page)) {}

PromotRequestBodyGameIDResourceType::PromotRequestBodyGameIDResourceType(std::string game_id,
                                                                         std::span<const PromotResourceType> kinds)
    : game_id(std::move(game_id)), resource_type(JsonCustom::EnumIntToString(kinds)) {}

// Takes kinds that are already texts, such as a list filled by SetResourceTypesJson, and does not
// check them.
PromotRequestBodyGameIDResourceType::PromotRequestBodyGameIDResourceType(std::string game_id,
                                                                         std::vector<std::string> kinds)
    : game_id(std::move(game_id)), resource_type(std::move(kinds)) {}

PromotRequestBodyExample::PromotRequestBodyExample(std::string bundle, PromotPlatformType platform)
    : id1(std::move(bundle)), id2(NumberOf(platform)) {}

} // namespace PromotSystem
