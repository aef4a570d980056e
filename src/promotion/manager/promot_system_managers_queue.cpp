#include "promotion/manager/promot_system_managers.h"

#include "engine/core/clock.h"
#include "promotion/cache/promot_cache.h"
#include "promotion/protocol/promot_debug.h"

// The media download queue: at most maxResourceLoading downloads at once, the others waiting in order, failed ones
// tried again only after a pause, and the lists fetched again when media addresses have expired.
namespace PromotSystem {
namespace {

using namespace engine;
using Loader = std::shared_ptr<PromotResourceInfoLoader>;
using State = PromotResourceInfoLoaderState;

bool IsFailed(const Loader& loader) {
    return loader->state == State::Failed;
}

} // namespace

Loader PromotSystemManagers::GetResourceLoader(bool forceLoad, const PromotResponseResourceInfo* resourceInfo) {
    return GetResourceLoader(forceLoad, items, resourceInfo);
}

Loader PromotSystemManagers::GetResourceLoader(bool forceLoad, std::vector<PromotResourceInfoLoaderArray>& lists,
                                               const PromotResponseResourceInfo* resourceInfo) {
    if (!resourceInfo)
        return nullptr;

    PromotResourceInfoLoaders& loaders = PromotResourceInfoLoaderArray::GetLoaders(lists, resourceInfo->resource_type);
    if (const int index = PromotResourceInfoLoader::IndexOf(loaders, *resourceInfo); index >= 0) {
        const Loader loader = loaders[index];
        if (Text(loader->resourceInfo->md5) != Text(resourceInfo->md5)) {
            // A running download of the old record must not finish into the new one, nor run beside it.
            StopLoadResourceDatas(loader);
            loader->ResetInfo(*resourceInfo);
        }
        // A failed download is tried again only a while after it failed, however often readiness is asked.
        const bool resting = IsFailed(loader) && Clock::UnscaledTime() - loader->failedAt < failReconnectDelay;
        if (!resting)
            StartLoadResourceDatas(loader, 0);
        return loader;
    }

    if (!forceLoad)
        return nullptr;
    const Loader loader = std::make_shared<PromotResourceInfoLoader>(*resourceInfo);
    loaders.push_back(loader);
    StartLoadResourceDatas(loader, 0);
    return loader;
}

void PromotSystemManagers::StartLoadResourceDatas(const Loader& infoLoader, float delay) {
    if (infoLoader->state == State::Success)
        return;
    if (infoLoader->InRequesting() && PromotResourceInfoLoader::Contains(inRequestingInfoLoaderList, infoLoader.get()))
        return;

    const bool slotFree =
        maxResourceLoading <= 0 || static_cast<int>(inRequestingInfoLoaderList.size()) < maxResourceLoading;
    if (slotFree) {
        PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, infoLoader.get());
        inRequestingInfoLoaderList.push_back(infoLoader);
        infoLoader->task = StartTask(LoadResourceDatas(infoLoader, delay));
    } else {
        infoLoader->state = State::DelayInRequesting;
        PromotResourceInfoLoader::AddWithCheck(waitingInfoLoaderList, infoLoader);
    }
}

void PromotSystemManagers::StartReLoadFailResourceDatas(const Loader& infoLoader) {
    if (IsFailed(infoLoader))
        StartLoadResourceDatas(infoLoader, failReconnectDelay);
}

Task PromotSystemManagers::LoadResourceDatas(Loader infoLoader, float delay) {
    if (delay > 0) {
        // Real seconds: the windows whose cards retry their pictures hold the game still, and a wait on game time
        // would keep its download slot for as long as they show.
        infoLoader->state = State::DelayInRequesting;
        co_await UnscaledSeconds(delay);
    }

    infoLoader->state = State::InRequesting;
    platform::HttpResult result;
    std::string address;
    for (bool again = true; again;) {
        again = false;
        const std::optional<platform::HttpRequest> request = infoLoader->GetDownloadRequest();
        const bool fromCache = infoLoader->ReadsCachedFile();
        address = request ? request->address : Text(infoLoader->resourceInfo->url);
        if (request) {
            const platform::HttpTransfer transfer = platform::HttpClient::Get().Send(*request);
            co_await Until([&transfer] { return transfer.IsDone(); });
            result = transfer.Result();
        } else {
            result = {.error = std::string(PromotResourceInfoLoader::refusedAddress)};
        }

        // An empty cached file is a copy cut short rather than a folder that cannot be read.
        if (result.error.empty() && (!result.body.empty() || fromCache)) {
            infoLoader->SetData(std::move(result.body));
            // A cached copy that proved wrong is refused; the same download fetches the record's address.
            again = fromCache && infoLoader->DroppedCachedFile();
        } else {
            PromotDebug::LogError(fmt::format("Failed Load{}. Request.error :{} --> url {}", infoLoader->ToString(),
                                              result.error, address));
            infoLoader->Fail();
            if (fromCache)
                PromotCache::ResetCacheToSelf();
        }
    }

    if (infoLoader->state == State::Success)
        AddNewResourceLoad(infoLoader->resourceInfo->resource_type);
    else
        infoLoader->failedAt = Clock::UnscaledTime();
    EndLoadResourceDatas(infoLoader);

    if (CheckExpireResourceUrl(result))
        AddExpireResourceUrl(infoLoader);
    else
        StartLoadNextResourceDatas(false);
}

void PromotSystemManagers::EndLoadResourceDatas(const Loader& infoLoader) {
    if (infoLoader->state != State::Success && !IsFailed(infoLoader))
        return;
    if (IsFailed(infoLoader) && !PromotResourceInfoLoader::Contains(waitingInfoLoaderList, infoLoader.get()))
        waitingInfoLoaderList.insert(waitingInfoLoaderList.begin(), infoLoader);
    PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, infoLoader.get());
}

void PromotSystemManagers::StopLoadResourceDatas(const Loader& infoLoader) {
    infoLoader->task.Stop();
    PromotResourceInfoLoader::RemoveWithCheck(inRequestingInfoLoaderList, infoLoader.get());
    PromotResourceInfoLoader::RemoveWithCheck(waitingInfoLoaderList, infoLoader.get());
}

void PromotSystemManagers::StartLoadNextResourceDatas(bool reloadFail) {
    const bool slotFree =
        maxResourceLoading <= 0 || static_cast<int>(inRequestingInfoLoaderList.size()) < maxResourceLoading;
    if (waitingInfoLoaderList.empty() || !slotFree)
        return;

    Loader taken = waitingInfoLoaderList.front();
    if (!reloadFail) {
        if (IsFailed(taken) && waitingInfoLoaderList.size() > 1 && !IsFailed(waitingInfoLoaderList[1])) {
            waitingInfoLoaderList.erase(waitingInfoLoaderList.begin());
            waitingInfoLoaderList.push_back(taken);
            taken = waitingInfoLoaderList.front();
        }
        if (IsFailed(taken))
            return;
    }
    StartLoadResourceDatas(taken, 0);
}

bool PromotSystemManagers::CheckExpireResourceUrl(const platform::HttpResult& request) const {
    return !request.error.empty() && request.error.find(expireErrorCode) != std::string::npos &&
           request.BodyText().find(expireErrorKeyWord) != std::string::npos;
}

void PromotSystemManagers::AddExpireResourceUrl(const Loader& infoLoader) {
    expiresUrlInfoLoaderList.push_back(infoLoader);
    if (static_cast<int>(expiresUrlInfoLoaderList.size()) < maxExpiresResourceUrlCount)
        return;

    // Fresh addresses that expire again must not make the lists be fetched as fast as the server answers.
    const double now = Clock::UnscaledTime();
    if (lastExpiresReInitTime && now - *lastExpiresReInitTime < minExpiresReInitInterval) {
        StartLoadNextResourceDatas(false);
        return;
    }
    lastExpiresReInitTime = now;
    Init(false);
}

void PromotSystemManagers::AddNewResourceLoad(PromotResourceType resourceType) {
    if (std::ranges::count(requireAutoFreshResourceTypes, resourceType) == 0)
        requireAutoFreshResourceTypes.push_back(resourceType);
}

void PromotSystemManagers::ClearResourceLoaders(bool forceClearAll) {
    inRequestingInfoLoaderList.clear();
    waitingInfoLoaderList.clear();
    expiresUrlInfoLoaderList.clear();
    if (forceClearAll) {
        items.clear();
        return;
    }
    // Media already downloaded stay usable; the others start afresh with the new addresses.
    for (PromotResourceInfoLoaderArray& kind : items)
        std::erase_if(kind.loaders, [](const Loader& loader) { return loader->state != State::Success; });
}

void PromotSystemManagers::ClampCacheResourceCount() {
    PromotCache::ClaimCachesDirFiles(maxVideoCacheResourceCount, maxImageCacheResourceCount);
}

bool PromotSystemManagers::ContainOneTargetResourceType(const ResourceTypes& targetTypes, const ResourceTypes& array) {
    return std::ranges::any_of(array,
                               [&](PromotResourceType kind) { return std::ranges::count(targetTypes, kind) > 0; });
}

void PromotSystemManagers::FreshResourceReadyGameList(bool forceFresh) {
    // Without force, only the families that show a kind of media that has arrived since the last refresh.
    const auto due = [&](const ResourceTypes& kinds) {
        return forceFresh || ContainOneTargetResourceType(requireAutoFreshResourceTypes, kinds);
    };
    if (due(promotBannerResourceTypes))
        IsPromotBannerReady();
    if (due(promotInterstitialResourceTypes))
        IsPromotInterstitialReady();
    if (due(promotFullScreenInterstitialResourceTypes))
        IsPromotFullScreenInterstitialReady();
    if (due(promotVideoResourceTypes))
        IsPromotVideoReady();
    requireAutoFreshResourceTypes.clear();
}

void PromotSystemManagers::CheckAutoFreshResourceReadyGameList() {
    if (requireAutoFreshResourceTypes.empty())
        return;
    if (autoFreshResourceTypeTimeLeft > 0)
        autoFreshResourceTypeTimeLeft -= Clock::UnscaledFrameTime();
    if (autoFreshResourceTypeTimeLeft > 0)
        return;

    autoFreshResourceTypeTimeLeft = autoFreshResourceTypeTimeInterval;
    FreshResourceReadyGameList(false);
}

} // namespace PromotSystem
