/*
 * Recognises store links by the text that stands before an id or name, rebuilds them for the app
 * store or the browser, opens them, and checks whether a linked game can be launched. A table with
 * one row per store drives the parsing and is filled at the first look-up. Opening and the game
 * check ask for the target platform first, then go through that platform's row. Links found
 * installed are remembered, so later checks of the same link skip the system call.
 */
#include "promotion/platform/promot_platform.h"

#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "platform/os/os_services.h"
#include "platform/product.h"
#include "promotion/protocol/promot_debug.h"
#include "promotion/protocol/promot_game_records.h"

#include <algorithm>

namespace PromotSystem {
namespace {

using namespace engine;
using PromotUrlKeys = PromotPlatform::PromotUrlKeys;

/// Empty until the first look-up of the run.
PerRun<std::vector<PromotUrlKeys>> urlKeys;
PerRun<PromotPlatform::InstalledLinks> installedLinks;
PerRun<PromotPlatform::PlatformSource> platformSource;

} // namespace

// The app store name header comes before the browser one here, while the fields are declared the
// other way round. All but the first parameter are strings, so a swapped pair would still compile.
PromotUrlKeys::PromotUrlKeys(PromotPlatformType platformType, std::string appUrlIdHeader,
                             std::string publisherUrlIdHeader, std::string publisherAppStoreUrlNameHeader,
                             std::string publisherBrowerUrlNameHeader, std::string appStoreUrlStart,
                             std::string browerUrlStart)
    : platformType(platformType), appUrlIdHeader(std::move(appUrlIdHeader)),
      publisherUrlIdHeader(std::move(publisherUrlIdHeader)),
      publisherBrowerUrlNameHeader(std::move(publisherBrowerUrlNameHeader)),
      publisherAppStoreUrlNameHeader(std::move(publisherAppStoreUrlNameHeader)),
      appStoreUrlStart(std::move(appStoreUrlStart)), browerUrlStart(std::move(browerUrlStart)) {}

void PromotUrlKeys::CheckPlatformUrlKeys() {
    // The filled table itself is the mark that the work is done. Rows are added only here, so the
    // pointers that GetPromotUrlKeys gives out are not moved by a later growth of the vector.
    if (!urlKeys->empty())
        return;
    const platform::Product& product = platform::Product::Get();
    urlKeys->emplace_back(PromotPlatformType::Android,
                          "details?id=", "dev?id=", "search?q=pub:", "developer?id=", "market://",
                          "https://" + product.androidStoreHost + "/store/apps/");
    // The two empty name headers never match, so a link is never taken for a publisher by name in
    // this row.
    urlKeys->emplace_back(PromotPlatformType::IOS, "app/id", "developer/id", "", "",
                          "itms://" + product.iosStoreHost + "/", "https://" + product.iosStoreHost + "/");
}

const PromotUrlKeys* PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platform) {
    CheckPlatformUrlKeys();
    const auto found = std::ranges::find(*urlKeys, platform, &PromotUrlKeys::platformType);
    return found == urlKeys->end() ? nullptr : &*found;
}

bool PromotUrlKeys::ContainHeaderAndTrim(std::string_view link, std::string& resultId, size_t& position, bool& flag,
                                         std::string_view header) {
    position = header.empty() ? std::string::npos : ToUpper(link).rfind(ToUpper(header));
    if (position == std::string::npos)
        return false;
    // Set only on success and never cleared, so the caller has to start it at false.
    flag = true;
    resultId = link.substr(position + header.size());
    return true;
}

bool PromotUrlKeys::GetTargetId(std::string_view link, bool& isApp, bool& isPublisherName, bool& isPublisherId,
                                std::string& resultId) const {
    isApp = isPublisherName = isPublisherId = false;
    resultId.clear();
    if (link.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return false;
    }

    // A header at the very end of a link names nothing, so the next is tried, and only the header that gave the id
    // says what the link leads to.
    const std::pair<const std::string*, bool*> headers[] = {{&appUrlIdHeader, &isApp},
                                                            {&publisherBrowerUrlNameHeader, &isPublisherName},
                                                            {&publisherAppStoreUrlNameHeader, &isPublisherName},
                                                            {&publisherUrlIdHeader, &isPublisherId}};
    // Tried in order, and the first header followed by some text wins. The local flag keeps a
    // header with nothing after it from marking the caller's result.
    for (const auto& [header, flag] : headers) {
        size_t position = 0;
        bool found = false;
        if (ContainHeaderAndTrim(link, resultId, position, found, *header) && !resultId.empty()) {
            *flag = true;
            return true;
        }
    }

    PromotDebug::PrintMessage(fmt::format("Unknown Type Url:  {} --> with : {}", PromotDebug::Quote(link), ToString()));
    // Also replaces the empty text that a header at the end of the link may have left behind.
    resultId = link;
    return false;
}

std::string PromotUrlKeys::GetTargetId(std::string_view link) const {
    bool isApp = false, isPublisherName = false, isPublisherId = false;
    std::string resultId;
    GetTargetId(link, isApp, isPublisherName, isPublisherId, resultId);
    return resultId;
}

std::string PromotUrlKeys::CheckTargetUrl(std::string_view link, bool requireBrowerUrl) const {
    bool isApp = false, isPublisherName = false, isPublisherId = false;
    std::string id;
    if (!GetTargetId(link, isApp, isPublisherName, isPublisherId, id))
        return std::string(link);

    const std::string& start = requireBrowerUrl ? browerUrlStart : appStoreUrlStart;
    if (isApp)
        return start + appUrlIdHeader + id;
    if (isPublisherName)
        return start + (requireBrowerUrl ? publisherBrowerUrlNameHeader : publisherAppStoreUrlNameHeader) + id;

    // The Android store knows a publisher by id only on the web.
    return (platformType == PromotPlatformType::Android ? browerUrlStart : start) + publisherUrlIdHeader + id;
}

std::string PromotUrlKeys::ToString() const {
    return fmt::format("[{}, {}, {}, {}, {}]", ToText(platformType), appUrlIdHeader, publisherUrlIdHeader,
                       publisherAppStoreUrlNameHeader, appStoreUrlStart);
}

std::string PromotPlatform::CheckTargetUrl(std::string_view link, PromotPlatformType platform, bool requireBrowerUrl) {
    if (const PromotUrlKeys* store = PromotUrlKeys::GetPromotUrlKeys(platform))
        return store->CheckTargetUrl(link, requireBrowerUrl);

    PromotDebug::PrintMessage(fmt::format("Didn't find {} url keys configure", ToText(platform)));
    // Without a row the link passes through unchanged, whereas GetTargetId gives an empty text in
    // that case.
    return std::string(link);
}

bool PromotPlatform::OpenMarketPage(std::string_view link) {
    return !OpenMarketPage(link, GetTargetPromotPlatform()).empty();
}

std::string PromotPlatform::OpenMarketPage(std::string_view link, PromotPlatformType platform) {
    const std::string address = CheckTargetUrl(link, platform);
    // An empty link comes back empty from the conversion, so the system is not asked to open it.
    if (address.empty())
        return "";
    PromotDebug::Log("OpenMarketPage: " + PromotDebug::Quote(address));
    return platform::Os().OpenAddress(address) ? address : "";
}

void PromotPlatform::SetPlatformSource(PlatformSource source) {
    *platformSource = std::move(source);
}

PromotPlatformType PromotPlatform::GetTargetPromotPlatform() {
    // There may be no source yet, or the source may find no manager; both leave the pointer null
    // and the device's platform is returned without being stored.
    PromotPlatformType* preset = *platformSource ? (*platformSource)() : nullptr;
    if (preset && *preset != PromotPlatformType::Unknown)
        return *preset;

    constexpr PromotPlatformType device = PromotPlatformType::Android;
    // The pointer leads to the manager's own field, so this write makes the next call return early
    // with the same platform.
    if (preset)
        *preset = device;
    return device;
}

std::string PromotPlatform::GetTargetId(std::string_view link, PromotPlatformType platform) {
    const PromotUrlKeys* store = PromotUrlKeys::GetPromotUrlKeys(platform);
    return store ? store->GetTargetId(link) : "";
}

// Looks in the remembered links first, then asks the system whether the package has a launch
// entry. Only a positive answer is stored.
bool PromotPlatform::IsInstalled(PromotPlatformType platform, std::string_view link, float /*simulateInstallPercent*/) {
    // The comparison is on the exact link text, so two spellings of a link to one game are each
    // checked and stored separately.
    if (const auto found = installedLinks->find(platform);
        found != installedLinks->end() && std::ranges::find(found->second, link) != found->second.end())
        return true;

    if (platform != PromotPlatformType::Android) {
        PromotDebug::LogError(fmt::format("didn't integrate IsInstalled method of Platform:({})", ToText(platform)));
        return false;
    }
    // A link that no header matches comes back whole, so a bare package name such as "com.a.b" is
    // looked up as it stands.
    const std::string package = GetTargetId(link, PromotPlatformType::Android);
    if (package.empty()) {
        PromotDebug::LogError("Empty Bundle");
        return false;
    }
    try {
        if (!platform::Os().HasLaunchEntry(package))
            return false;
    } catch (const std::exception& failure) {
        // A failed query counts as not installed and is not remembered, so the next check asks
        // again.
        PromotDebug::Log(failure.what());
        return false;
    }

    PromotDebug::PrintMessage(PromotDebug::Quote(package) + " has Installed");
    (*installedLinks)[platform].emplace_back(link);
    return true;
}

bool PromotPlatform::IsInstalled(const PromotResponseGameInfo& game) {
    return IsInstalled(GetTargetPromotPlatform(), game.url.value_or(""));
}

// Refers to the live cache, so links found installed later show up through the same reference.
const PromotPlatform::InstalledLinks& PromotPlatform::cacheInstalledInfos() {
    return *installedLinks;
}

} // namespace PromotSystem
