#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "promotion/items/promot_detail_fill_item.h"
#include "promotion/protocol/promot_game_records.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace PromotSystem {

/// A notice from the house on the title: a line or two of news, perhaps with a picture, that leads to a page when
/// tapped. It shows for a while before its close button appears, and once closed stays away for a while; every notice
/// that shows the same kinds of broadcast keeps one pace for the whole run.
class PromotBroadcast : public engine::Component {
public:
    /// The pace of the notices that show one set of broadcast kinds. All times are seconds of game time.
    struct BroadcastControlConfig {
        float _nowTime = -1;
        std::vector<PromotBroadcastType> requireTypes;
        /// Never set by the notices; when it is, a notice keeps the pace it holds without looking for another.
        bool isInited = false;
        /// The show now running is the first of the run.
        bool isFirstTimeShow = false;
        bool inShowState = false;
        float lastShowTime = -1;
        bool inCloseState = false;
        float lastCloseTime = -1;
        bool hasShowCloseButton = false;

        /// Reads the game time and remembers it.
        float nowTime();
        float deltaTime() const;
        /// The same kinds in the same order.
        bool CheckIfMatchType(const std::vector<PromotBroadcastType>& types) const;
        void ChangeToState(bool showFlag);

        DESCRIBE_RECORD(BroadcastControlConfig, _nowTime, requireTypes, isInited, isFirstTimeShow, inShowState,
                        lastShowTime, inCloseState, lastCloseTime, hasShowCloseButton)
    };
    using Config = std::shared_ptr<BroadcastControlConfig>;

    /// One pace per set of kinds, shared by every notice for the whole run.
    static inline engine::PerRun<std::vector<Config>> controlConfigs;

    /// Seconds of game time after a close before the notice shows again.
    float closeWaitForShowDuration = 100;
    /// Seconds of game time before the close button shows: at the run's first show, and at later ones.
    float firstCloseButtonDelay = 100;
    float normalCloseButtonDelay = 100;
    engine::Ref<engine::Button> closeButton;
    /// Shown with its countdown until the close button is.
    engine::Ref<engine::SceneObject> closeDelayRoot;
    engine::Ref<engine::Label> m_txtCloseDelayLeft;
    /// The pace's last verdict.
    bool allowShowNow = false;
    /// Empty shows any kind.
    std::vector<PromotBroadcastType> requireTypes;
    engine::Ref<engine::SceneObject> itemRoot;
    engine::Ref<engine::SceneObject> textInfoRoot;
    PromotDetailFillItem::Objects showStateItems;
    PromotDetailFillItem::Objects hideStateItems;
    /// Real seconds between two picks while a notice shows.
    float updateTimeInterval = 60;
    float updateTimeLeft = 0;
    engine::Ref<engine::Label> m_textInfo;
    std::vector<PromotDetailFillItem::ImageInfo> imageInfos;
    std::vector<PromotDetailFillItem::VideoInfo> videoInfos;

    void DisplayInfo(const PromotResponseBroadcastInfo* info);
    /// Whether the pace lets the notice show now.
    bool CheckControlConfig();
    /// For the notice's face.
    void OnClickBroadcast();
    /// For the close button, which the notice binds itself.
    void OnCloseClick();
    /// The held pace when it is marked, else the shared one for these kinds, made when there is none.
    static Config GetConfig(Config& result, const std::vector<PromotBroadcastType>& requireTypes);

    /// Held for the tests; none while no broadcast shows.
    const PromotResponseBroadcastInfo* broadcast() const { return broadcastInfo ? &*broadcastInfo : nullptr; }

protected:
    void CheckInfoState();
    /// The manager's next ready broadcast of these kinds after the previous one.
    virtual const PromotResponseBroadcastInfo* PickBroadcast(const PromotResponseBroadcastInfo* previous);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { ignoreCheckSameInfo = true; }

    void ToggleShowState(bool flag);
    void CheckInfos();
    template <class MediaSlot>
    static void GetInfoLoaders(std::vector<MediaSlot>& slots, const PromotResponseResourceInfo* record);

    /// The next check shows even the broadcast already shown.
    bool ignoreCheckSameInfo = true;
    Config config;
    /// No broadcast shows; the notice looks again every 30th frame.
    bool waitToShow = true;
    /// A copy of the broadcast shown; the manager's own record is only compared, since its list may be replaced.
    std::optional<PromotResponseBroadcastInfo> broadcastInfo;
    const PromotResponseBroadcastInfo* shownRecord = nullptr;

    DESCRIBE(PromotBroadcast, Component, controlConfigs, ignoreCheckSameInfo, config, closeWaitForShowDuration,
             firstCloseButtonDelay, normalCloseButtonDelay, closeButton, closeDelayRoot, m_txtCloseDelayLeft,
             allowShowNow, requireTypes, waitToShow, itemRoot, textInfoRoot, showStateItems, hideStateItems,
             updateTimeInterval, updateTimeLeft, broadcastInfo, m_textInfo, imageInfos, videoInfos, CheckControlConfig,
             OnClickBroadcast, OnCloseClick)
};

} // namespace PromotSystem
