#pragma once

#include "engine/scene/scene.h"
#include "promotion/protocol/promot_game_records.h"
#include "promotion/protocol/promot_types.h"

#include <memory>

namespace engine {
class Label;
class UiImage;
class UiRect;
} // namespace engine
class PromotInScreenChecker;

namespace PromotSystem {

class PromotResourceInfoLoader;
class PromotDetailFillItem;

/// Raised with the card that was tapped.
using PromotClickEvent = engine::Event<PromotDetailFillItem*>;
/// Raised with the file that a video slot can play now; empty when there is none.
using VideoStateChangeEvent = engine::Event<std::string>;

/// The game card: one promoted game with its name, rating, installs, price, reward, pictures and video, one download
/// pill and one decoration. Every promotion screen is made of these. It reports that it was seen once it has stayed
/// on screen long enough, and offers its buttons the store page and the click report.
class PromotDetailFillItem : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;
    using Game = std::shared_ptr<PromotResponseGameInfoAndResource>;

    /// Objects shown only for one store.
    struct PromotPlatformTypeFlags {
        PromotPlatformType platformType = PromotPlatformType::Android;
        Objects platformFlags;

        DESCRIBE_RECORD(PromotPlatformTypeFlags, platformType, platformFlags)
    };

    /// A place on the card for one kind of the game's media.
    struct DetailResourceInfo {
        PromotResourceType resourceType = PromotResourceType::Icon;
        /// Set when the card is filled; none for a game without media of this kind.
        std::shared_ptr<PromotResourceInfoLoader> infoLoader;

        virtual ~DetailResourceInfo() = default;
        /// Brings the slot in line with its loader; true when it shows its media.
        virtual bool CheckInfo();
    };

    /// A picture slot: it shows the loader's picture, and nothing while the download runs.
    struct ImageInfo : DetailResourceInfo {
        engine::Ref<engine::UiImage> image;

        bool CheckInfo() override;

        DESCRIBE_RECORD(ImageInfo, resourceType, image)
    };

    /// A video slot: it tells its listeners each time the playable file changes.
    struct VideoInfo : DetailResourceInfo {
        std::string preVideo;
        std::string nowVideo;
        VideoStateChangeEvent stateChangeEvent;
        /// The slot has told its first state.
        bool hasInited = false;

        bool CheckInfo() override;

        DESCRIBE_RECORD(VideoInfo, resourceType, stateChangeEvent)
    };

    /// Set by the owning item at its start; the offer wall pays only for such cards.
    bool isOfferWallRewardItem = false;
    /// With none, the card counts as seen at once.
    engine::Ref<PromotInScreenChecker> inScreenChecker;
    PromotClickEvent onClickEvent;
    std::vector<PromotPlatformTypeFlags> platformFlags;
    /// Exactly one of them is shown per fill.
    std::vector<engine::Ref<engine::SceneObject>> randomShowItems;
    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    /// Filled as far as the rating goes out of 5.
    engine::Ref<engine::UiImage> rating_value;
    engine::Ref<engine::Label> gameName;
    engine::Ref<engine::Label> rating_ValueText;
    engine::Ref<engine::Label> rating_Count;
    engine::Ref<engine::Label> install;
    engine::Ref<engine::Label> price;
    engine::Ref<engine::Label> offerWallReward;
    engine::Ref<engine::Label> offerWallDescription;
    Objects payforDownLoadButtons;
    Objects freeFlags;
    Objects freeDownLoadButtons;
    /// The shown media that the statistics report.
    std::vector<std::string> resource_ids;
    /// None while the card is empty.
    Game gameInfo;

    /// A game without an id and a name empties the card.
    void FillInfo(Game info);
    void ReFillInfo();
    void ClearInfo();
    /// Arms the display report, which goes out once the card has been on screen long enough; with checkSendCondition
    /// the report batch is tried at once.
    void SendDisplayedPromotEvent(bool checkSendCondition);
    void SendDisplayedPromotEvent() { SendDisplayedPromotEvent(false); }

    // For the card's buttons; a card without a game does nothing.

    void OpenPromotItem();
    void SendClickPromotEvent();
    void InvokeClickEvent();

    void UpdateResourceIds();
    void CheckWaitForSendDisplayAction();
    void SetDownLoadButtons(bool isFree);
    void SetRandomShowItems();

    engine::UiRect* rectTransform();

    // Used across the promotion screens. Each touches only what exists and what differs.

    static void FillInfo(engine::Label* text, std::string_view info);
    static void FillInfo(engine::UiImage* image, float fillAmount);
    static void SetActive(engine::SceneObject* object, bool flag);
    static void SetActive(engine::Component* component, bool flag);
    static void SetActive(const Objects& list, bool flag);
    static void SetEnable(engine::Component* component, bool flag);
    template <class T>
    static void SetEnable(const std::vector<engine::Ref<T>>& list, bool flag) {
        for (const engine::Ref<T>& component : list)
            SetEnable(component.Get(), flag);
    }
    static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& platformTypeFlags,
                                PromotPlatformType targetType);
    template <class MediaSlot>
    static void CheckDetailInfos(std::vector<MediaSlot>& slots) {
        for (MediaSlot& slot : slots)
            slot.CheckInfo();
    }

private:
    void OnFrame() override;

    void CheckInfos();
    engine::SceneObject* GetRandomButton(const Objects& buttons);
    template <class MediaSlot>
    static void GetInfoLoaders(const PromotResponseGameInfoAndResource* info, std::vector<MediaSlot>& slots);
    template <class MediaSlot>
    static void AddResourceIds(std::vector<std::string>& ids, const std::vector<MediaSlot>& slots, bool& hasVideoInfo);

    /// The pending display report; empty when none waits.
    std::function<void()> waitForSendDisplayAction;
    engine::Ref<engine::UiRect> _rectTransform;

    DESCRIBE(PromotDetailFillItem, Component, isOfferWallRewardItem, inScreenChecker, onClickEvent, platformFlags,
             randomShowItems, imageInfos, videoInfos, rating_value, gameName, rating_ValueText, rating_Count, install,
             price, offerWallReward, offerWallDescription, payforDownLoadButtons, freeFlags, freeDownLoadButtons,
             resource_ids, ReFillInfo, ClearInfo, OpenPromotItem, SendClickPromotEvent, InvokeClickEvent)
};

} // namespace PromotSystem
