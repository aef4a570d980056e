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
using Kind = PromotUrlKeys::Target::Kind;

PerRun<std::vector<PromotUrlKeys>> urlKeys([](std::vector<PromotUrlKeys>& stores) {
    const platform::Product& product = platform::Product::Get();
    stores = {{.platformType = PromotPlatformType::Android,
               .appUrlIdHeader = "details?id=",
               .publisherUrlIdHeader = "dev?id=",
               .publisherBrowerUrlNameHeader = "developer?id=",
               .publisherAppStoreUrlNameHeader = "search?q=pub:",
               .appStoreUrlStart = "market://",
               .browerUrlStart = "https://" + product.androidStoreHost + "/store/apps/"},
              {.platformType = PromotPlatformType::IOS,
               .appUrlIdHeader = "app/id",
               .publisherUrlIdHeader = "developer/id",
               .appStoreUrlStart = "itms://" + product.iosStoreHost + "/",
               .browerUrlStart = "https://" + product.iosStoreHost + "/"}};
});

PerRun<PromotPlatform::InstalledLinks> installedLinks;
PerRun<PromotPlatform::PlatformSource> platformSource;

/// What follows the last occurrence of the header, in any letter case.
std::string_view TextAfter(std::string_view link, std::string_view header) {
    const size_t place = header.empty() ? std::string::npos : ToUpper(link).rfind(ToUpper(header));
    return place == std::string::npos ? "" : link.substr(place + header.size());
}

} // namespace

const PromotUrlKeys* PromotUrlKeys::GetPromotUrlKeys(PromotPlatformType platform) {
    const auto found = std::ranges::find(*urlKeys, platform, &PromotUrlKeys::platformType);
    return found == urlKeys->end() ? nullptr : &*found;
}

std::optional<PromotUrlKeys::Target> PromotUrlKeys::GetTargetId(std::string_view link) const {
    if (link.empty()) {
        PromotDebug::LogError("Empty appOrPublisherUrl");
        return std::nullopt;
    }

    const std::pair<std::string_view, Kind> headers[] = {{appUrlIdHeader, Kind::App},
                                                         {publisherBrowerUrlNameHeader, Kind::PublisherName},
                                                         {publisherAppStoreUrlNameHeader, Kind::PublisherName},
                                                         {publisherUrlIdHeader, Kind::PublisherId}};
    for (const auto& [header, kind] : headers)
        if (const std::string_view id = TextAfter(link, header); !id.empty())
            return Target{kind, std::string(id)};

    PromotDebug::PrintMessage(fmt::format("Unknown Type Url:  {} --> with : {}", PromotDebug::Quote(link), ToString()));
    return std::nullopt;
}

std::string PromotUrlKeys::GetTargetIdText(std::string_view link) const {
    const std::optional<Target> target = GetTargetId(link);
    return target ? target->id : std::string(link);
}

std::string PromotUrlKeys::CheckTargetUrl(std::string_view link, bool requireBrowerUrl) const {
    const std::optional<Target> target = GetTargetId(link);
    if (!target)
        return std::string(link);

    const std::string& start = requireBrowerUrl ? browerUrlStart : appStoreUrlStart;
    if (target->kind == Kind::App)
        return start + appUrlIdHeader + target->id;
    if (target->kind == Kind::PublisherName)
        return start + (requireBrowerUrl ? publisherBrowerUrlNameHeader : publisherAppStoreUrlNameHeader) + target->id;

    // The Android store knows a publisher by id only on the web.
    return (platformType == PromotPlatformType::Android ? browerUrlStart : start) + publisherUrlIdHeader + target->id;
}

std::string PromotUrlKeys::ToString() const {
    return fmt::format("[{}, {}, {}, {}, {}]", ToText(platformType), appUrlIdHeader, publisherUrlIdHeader,
                       publisherAppStoreUrlNameHeader, appStoreUrlStart);
}

std::string PromotPlatform::CheckTargetUrl(std::string_view link, PromotPlatformType platform, bool requireBrowerUrl) {
    if (const PromotUrlKeys* store = PromotUrlKeys::GetPromotUrlKeys(platform))
        return store->CheckTargetUrl(link, requireBrowerUrl);

    PromotDebug::PrintMessage(fmt::format("Didn't find {} url keys configure", ToText(platform)));
    return std::string(link);
}

bool PromotPlatform::OpenMarketPage(std::string_view link) {
    return !OpenMarketPage(link, GetTargetPromotPlatform()).empty();
}

std::string PromotPlatform::OpenMarketPage(std::string_view link, PromotPlatformType platform) {
    const std::string address = CheckTargetUrl(link, platform);
    if (address.empty())
        return "";
    PromotDebug::Log("OpenMarketPage: " + PromotDebug::Quote(address));
    return platform::Os().OpenAddress(address) ? address : "";
}

void PromotPlatform::SetPlatformSource(PlatformSource source) {
    *platformSource = std::move(source);
}

PromotPlatformType PromotPlatform::GetTargetPromotPlatform() {
    PromotPlatformType* preset = *platformSource ? (*platformSource)() : nullptr;
    if (preset && *preset != PromotPlatformType::Unknown)
        return *preset;

    constexpr PromotPlatformType device = PromotPlatformType::Android;
    if (preset)
        *preset = device;
    return device;
}

std::string PromotPlatform::GetTargetId(std::string_view link, PromotPlatformType platform) {
    const PromotUrlKeys* store = PromotUrlKeys::GetPromotUrlKeys(platform);
    return store ? store->GetTargetIdText(link) : "";
}

bool PromotPlatform::IsInstalled(PromotPlatformType platform, std::string_view link, float /*simulateInstallPercent*/) {
    if (const auto found = installedLinks->find(platform);
        found != installedLinks->end() && std::ranges::find(found->second, link) != found->second.end())
        return true;

    if (platform != PromotPlatformType::Android) {
        PromotDebug::LogError(fmt::format("didn't integrate IsInstalled method of Platform:({})", ToText(platform)));
        return false;
    }
    const std::string package = GetTargetId(link, PromotPlatformType::Android);
    if (package.empty()) {
        PromotDebug::LogError("Empty Bundle");
        return false;
    }
    try {
        if (!platform::Os().HasLaunchEntry(package))
            return false;
    } catch (const std::exception& failure) {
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

const PromotPlatform::InstalledLinks& PromotPlatform::cacheInstalledInfos() {
    return *installedLinks;
}

} // namespace PromotSystem
