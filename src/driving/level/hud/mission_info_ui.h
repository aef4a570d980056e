#pragma once

#include "engine/scene/scene.h"

namespace engine {
class Label;
class UiImage;
class UiRect;
} // namespace engine

/// One toast: a task done or failed, and its text.
struct MissionInfoData {
    bool isSuccess = false;
    std::string info;

    DESCRIBE_RECORD(MissionInfoData, isSuccess, info)
};

/// The bar that slides in to say that a task is done or failed. It shows one toast at a time, in their order.
class MissionInfoUI : public engine::Component {
public:
    float keepTime = 2; // seconds, from the start of the slide
    std::vector<MissionInfoData> infoList;
    /// No toast is showing.
    bool isCanUse = true;
    engine::Vec2 showPosition{0};
    engine::Vec2 hidePosition{0};
    engine::Ref<engine::UiImage> SuccessImage;
    engine::Ref<engine::UiImage> FailImage;
    engine::Ref<engine::Label> infoText;

    void ShowInfo(std::string text, bool isSuccess);
    void Show();
    void HideBar();
    void HideOver();

    /// For the author: takes the bar's present position.
    void SetShowPosition();
    void SetHidePosition();

private:
    void OnCreate() override;
    engine::UiRect& Bar() const;

    DESCRIBE(MissionInfoUI, Component, keepTime, infoList, isCanUse, showPosition, hidePosition, SuccessImage,
             FailImage, infoText, SetShowPosition, SetHidePosition, Show, HideBar, HideOver)
};
