/*
 * Fills a card with one game's texts, pictures, videos and buttons, and reports its display and
 * clicks to the manager. FillInfo fetches a loader for each media slot, gathers the resource ids
 * for the reports and runs CheckInfos. OnFrame repeats CheckInfos, so media that finish loading
 * later appear by themselves and failed ones are retried. A display report is only armed by
 * SendDisplayedPromotEvent; the same frame check sends it once the card has been seen on screen.
 */
#include "promotion/items/promot_detail_fill_item.h"

#include "engine/core/random.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "promotion/cache/promot_resource_info_loader.h"
#include "promotion/items/promot_in_screen_checker.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/offerwall/promot_offer_wall_list.h"
#include "promotion/platform/promot_platform.h"
#include "promotion/protocol/promot_debug.h"

#include <exception>

using namespace engine;

namespace PromotSystem {

namespace {

/// A random draw among count things, as the house has always made it: from a range a hundred times larger.
int RandomIndex(int count) {
    // The remainder keeps the result between 0 and count - 1: with 3 things, a draw of 7 gives 1.
    // The count must be above 0, so callers turn empty lists away first.
    return Chance().Int(0, count * 100) % count;
}

// Either an id or a name is enough for a game to count as present.
bool IsEmptyGame(const PromotResponseGameInfoAndResource* info) {
    return !info || (info->game_id.value_or("").empty() && info->name.value_or("").empty());
}

/// The loader is retried after the manager's delay; true when it has failed.
bool RetryFailed(const std::shared_ptr<PromotResourceInfoLoader>& loader) {
    // The loader must not be null. A failed one comes by on each frame's check, so the manager is
    // asked repeatedly and has to keep the delay itself.
    if (loader->state != PromotResourceInfoLoaderState::Failed)
        return false;
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->StartReLoadFailResourceDatas(loader);
    return true;
}

} // namespace

// A slot of no particular medium has nothing to show and is never ready.
bool PromotDetailFillItem::DetailResourceInfo::CheckInfo() {
    return false;
}

bool PromotDetailFillItem::ImageInfo::CheckInfo() {
    if (!image)
        return false;
    if (infoLoader && RetryFailed(infoLoader))
        return false;

    // Compared by identity, so that an unchanged picture is never given again. An emptied card keeps no picture of
    // the game it showed.
    Asset<Texture> picture = infoLoader ? infoLoader->GetSprite() : nullptr;
    // When decoding fails, GetSprite gives null and marks the loader failed: the image goes dark
    // now, and the next check asks for the retry.
    if (image->sprite != picture)
        image->sprite = picture;
    // An image without a picture would be a plain rectangle; the placeholder behind it shows instead.
    SetEnable(image.Get(), picture != nullptr);
    return picture != nullptr;
}

bool PromotDetailFillItem::VideoInfo::CheckInfo() {
    const bool ready =
        infoLoader && !RetryFailed(infoLoader) && infoLoader->state == PromotResourceInfoLoaderState::Success;
    // Empty until the video is ready, so that listeners also hear when a video goes away.
    nowVideo = ready ? infoLoader->GetFilePath() : std::string();
    // The first check always raises the event, even with an empty path that equals the initial
    // one, so that listeners start from a known state.
    if (nowVideo == preVideo && hasInited)
        return ready;

    // Noted before the event is raised: a listener that throws is not called again each frame for
    // the same path.
    preVideo = nowVideo;
    hasInited = true;
    try {
        stateChangeEvent.Raise(nowVideo);
    } catch (const std::exception& error) {
        PromotDebug::LogError(fmt::format("Invoke VideoStateChageEvent :{} -> exception :{}",
                                          PromotDebug::Quote(nowVideo), error.what()));
    }
    return ready;
}

void PromotDetailFillItem::FillInfo(Game info) {
    if (IsEmptyGame(info.get())) {
        // A card must never keep the last game's pictures and ids under an empty record: its reports and its store
        // button would speak of a game that is not there.
        PromotDebug::LogError("Null Game Info", *this);
        ClearInfo();
        return;
    }
    gameInfo = std::move(info);

    // The loaders come first: both the resource ids and the check below read them from the slots.
    GetInfoLoaders(gameInfo.get(), imageInfos);
    GetInfoLoaders(gameInfo.get(), videoInfos);
    UpdateResourceIds();
    CheckInfos();

    // Scaled so that a rating of 5 gives a fill of 1.
    FillInfo(rating_value.Get(), gameInfo->rating_value / 5);
    FillInfo(rating_ValueText.Get(), gameInfo->GetRatingValueShowString());
    FillInfo(gameName.Get(), gameInfo->name.value_or(""));
    FillInfo(rating_Count.Get(), gameInfo->GetRatingCountShowString());
    FillInfo(install.Get(), gameInfo->GetInstallCountShowString());
    FillInfo(price.Get(), gameInfo->price.value_or(""));
    FillInfo(offerWallReward.Get(), gameInfo->gtoken.value_or(""));
    FillInfo(offerWallDescription.Get(), gameInfo->gtoken_desc.value_or(""));

    // A game without a price text counts as free.
    SetDownLoadButtons(gameInfo->price.value_or("").empty());
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    // Without a manager, only flags set up for the Unknown platform are shown.
    SetPlatformType(platformFlags, manager ? manager->platform() : PromotPlatformType::Unknown);
    SetRandomShowItems();
}

// Fills everything anew from the game held, which also draws the random button and items again.
// Without a game it ends in ClearInfo.
void PromotDetailFillItem::ReFillInfo() {
    FillInfo(gameInfo);
}

void PromotDetailFillItem::ClearInfo() {
    gameInfo = nullptr;
    // A report still waiting must not go out for a game that has left the card.
    waitForSendDisplayAction = nullptr;
    resource_ids.clear();
    for (ImageInfo& slot : imageInfos)
        slot.infoLoader = nullptr;
    for (VideoInfo& slot : videoInfos)
        slot.infoLoader = nullptr;
    // Run at once, so that the pictures go and the video listeners get their empty path without
    // waiting for the next frame.
    CheckInfos();
}

template <class MediaSlot>
void PromotDetailFillItem::GetInfoLoaders(const PromotResponseGameInfoAndResource* info,
                                          std::vector<MediaSlot>& slots) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    for (MediaSlot& slot : slots) {
        const PromotResponseResourceInfo* record = info ? info->GetResource(slot.resourceType, false) : nullptr;
        // Each slot is assigned, with null where the game has no such medium, so none keeps the
        // loader of the game before.
        slot.infoLoader = record && manager ? manager->GetResourceLoader(true, record) : nullptr;
    }
}

void PromotDetailFillItem::UpdateResourceIds() {
    resource_ids.clear();
    bool hasVideo = false;
    // Videos go first because hasVideo, carried over into the second call, decides which pictures
    // count. With a short video, an icon and a banner picture, the ids are the video's and the
    // icon's; without the video, they are the icon's and the picture's.
    AddResourceIds(resource_ids, videoInfos, hasVideo);
    AddResourceIds(resource_ids, imageInfos, hasVideo);
}

template <class MediaSlot>
void PromotDetailFillItem::AddResourceIds(std::vector<std::string>& ids, const std::vector<MediaSlot>& slots,
                                          bool& hasVideoInfo) {
    for (const MediaSlot& slot : slots) {
        if (!slot.infoLoader || !slot.infoLoader->resourceInfo)
            continue;
        const PromotResponseResourceInfo& record = *slot.infoLoader->resourceInfo;
        const PromotResourceType kind = record.resource_type;
        bool add = false;
        if (kind == PromotResourceType::ShortVideo && !hasVideoInfo) {
            hasVideoInfo = true;
            add = true;
        } else if (hasVideoInfo) {
            // Once a short video has been counted, only icons and further short videos are added.
            add = kind == PromotResourceType::Icon || kind == PromotResourceType::ShortVideo;
        } else {
            add = true;
        }
        if (add)
            ids.push_back(record.resource_id.value_or(""));
    }
}

void PromotDetailFillItem::OnFrame() {
    CheckInfos();
}

void PromotDetailFillItem::CheckInfos() {
    CheckDetailInfos(imageInfos);
    CheckDetailInfos(videoInfos);
    CheckWaitForSendDisplayAction();
}

void PromotDetailFillItem::CheckWaitForSendDisplayAction() {
    if (!waitForSendDisplayAction || !PromotInScreenChecker::HasDisplayedInScreen(inScreenChecker.Get()))
        return;
    // Taken out and cleared before the call, so that it is sent only once, and a new report armed
    // during the call is not wiped afterwards.
    const std::function<void()> send = std::move(waitForSendDisplayAction);
    waitForSendDisplayAction = nullptr;
    send();
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
    // The on-screen check starts afresh, so an earlier showing does not count for this report.
    PromotInScreenChecker::ResetCheckInScreen(inScreenChecker.Get());
    if (!gameInfo) {
        // With no game on the card, a report armed earlier is dropped as well.
        waitForSendDisplayAction = nullptr;
        return;
    }
    // The game and the media are taken when the report goes out, as the card shows them then.
    waitForSendDisplayAction = [this, checkSendCondition] {
        if (PromotSystemManagers* manager = PromotSystemManagers::Instance(); manager && gameInfo)
            manager->AddDisplayedEvent(gameInfo, resource_ids, checkSendCondition, &Object());
    };
}

void PromotDetailFillItem::OpenPromotItem() {
    if (gameInfo)
        PromotPlatform::OpenMarketPage(gameInfo->url.value_or(""));
}

// Reports the click only; opening the store page is left to OpenPromotItem.
void PromotDetailFillItem::SendClickPromotEvent() {
    if (!gameInfo)
        return;
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->AddClickEvent(gameInfo, resource_ids, &Object());
    // Every click goes to the offer wall, which keeps those of its own cards.
    PromotOfferWallList::AddOfferWallItem(this);
}

// Listeners receive the card itself, and hear nothing while it holds no game.
void PromotDetailFillItem::InvokeClickEvent() {
    if (gameInfo)
        onClickEvent.Raise(this);
}

void PromotDetailFillItem::SetDownLoadButtons(bool isFree) {
    // All the pay buttons go off first, so that a priced game ends with a single one lit, and a
    // free game with none.
    SetActive(payforDownLoadButtons, false);
    if (!isFree) {
        SetActive(freeFlags, false);
        SetActive(freeDownLoadButtons, false);
    }
    if (isFree)
        SetActive(freeFlags, true);
    // An empty list gives a null button, which SetActive ignores.
    SetActive(GetRandomButton(isFree ? freeDownLoadButtons : payforDownLoadButtons), true);
}

SceneObject* PromotDetailFillItem::GetRandomButton(const Objects& buttons) {
    if (buttons.empty())
        return nullptr;
    return buttons[RandomIndex(static_cast<int>(buttons.size()))].Get();
}

void PromotDetailFillItem::SetRandomShowItems() {
    if (randomShowItems.empty())
        return;
    const int shown = RandomIndex(static_cast<int>(randomShowItems.size()));
    // Visits each item, so that the one shown last time is switched off when the draw changes.
    for (int index = 0; index < static_cast<int>(randomShowItems.size()); ++index)
        SetActive(randomShowItems[index].Get(), index == shown);
}

UiRect* PromotDetailFillItem::rectTransform() {
    if (!_rectTransform)
        _rectTransform = Get<UiRect>();
    return _rectTransform.Get();
}

// A card may lack any of its labels, so FillInfo for a game passes them all without asking; a null
// one is skipped here. The text is set only when it differs.
void PromotDetailFillItem::FillInfo(Label* text, std::string_view info) {
    if (text && text->Text() != info)
        text->SetText(info);
}

void PromotDetailFillItem::FillInfo(UiImage* image, float fillAmount) {
    if (image)
        image->fillAmount = fillAmount;
}

void PromotDetailFillItem::SetActive(SceneObject* object, bool flag) {
    if (object && object->IsSwitchedOn() != flag)
        object->SetActive(flag);
}

// Switches the whole object that carries the component, unlike SetEnable, which leaves the object
// on and turns off the component alone.
void PromotDetailFillItem::SetActive(Component* component, bool flag) {
    if (component)
        SetActive(&component->Object(), flag);
}

void PromotDetailFillItem::SetActive(const Objects& list, bool flag) {
    for (const Ref<SceneObject>& object : list)
        SetActive(object.Get(), flag);
}

void PromotDetailFillItem::SetEnable(Component* component, bool flag) {
    if (component && component->IsEnabled() != flag)
        component->SetEnabled(flag);
}

void PromotDetailFillItem::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& platformTypeFlags,
                                           PromotPlatformType targetType) {
    // Groups of other platforms are switched off explicitly, so flags lit for an earlier platform
    // do not linger.
    for (const PromotPlatformTypeFlags& group : platformTypeFlags)
        SetActive(group.platformFlags, group.platformType == targetType);
}

} // namespace PromotSystem
