/*
 * Runs a broadcast panel: it picks a broadcast from the manager, shows its text and media, and
 * lets the player close it for a while. The timing of showing and closing lives in a config that
 * panels with equal requireTypes share, so closing one affects the others. Each frame
 * CheckControlConfig first settles whether showing is allowed; only then is a new broadcast looked
 * for and the media slots updated. CheckInfoState does the picking and decides whether the panel
 * is visible.
 */
#include "promotion/screens/promot_broadcast.h"

#include "engine/core/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/label.h"
#include "platform/os/os_services.h"
#include "promotion/items/promot_item.h"
#include "promotion/manager/promot_system_managers.h"
#include "promotion/protocol/promot_debug.h"

using namespace engine;

namespace PromotSystem {

float PromotBroadcast::BroadcastControlConfig::nowTime() {
    _nowTime = static_cast<float>(Clock::ScaledTime());
    return _nowTime;
}

float PromotBroadcast::BroadcastControlConfig::deltaTime() const {
    return Clock::FrameTime();
}

// Compares order as well as content: the same types listed in another order get a config of their
// own.
bool PromotBroadcast::BroadcastControlConfig::CheckIfMatchType(const std::vector<PromotBroadcastType>& types) const {
    return requireTypes == types;
}

void PromotBroadcast::BroadcastControlConfig::ChangeToState(bool showFlag) {
    if (showFlag) {
        inShowState = true;
        inCloseState = false;
        // Must be read before lastShowTime is overwritten; a negative value marks that nothing has
        // been shown yet.
        isFirstTimeShow = lastShowTime < 0;
        lastShowTime = nowTime();
        hasShowCloseButton = false;
    } else {
        inShowState = false;
        inCloseState = true;
        lastCloseTime = nowTime();
    }
}

PromotBroadcast::Config PromotBroadcast::GetConfig(Config& result,
                                                   const std::vector<PromotBroadcastType>& requireTypes) {
    if (result && result->isInited)
        return result;
    // Panels with an equal list get the same object, not a copy, so a change of state reaches all
    // of them.
    for (const Config& shared : *controlConfigs)
        if (shared->CheckIfMatchType(requireTypes))
            return shared;

    Config made = std::make_shared<BroadcastControlConfig>();
    made->requireTypes = requireTypes;
    controlConfigs->push_back(made);
    // A new config starts in the show state, so the first panel need not wait out a closing time.
    made->ChangeToState(true);
    return made;
}

void PromotBroadcast::OnFirstFrame() {
    if (closeButton)
        closeButton->onClick.Add(this, &PromotBroadcast::OnCloseClick);
    allowShowNow = CheckControlConfig();
    // Keeps the panel hidden until a later CheckInfoState finds a broadcast.
    ToggleShowState(false);
}

void PromotBroadcast::OnFrame() {
    allowShowNow = CheckControlConfig();
    if (!allowShowNow)
        return;

    if (IsRefreshDue(waitToShow, updateTimeLeft, updateTimeInterval))
        CheckInfoState();
    if (broadcastInfo)
        CheckInfos();
}

bool PromotBroadcast::CheckControlConfig() {
    config = GetConfig(config, requireTypes);
    BroadcastControlConfig& pace = *config;
    const float now = pace.nowTime();

    // The close button's countdown starts when the run's first broadcast is put up.
    if (pace.isFirstTimeShow && !broadcastInfo)
        pace.lastShowTime = now;

    if (pace.inShowState) {
        if (!pace.hasShowCloseButton) {
            const float delay = pace.isFirstTimeShow ? firstCloseButtonDelay : normalCloseButtonDelay;
            // With a delay of 5, shown at 10 and now at 12.4, 2.6 remains and the label reads "2".
            // At exactly 0 the button is still held back; it appears once the value is negative.
            const float remaining = delay + pace.lastShowTime - now;
            if (remaining < 0)
                pace.hasShowCloseButton = true;
            PromotDetailFillItem::FillInfo(m_txtCloseDelayLeft.Get(), fmt::to_string(static_cast<int>(remaining)));
        }
        PromotDetailFillItem::SetActive(closeButton ? &closeButton->Object() : nullptr, pace.hasShowCloseButton);
        PromotDetailFillItem::SetActive(closeDelayRoot.Get(), !pace.hasShowCloseButton);
    }

    // Closed at 30 with a wait of 60, the panel comes back on the first frame past 90, and a
    // broadcast is picked at once.
    if (pace.inCloseState && now > pace.lastCloseTime + closeWaitForShowDuration) {
        pace.ChangeToState(true);
        CheckInfoState();
    }

    // Only hides. Showing is left to CheckInfoState, because it also needs a broadcast.
    if (!pace.inShowState)
        ToggleShowState(false);
    return pace.inShowState;
}

void PromotBroadcast::CheckInfoState() {
    const PromotResponseBroadcastInfo* previous = shownRecord;
    const PromotResponseBroadcastInfo* picked = PickBroadcast(previous);
    if (picked) {
        // Records are compared by address. After a close the flag forces DisplayInfo even for the
        // same record, which also sends its display event again.
        if (ignoreCheckSameInfo || picked != previous)
            DisplayInfo(picked);
        ignoreCheckSameInfo = false;
        waitToShow = false;
    } else {
        // With nothing to show, the old record is forgotten too, so the same one counts as new if
        // it is picked later.
        broadcastInfo.reset();
        shownRecord = nullptr;
        waitToShow = true;
    }
    updateTimeLeft = updateTimeInterval;
    ToggleShowState(broadcastInfo.has_value());
}

const PromotResponseBroadcastInfo* PromotBroadcast::PickBroadcast(const PromotResponseBroadcastInfo* previous) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    return manager ? manager->GetPromotBroadcastInfo(previous, requireTypes) : nullptr;
}

void PromotBroadcast::DisplayInfo(const PromotResponseBroadcastInfo* info) {
    if (!info)
        return;
    // The panel works on its own copy; the pointer serves to recognise the record at the next
    // pick. The copy must be set before the loaders below, which read their media records from it.
    broadcastInfo = *info;
    shownRecord = info;

    const std::string content = info->content.value_or("");
    PromotDetailFillItem::FillInfo(m_textInfo.Get(), content);
    PromotDetailFillItem::SetActive(textInfoRoot.Get(), !content.empty());
    GetInfoLoaders(imageInfos, broadcastInfo->imageResourceInfo());
    GetInfoLoaders(videoInfos, broadcastInfo->videoResourceInfo());
    CheckInfos();
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->SendBroadcastDisplayEvent(*broadcastInfo);
}

template <class MediaSlot>
void PromotBroadcast::GetInfoLoaders(std::vector<MediaSlot>& slots, const PromotResponseResourceInfo* record) {
    PromotSystemManagers* manager = PromotSystemManagers::Instance();
    // A missing record or manager sets the loaders to null, so no slot keeps media from the
    // previous broadcast.
    for (MediaSlot& slot : slots)
        slot.infoLoader = record && manager ? manager->GetResourceLoader(true, record) : nullptr;
}

void PromotBroadcast::CheckInfos() {
    PromotDetailFillItem::CheckDetailInfos(imageInfos);
    PromotDetailFillItem::CheckDetailInfos(videoInfos);
}

void PromotBroadcast::OnClickBroadcast() {
    if (!broadcastInfo)
        return;
    const std::string link = broadcastInfo->link.value_or("");
    // Without a link, nothing is opened and no click event is sent.
    if (link.empty())
        return;
    // The link is the server's text: only the game's one opener, which takes web and store addresses alone, opens it.
    platform::Os().OpenAddress(link);
    if (PromotSystemManagers* manager = PromotSystemManagers::Instance())
        manager->SendBroadcastClickEvent(*broadcastInfo);
}

void PromotBroadcast::OnCloseClick() {
    config = GetConfig(config, requireTypes);
    // Changes only the shared state; the panel itself is hidden when CheckControlConfig next runs.
    config->ChangeToState(false);
    ignoreCheckSameInfo = true;
}

// The two lists are opposites: one is active exactly when the other is not.
void PromotBroadcast::ToggleShowState(bool flag) {
    PromotDetailFillItem::SetActive(itemRoot.Get(), flag);
    PromotDetailFillItem::SetActive(showStateItems, flag);
    PromotDetailFillItem::SetActive(hideStateItems, !flag);
}

} // namespace PromotSystem
