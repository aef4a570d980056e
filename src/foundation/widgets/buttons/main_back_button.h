#pragma once

#include "engine/ui/controls/button.h"

/// The back button of a scene with a screen stack: it closes the top panel, or else leaves the scene.
class MainBackButton : public engine::Component {
public:
    /// The object's own, unless set.
    engine::Ref<engine::Button> backButton;
    /// Empty for none.
    std::string backSceneName = "Cover";
    float clickMinInterval = 1; // real seconds
    /// It hides while it would do nothing, and `conflitItems` show in its place.
    bool checkifNeedItem = false;
    std::vector<engine::Ref<engine::SceneObject>> conflitItems;

    static bool NeedBackButton(std::string_view backSceneName);
    /// True when it did something.
    static bool OnBackAction(Component* sender, std::string_view backSceneName);
    void OnBackClick();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    double lastClickTime = -1;

    DESCRIBE(MainBackButton, Component, backButton, backSceneName, clickMinInterval, lastClickTime, checkifNeedItem,
             conflitItems, OnBackClick)
};
