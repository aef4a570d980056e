#pragma once

#include "engine/scene/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Label;
class Texture;
class UiImage;
class UiRect;
} // namespace engine

namespace PromotSystem {

class PromotMoregameTapButton;
class PromotScrollList;

/// Raised with the tab button that was clicked.
using PromotMoregameTapButtonEvent = engine::Event<PromotMoregameTapButton*>;

/// A tab of the more-games window: its button, the window it shows and the list inside that window.
struct PromotMoregamesTap {
    /// Decides the direction in which the windows slide.
    int tapIndex = -1;
    bool disactiveInHide = true;
    /// Names the tab.
    engine::Ref<PromotMoregameTapButton> tapButton;
    engine::Ref<engine::UiRect> tapWindow;
    engine::Ref<PromotScrollList> scrollList;

    /// The first tab with that button; none when no tab has it.
    static PromotMoregamesTap* GetTapByButton(std::vector<PromotMoregamesTap>& taps,
                                              const PromotMoregameTapButton* tapButton);
    void SetButtonStateView(bool flag) const;
    void CaculateScrollContentSize() const;

    DESCRIBE_RECORD(PromotMoregamesTap, tapIndex, disactiveInHide, tapButton, tapWindow, scrollList)
};

/// A tab's button, which looks selected while its tab is shown.
class PromotMoregameTapButton : public engine::Component {
public:
    PromotMoregameTapButtonEvent onClickEvent;
    engine::Ref<engine::UiImage> stateImage;
    engine::Asset<engine::Texture> onStateSprite;
    engine::Asset<engine::Texture> offStateSprite;
    engine::Ref<engine::Label> stateLable;
    engine::Color onStateLableColor = engine::colors::white;
    engine::Color offStateLableColor = engine::colors::white;

    /// For the button's click.
    void InvokeClickEvent();
    void SetButtonStateView(bool flag);

    DESCRIBE(PromotMoregameTapButton, Component, onClickEvent, stateImage, onStateSprite, offStateSprite, stateLable,
             onStateLableColor, offStateLableColor, InvokeClickEvent, SetButtonStateView)
};

/// The tabbed more-games window: one tab of featured games and one of all the house's games. Choosing a tab slides
/// the old page out to one side and the new one in from the other.
class PromotMoregames : public engine::Component {
public:
    /// A slide now running; the id tells it apart when it completes.
    struct Slide {
        int id = 0;
        engine::Tween tween;
    };

    /// Off, closing only hides the window.
    bool destroyToClose = true;
    engine::Ease hideTweenType = engine::Ease::QuadIn;
    engine::Ease showTweenType = engine::Ease::QuadOut;
    float tweenDuration = 0.3f; // seconds of real time
    /// Their anchored positions are the three stations of a tab window.
    engine::Ref<engine::UiRect> leftSideHideTransform;
    engine::Ref<engine::UiRect> centerShowTransform;
    engine::Ref<engine::UiRect> rightSideHideTransform;
    std::vector<Slide> inTweeningTweens;
    /// Before the start, its button names the first tab shown; after it, the tab shown.
    PromotMoregamesTap currentTap;
    std::vector<PromotMoregamesTap> taps;

    engine::Vec2 leftSideHidePosition() const;
    engine::Vec2 centerShowPosition() const;
    engine::Vec2 rightSideHidePosition() const;

    void InitTapWindows();
    void InitTapWindows(PromotMoregamesTap& initTap);
    /// For the tab buttons.
    void OnTapClick(PromotMoregameTapButton* evt);
    void ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween);
    void FinishWindowTweening();
    /// The list belongs to the listener, when one is given: the slide's completion runs only while it lives.
    static void TweenTap(std::vector<Slide>& tweenList, const PromotMoregamesTap* tap, engine::Vec2 initValue,
                         engine::Vec2 endValue, float duration, engine::Ease tweenType, bool disactiveInComplete,
                         const engine::Entity* listener = nullptr);
    void CaculateScrollContentSize();
    /// For the close button.
    void Close();

private:
    void OnFirstFrame() override { InitTapWindows(); }

    /// Puts a tab window away at the left station.
    void Park(const PromotMoregamesTap& tap) const;
    /// -1 for a tab that is not one of taps.
    int IndexOf(const PromotMoregamesTap* tap) const;

    /// Of the tab shown in taps; -1 before the start.
    int shownIndex = -1;

    DESCRIBE(PromotMoregames, Component, destroyToClose, hideTweenType, showTweenType, tweenDuration,
             leftSideHideTransform, centerShowTransform, rightSideHideTransform, currentTap, taps, leftSideHidePosition,
             centerShowPosition, rightSideHidePosition, OnTapClick, FinishWindowTweening, CaculateScrollContentSize,
             Close)
};

} // namespace PromotSystem
